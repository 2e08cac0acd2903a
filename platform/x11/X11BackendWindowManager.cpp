// What the X back end asks of the window manager and learns from it, by the ICCCM and
// EWMH conventions: a window's name, class, process, owner, place and size hints, frame
// and kind (and the Motif hints older managers read), the activation asked
// (_NET_ACTIVE_WINDOW) and the server's focus handed over, and what the manager made of a
// window another program unmapped (WM_STATE, WM_CHANGE_STATE): iconified, withdrawn or
// framed. The activation asked and the focus handed over are the keyboard's, in
// X11BackendFocus.cpp. X11WindowRules holds the rules that need no server.
#include "platform/x11/X11Backend.h"

#include "platform/Environment.h"
#include "platform/Text.h"
#include "platform/x11/X11BackendState.h"
#include "platform/x11/X11SelectionText.h"
#include "platform/x11/X11WindowRules.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

namespace plat {

bool isIconifyRequest(const XEvent& event, Atom changeState) {
  return event.type == ClientMessage && event.xclient.message_type == changeState &&
         event.xclient.data.l[0] == IconicState;
}

namespace {

struct IconifyScan {
  Window window;
  Atom changeState;
  bool found;
};

// Looks at each event queued, taking none.
Bool findIconifyRequest(Display*, XEvent* event, XPointer argument) {
  auto* scan = reinterpret_cast<IconifyScan*>(argument);
  if (isIconifyRequest(*event, scan->changeState) && event->xclient.window == scan->window) scan->found = true;
  return False;
}

}  // namespace

// Whether the window was iconified since it was last mapped, as its window manager's state
// tells of a window the server has unmapped (a WM_STATE another program wrote on a window
// still mapped is no iconify), or asked to be by another program since the user's last
// input, the window manager's last focus and the program's last pass: a request read
// already, or one the server has sent and the program has yet to read.
bool X11Backend::iconifyAsked(WindowHandle window) {
  const State::Shown& x = state_->windows[window];
  if (x.iconifyAsked) return true;
  // The state of a window the program maps back from the iconic one is out of date until
  // the window manager has read the map.
  if (!x.comingBack && wmStateOf(x.xWindow) == IconicState) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(state_->display, x.xWindow, &attributes) && attributes.map_state == IsUnmapped)
      return true;
  }
  XSync(state_->display, False);
  IconifyScan scan{Window(x.xWindow), state_->changeState, false};
  XEvent event;
  XCheckIfEvent(state_->display, &event, findIconifyRequest, reinterpret_cast<XPointer>(&scan));
  return scan.found;
}

// A request to iconify a window that the program read is older than the user's input and
// the window manager's focus read after it, and than the program's pass after it: an
// activation the program asks in answer to those answers something newer. A window manager
// that did not carry the request out by then (it never reached one, or it declined) holds
// nothing of the program's back.
void X11Backend::forgetIconifyRequests() {
  for (auto& entry : state_->windows) entry.second.iconifyAsked = false;
}

namespace {

// The first 32-bit item of a window's property of the type given; none when the window
// has no such property (or is gone).
std::optional<unsigned long> firstItemOf(Display* display, Window window, Atom property, Atom type) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<unsigned long> item;
  if (XGetWindowProperty(display, window, property, 0, 1, False, type, &actualType, &format, &count, &after, &data) ==
          Success &&
      data != nullptr && format == 32 && count >= 1)
    item = reinterpret_cast<unsigned long*>(data)[0];
  if (data != nullptr) XFree(data);
  return item;
}

// Names the program's leader on the window (WM_CLIENT_LEADER).
void nameLeader(Display* display, Window window, Window leader) {
  XChangeProperty(display, window, XInternAtom(display, "WM_CLIENT_LEADER", False), XA_WINDOW, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&leader), 1);
}

}  // namespace

