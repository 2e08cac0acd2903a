// The X back end's opening, its pass and its wait: the connection to the server and the
// visual drawn on; the pass that brings the window system's top-level windows to the
// screen (their X windows, stacking, owners, activation and images, each from its own
// source) and the hold of a popup (X11BackendHold.cpp); the wait for the server's events or the next
// timer. The clipboard and the pre-edit's place are handed on to X11Clipboard and
// X11InputMethod. It speaks the core X protocol through Xlib; the window manager's
// conventions (ICCCM, EWMH) are X11BackendWindowManager.cpp's.
#include "platform/x11/X11Backend.h"

#include "platform/Font.h"
#include "platform/x11/X11BackendState.h"
#include "platform/x11/X11ClientBits.h"
#include "platform/x11/X11KeyTables.h"

#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace plat {

namespace {

// The requests that bring a window's image to the screen: an error on one of them leaves
// a window showing less than the program drew.
bool onImagePath(unsigned char request) {
  switch (request) {
    case X_CreateWindow:
    case X_CreatePixmap:
    case X_CreateGC:
    case X_PutImage:
    case X_CreateColormap:
      return true;
    default:
      return false;
  }
}

// What the server refused of each open back end, by its connection.
std::map<Display*, X11ServerRefusals*>& refusalsOf() {
  static std::map<Display*, X11ServerRefusals*> open;
  return open;
}

// A window that went away between a request and its answer is no reason to end the
// program, as Xlib's own handler would. An error on the image path is said, since the
// screen then shows less than the program drew, once for each resource: the requests
// already on their way to a window another program destroyed are all refused, and saying
// each would only repeat it.
int traceError(Display* display, XErrorEvent* error) {
  if (!onImagePath(error->request_code)) return 0;
  const auto found = refusalsOf().find(display);
  if (found != refusalsOf().end() && !found->second->said.insert(error->resourceid).second) return 0;
  char reason[256] = "";
  XGetErrorText(display, error->error_code, reason, sizeof reason);
  char number[16];
  std::snprintf(number, sizeof number, "%d", int(error->request_code));
  char request[64] = "";
  XGetErrorDatabaseText(display, "XRequest", number, number, request, sizeof request);
  std::fprintf(stderr, "x11: the server refused the request %s of the image path (resource 0x%lx): %s\n", request,
               error->resourceid, reason);
  return 0;
}

// The screen's visual to draw on (X11Visual::choose), none when it has no TrueColor one.
std::optional<XVisualInfo> chosenVisual(Display* display, int screen) {
  XVisualInfo wanted{};
  wanted.screen = screen;
  int count = 0;
  XVisualInfo* found = XGetVisualInfo(display, VisualScreenMask, &wanted, &count);
  std::vector<X11Visual::Offered> offered;
  for (int i = 0; i < count; ++i)
    offered.push_back(X11Visual::Offered{found[i].visualid, found[i].c_class, found[i].depth, found[i].red_mask,
                                         found[i].green_mask, found[i].blue_mask});
  const std::optional<std::size_t> chosen =
      X11Visual::choose(offered, XVisualIDFromVisual(DefaultVisual(display, screen)));
  std::optional<XVisualInfo> visual;
  if (chosen) visual = found[*chosen];
  if (found) XFree(found);
  return visual;
}

// The bits the server gives a pixel of a depth in images (0 for a depth it lacks).
int bitsPerPixelOf(Display* display, int depth) {
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  int bits = 0;
  for (int i = 0; i < count; ++i)
    if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
  if (formats) XFree(formats);
  return bits;
}

}  // namespace