// A window with an owner is its dialog: the window manager keeps it above the owner.
// Told before the window is mapped (the window manager reads it then), once the owner has
// its X window: an owner shown only after its window is named once it is.
void X11Backend::tellOwners(WindowSystem& system) {
  for (auto& entry : state_->windows) {
    if (entry.second.ownerTold) continue;
    auto owner = state_->windows.find(system.owner(entry.first));
    if (owner == state_->windows.end()) continue;
    XSetTransientForHint(state_->display, entry.second.xWindow, owner->second.xWindow);
    entry.second.ownerTold = true;
  }
}

// The leader is what toolkits make of it: a window of the program's never mapped, naming
// itself the leader, and saying which program and process it stands for.
void X11Backend::makeLeader() {
  Display* display = state_->display;
  state_->leader = XCreateSimpleWindow(display, state_->root, -1, -1, 1, 1, 0, 0, 0);
  tellClass(state_->leader);
  nameLeader(display, state_->leader, state_->leader);
  // The program's changes to it tell the server's time (serverTimeNow).
  XSelectInput(display, state_->leader, PropertyChangeMask);
}

// Every window takes the keyboard when the window manager gives it (ICCCM's input hint:
// the program never refuses it), and belongs to the program's group, under its leader. The
// program asks the window manager for a window it brings forward (_NET_ACTIVE_WINDOW, in
// the user's time), and moves the server's focus itself only from a window of its own that
// holds it, as ICCCM's locally active clients do: a box leaving with the focus hands it to
// the window made active in its place (X11BackendFocus.cpp, keepFocusAsWindowLeaves).
void X11Backend::tellGroup(unsigned long xWindow) {
  Display* display = state_->display;
  XWMHints hints{};
  hints.flags = InputHint | WindowGroupHint;
  hints.input = True;
  hints.window_group = state_->leader;
  XSetWMHints(display, Window(xWindow), &hints);
  nameLeader(display, Window(xWindow), state_->leader);
}

// The window a window manager names on the root as its own, when that window names itself
// too: one left by a window manager gone names nothing (or is gone).
unsigned long X11Backend::windowManagerCheck() const {
  Display* display = state_->display;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const auto named = [&](Window on) { return Window(firstItemOf(display, on, check, XA_WINDOW).value_or(None)); };
  const Window onRoot = named(state_->root);
  return onRoot != None && named(onRoot) == onRoot ? onRoot : None;
}

namespace {

// The Motif window manager hints' fields: which of them are given.
constexpr long kMotifFunctions = 1, kMotifDecorations = 2;

}  // namespace

// The window manager frames the window as its style says (X11WindowRules).
void X11Backend::tellFrame(unsigned long xWindow, std::uint32_t style, bool owned) {
  Display* display = state_->display;
  const X11WindowRules::FrameHints hints = X11WindowRules::frameHintsOf(style, owned);
  long motif[5] = {kMotifFunctions | kMotifDecorations, hints.functions, hints.decorations, 0, 0};
  Atom motifHints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(display, Window(xWindow), motifHints, motifHints, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(motif), 5);
  const char* kindName = hints.kind == X11WindowRules::kSplash   ? "_NET_WM_WINDOW_TYPE_SPLASH"
                         : hints.kind == X11WindowRules::kDialog ? "_NET_WM_WINDOW_TYPE_DIALOG"
                                                                 : "_NET_WM_WINDOW_TYPE_NORMAL";
  Atom kind = XInternAtom(display, kindName, False);
  XChangeProperty(display, Window(xWindow), XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<unsigned char*>(&kind), 1);
}

namespace {

// The program's name: that of its executable file, as the user would read it.
std::string programName() {
  const std::string name = moduleFileName().fileName().shown();
  return name.empty() ? "hlv" : name;
}

}  // namespace

// A window manager, a pager or a task bar names a window by its title: in Latin-1
// (WM_NAME, what older ones read, where a character Latin-1 lacks is "?") and in UTF-8
// (_NET_WM_NAME, what newer ones prefer when it is there). A window without a title (the
// splash) is named after the program.
void X11Backend::tellName(unsigned long xWindow, const std::string& title) {
  Display* display = state_->display;
  const std::string name = title.empty() ? programName() : title;
  XStoreName(display, Window(xWindow), X11SelectionText::toLatin1(name).c_str());
  const std::string utf8 = toUtf8(name);
  XChangeProperty(display, Window(xWindow), XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(utf8.data()), int(utf8.size()));
}

namespace {

// The process the window belongs to and the machine it runs on (_NET_WM_PID, and with
// it WM_CLIENT_MACHINE, which it needs to mean anything): a window manager can offer to
// end a program that stops answering, and a tool can find the program's windows.
void tellProcess(Display* display, Window xWindow) {
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') return;
  XChangeProperty(display, xWindow, XA_WM_CLIENT_MACHINE, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<unsigned char*>(host), int(std::strlen(host)));
  long process = long(getpid());
  XChangeProperty(display, xWindow, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&process), 1);
}

}  // namespace

// Every window says which program it belongs to (WM_CLASS): the executable's name, and
// the same with a capital as the class, as window managers and task bars group windows;
// and which process of it, on which machine.
void X11Backend::tellClass(unsigned long xWindow) {
  std::string name = programName();
  std::string kind = name;
  kind[0] = char(std::toupper(static_cast<unsigned char>(kind[0])));
  XClassHint hint;
  hint.res_name = name.data();
  hint.res_class = kind.data();
  XSetClassHint(state_->display, Window(xWindow), &hint);
  tellProcess(state_->display, Window(xWindow));
}

// The program places its windows itself (a dialog centred over its owner): a window
// manager told so leaves them there instead of choosing a place of its own. The place is
// told as the program's (PPosition), not as the user's (USPosition, which ICCCM keeps for
// a place the user chose). The place is that of the client area (static gravity): the
// frame goes around it. A window
// of a fixed size has that size as both its least and its largest, so that the
// window manager neither lets the user resize it nor offers to maximize it; a
// resizable one has the least size its contents need, when it names one.
void X11Backend::askPosition(unsigned long xWindow, const Box& rect, bool fixedSize, Point least) {
  XSizeHints hints{};
  hints.flags = PPosition | PWinGravity;
  hints.win_gravity = StaticGravity;
  hints.x = rect.left;
  hints.y = rect.top;
  if (fixedSize) {
    hints.flags |= PMinSize | PMaxSize;
    hints.min_width = hints.max_width = rect.right - rect.left;
    hints.min_height = hints.max_height = rect.bottom - rect.top;
  } else if (least.x > 0 || least.y > 0) {
    hints.flags |= PMinSize;
    hints.min_width = std::max(1, least.x);
    hints.min_height = std::max(1, least.y);
  }
  XSetWMNormalHints(state_->display, Window(xWindow), &hints);
}

// The least size of the window's client area: the least window size it keeps to,
// less its frame, which the window manager draws instead.
Point X11Backend::leastClientSize(WindowSystem& system, WindowHandle window) {
  const MinMaxInfo limits = system.sizeLimits(window);
  const Box frame = WindowSystem::frameOf(system.style(window), system.exStyle(window));
  return Point{std::max(0, limits.minTrackSize.x - frame.left - frame.right),
               std::max(0, limits.minTrackSize.y - frame.top - frame.bottom)};
}

// A window manager runs while a client holds the root's redirection: it takes the requests
// to map the windows it manages, and maps them itself, later, framed or not. The one answer
// every rule asks, read from the server each time (a window manager may start or end at any
// moment): a window framed, or reparented by any other client, tells nothing.
bool X11Backend::windowManagerRuns() const {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(state_->display, state_->root, &attributes) &&
         (attributes.all_event_masks & SubstructureRedirectMask) != 0;
}

long X11Backend::wmStateOf(unsigned long xWindow) const {
  const std::optional<unsigned long> state =
      firstItemOf(state_->display, Window(xWindow), state_->wmState, state_->wmState);
  return state ? long(*state) : -1;
}