std::unique_ptr<X11Backend> X11Backend::open(const std::string& displayName, DisplayFault* fault) {
  if (fault) *fault = DisplayFault::none;
  Display* display = XOpenDisplay(displayName.c_str());
  if (display == nullptr) {
    if (fault) *fault = DisplayFault::unreachable;
    return nullptr;
  }
  const std::optional<XVisualInfo> visual = chosenVisual(display, DefaultScreen(display));
  if (!visual) {
    XCloseDisplay(display);
    if (fault) *fault = DisplayFault::noTrueColor;
    return nullptr;
  }
  auto state = std::make_unique<State>();
  state->display = display;
  state->screen = DefaultScreen(display);
  state->root = RootWindow(display, state->screen);
  state->visual = visual->visual;
  state->depth = visual->depth;
  // A visual other than the root's needs a colour map of its own for its windows.
  state->colormap = visual->visual == DefaultVisual(display, state->screen)
                        ? DefaultColormap(display, state->screen)
                        : XCreateColormap(display, state->root, visual->visual, AllocNone);
  const Pixmap ofDepth = XCreatePixmap(display, state->root, 1, 1, unsigned(visual->depth));
  state->gc = XCreateGC(display, ofDepth, 0, nullptr);
  XFreePixmap(display, ofDepth);
  state->pixels = std::make_unique<X11Visual>(visual->red_mask, visual->green_mask, visual->blue_mask);
  state->sendsStore = state->pixels->holdsStoreWords() && bitsPerPixelOf(display, visual->depth) == 32;
  state->protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  state->deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  state->activeWindow = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  state->wmState = XInternAtom(display, "WM_STATE", False);
  state->changeState = XInternAtom(display, "WM_CHANGE_STATE", False);
  state->userTimeAtom = XInternAtom(display, "_NET_WM_USER_TIME", False);
  state->altMask = altMaskOf(display);
  state->clientBits = clientBitsOf(display);
  // A window that went away between a request and its answer is no reason to
  // end the program, as Xlib's own handler would.
  refusalsOf()[display] = &state->refusals;
  XSetErrorHandler(traceError);
  // The root tells when a window manager restacks the windows it framed, of the requests
  // other programs make of it (an iconify), and when it changes its active window.
  XSelectInput(display, state->root, SubstructureNotifyMask | PropertyChangeMask);
  state->inputMethod = std::make_unique<X11InputMethod>(display);
  state->clipboard = std::make_unique<X11Clipboard>(display);
  std::unique_ptr<X11Backend> backend(new X11Backend(std::move(state)));
  backend->makeLeader();
  return backend;
}

X11Backend::X11Backend(std::unique_ptr<State> state) : state_(std::move(state)) {}

X11Backend::~X11Backend() {
  for (const auto& entry : state_->windows) {
    state_->inputMethod->removeWindow(entry.second.xWindow);
    XDestroyWindow(state_->display, entry.second.xWindow);
  }
  XDestroyWindow(state_->display, state_->leader);
  state_->inputMethod.reset();
  state_->clipboard.reset();
  XFreeGC(state_->display, state_->gc);
  // What the closing refuses is still kept, not said again.
  XCloseDisplay(state_->display);
  refusalsOf().erase(state_->display);
}

int X11Backend::screenWidth() const { return DisplayWidth(state_->display, state_->screen); }
int X11Backend::screenHeight() const { return DisplayHeight(state_->display, state_->screen); }

void X11Backend::beep() { XBell(state_->display, 0); }

void X11Backend::putClipboardText(const std::string& text) { state_->clipboard->put(text); }

ClipboardText X11Backend::clipboardText() const { return state_->clipboard->text(); }

unsigned long X11Backend::xWindowOf(WindowHandle window) const {
  auto found = state_->windows.find(window);
  return found == state_->windows.end() || !found->second.mapped ? 0 : found->second.xWindow;
}