// What a window another program unmapped has become, as the server has it now: mapped
// again (none: a window manager that frames a window already shown unmaps it and maps it
// again at once), iconified, still held by a window manager that has yet to say, or
// withdrawn from the screen. Only a window still held stays unsettled.
std::optional<X11WindowRules::Unmapped> X11Backend::unmappedNow(WindowHandle window) {
  State::Shown& x = state_->windows[window];
  XWindowAttributes attributes{};
  // A window destroyed meanwhile is lost by its own event.
  if (!XGetWindowAttributes(state_->display, x.xWindow, &attributes) || attributes.map_state != IsUnmapped) {
    x.unmapped = false;
    return std::nullopt;
  }
  const X11WindowRules::Unmapped as = X11WindowRules::unmappedAs(wmStateOf(x.xWindow));
  if (as != X11WindowRules::Unmapped::kUndecided) x.unmapped = false;
  return as;
}

void X11Backend::settleUnmap(WindowSystem& system, WindowHandle window) {
  const std::optional<X11WindowRules::Unmapped> as = unmappedNow(window);
  if (as == X11WindowRules::Unmapped::kWithdrawn) loseWindow(system, window, ScreenLoss::kWithdrawn);
  if (as == X11WindowRules::Unmapped::kIconified && !state_->windows[window].iconic) followIconic(system, window, true);
}

// The window manager iconified the window: the server has it unmapped, and the program's
// own map (ICCCM's way from the iconic state back to the normal one) shows it again once the
// program restores it; nothing is unmapped meanwhile, which would withdraw it. The window
// manager chooses the window that takes the keyboard in its place, and tells it: the
// program asks no activation for the window it makes active in its place. A box the window
// system brings back at once (the user was at a window it disables) is mapped again and
// asked for as any window shown again. Shown again by the window manager, the window is
// mapped as the server has it, and waits for the window manager's focus.
void X11Backend::followIconic(WindowSystem& system, WindowHandle window, bool iconic) {
  State::Shown& x = state_->windows[window];
  x.iconic = iconic;
  x.iconicLearnt = false;
  x.mapped = !iconic;
  if (iconic) {
    x.viewable = false;
    forgetStacking(window);
  }
  system.postScreenChange([this, &system, window, iconic](bool) {
    auto found = state_->windows.find(window);
    if (found == state_->windows.end() || !system.isWindow(window)) return;
    // The window manager reports no focus leaving the program: the server tells whether the
    // user went to another program's window since its last report.
    if (iconic && !keyboardInProgram()) system.followScreenFocus(0);
    system.followScreenIconic(window, iconic);
    found->second.iconicLearnt = true;
    if (iconic) state_->activeOnScreen = system.activeWindow() == window ? 0 : system.activeWindow();
  });
}

// A window lost to another program is forgotten as the screen had it, and the window
// system told when the window was shown or iconified: the program closes it, or shows it
// anew. The server's focus, when the window had it, is given again to the window the
// program makes active in its place.
void X11Backend::loseWindow(WindowSystem& system, WindowHandle window, ScreenLoss how) {
  State::Shown& x = state_->windows[window];
  // A window the window manager iconified is shown, as far as the program is concerned.
  const bool shown = x.mapped || x.iconic;
  noteFocusTakenAway(window);
  if (state_->grabbing == x.xWindow) state_->grabbing = 0;
  forgetStacking(window);
  if (how == ScreenLoss::kDestroyed) {
    state_->inputMethod->removeWindow(x.xWindow);
    state_->windows.erase(window);
  } else {
    x.mapped = false;
    x.unmapped = false;
    x.iconic = false;
  }
  if (shown) system.followScreenLoss(window, how);
}

unsigned long X11Backend::frameOf(unsigned long xWindow) const {
  Display* display = state_->display;
  Window current = Window(xWindow);
  for (int depth = 0; depth < 16; ++depth) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, current, &root, &parent, &children, &count)) return xWindow;
    if (children) XFree(children);
    if (parent == 0 || parent == root) return current;
    current = parent;
  }
  return current;
}

}  // namespace plat