void X11Backend::present(WindowSystem& system) {
  Display* display = state_->display;
  tellUserTimes();
  handFocusOver(system);
  keepFocusAsWindowLeaves(system);
  // An activation goes with the box's removal, ahead of the images: sent after them (a
  // main window's image is large), it reached the window manager after a minimize the user
  // made meanwhile, which it then undid. A window mapped again below is asked once it is.
  askActivation(system);
  // A popup's hold ends in the same requests as its window leaves, before it leaves.
  letGoOfHold(system);
  destroyGone(system);
  takeOffLeaving(system);
  const std::vector<WindowHandle> tops = system.topLevelWindows();
  // A window manager reads what a window is (its owner above all) as it takes the window
  // in, at the request to map it: every window to show is made and told first, its owner
  // named, and only then mapped. The window manager stacks a window it maps by its own
  // rules; with none, the restacking puts it where the program has it.
  for (auto top = tops.rbegin(); top != tops.rend(); ++top) showWindow(system, *top);
  tellOwners(system);
  for (auto top = tops.rbegin(); top != tops.rend(); ++top) mapWindow(system, *top);
  // A popup is held in the same requests as its map, before anything that waits on the
  // server's answer (a look at the window manager, a large image) flushes the map alone: a
  // key typed as soon as the popup shows must find it held.
  holdInput(system);
  // The popup the hold moved from leaves now.
  destroyGone(system);
  takeOffLeaving(system);
  restack(system);
  askActivation(system);
  // The iconify requests read before this pass held its activations, which answer what the
  // user did before them; one the window manager has not carried out by the next pass (one
  // that never reached it) holds no more.
  forgetIconifyRequests();
  noteDestroyed();
  for (const WindowHandle window : tops) putImage(system, window);
  XFlush(display);
}

// Windows that are gone lose their X window, but for the popup the hold is still on.
void X11Backend::destroyGone(WindowSystem& system) {
  for (auto it = state_->windows.begin(); it != state_->windows.end();) {
    if (system.isWindow(it->first) || keptForHold(it->second.xWindow)) {
      ++it;
      continue;
    }
    state_->inputMethod->removeWindow(it->second.xWindow);
    XDestroyWindow(state_->display, it->second.xWindow);
    forgetStacking(it->first);
    it = state_->windows.erase(it);
  }
  auto& compositions = state_->compositions;
  for (auto it = compositions.begin(); it != compositions.end();)
    it = system.isWindow(it->first) ? std::next(it) : compositions.erase(it);
}

bool X11Backend::placesComposition() const { return state_->inputMethod->showsPreedit(); }

void X11Backend::placeComposition(WindowHandle window, std::optional<Point> spot) {
  state_->compositions[window].spot = spot;
  showComposition(window);
}

// The pre-edit takes the character height of the text's font.
void X11Backend::setCompositionFont(WindowHandle window, const FontMetrics& font) {
  State::Composition& composition = state_->compositions[window];
  composition.pixelSize = std::max(1, font.height - font.internalLeading);
  composition.ascent = font.ascent;
  showComposition(window);
}

int X11Backend::compositionFontAscent(WindowHandle window) const {
  auto found = state_->compositions.find(window);
  if (found != state_->compositions.end() && found->second.ascent >= 0) return found->second.ascent;
  return state_->inputMethod->preeditAscent(0);
}

// The default place is the top left corner of the client area: the pre-edit's
// baseline one ascent of its font below it.
void X11Backend::showComposition(WindowHandle window) {
  auto shown = state_->windows.find(window);
  auto found = state_->compositions.find(window);
  if (shown == state_->windows.end() || found == state_->compositions.end()) return;
  const State::Composition& composition = found->second;
  const Point spot = composition.spot.value_or(Point{0, state_->inputMethod->preeditAscent(composition.pixelSize)});
  state_->inputMethod->placePreedit(shown->second.xWindow, spot, composition.pixelSize);
}

bool X11Backend::waitForEvents(WindowSystem& system, std::optional<std::uint64_t> untilMs) {
  Display* display = state_->display;
  XFlush(display);
  if (XPending(display) == 0) {
    int timeout = -1;
    std::optional<std::uint64_t> due = system.nextTimerDue();
    if (untilMs && (!due || *untilMs < *due)) due = untilMs;
    if (due) {
      std::uint64_t now = system.nowMs();
      timeout = *due > now ? int(std::min<std::uint64_t>(*due - now, 1000000)) : 0;
    }
    pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
    if (poll(&descriptor, 1, timeout) < 0) return false;
  }
  takeEvents(system);
  return true;
}

}  // namespace plat
