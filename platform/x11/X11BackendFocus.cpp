// The keyboard's road on the server's side: which of the program's windows the window
// manager is asked to activate, when X's default focus is put back with no window manager,
// which of the window manager's focus reports the program follows, and the times all of
// these carry.
// The rules it keeps:
// - The user's time is the server time of the user's last key or button in the program
//   (never an event another client sent). Every window the window manager frames carries
//   it (_NET_WM_USER_TIME), and a window is mapped with the time of the input it answers,
//   or 0 once the keyboard is in another program's window: the window manager decides
//   by the server's clock whether a window shown late takes the keyboard, and a click on
//   another program made after the input wins. Whose window has the keyboard is
//   X11WindowRules::keyboardInProgram's to say.
// - What the window manager does by its own rules the program does not ask for as well:
//   a window being mapped is neither activated nor focused (its user time says whether it
//   takes the keyboard; a box owned by none is mapped not to be focused, and asked for once
//   framed, in the input's time: X11WindowRules::asksAfterMap), and the owner of a focused box that goes gets the keyboard back
//   from the window manager (X11WindowRules::focusGoesBack).
// - An activation is asked of the window manager (_NET_ACTIVE_WINDOW, as an application)
//   for a window shown that the program brings forward, in the user's time, once per
//   change (a box brought forward again as the user goes back to a window it disables is a
//   change), and never once the keyboard is in another program's window (there the user
//   went, and there it stays), nor for a window a box disables, nor for the window the
//   program had active as it read a focus report it has yet to follow (the user went to
//   the window reported).
// - With no window manager, the program is one program among others under X's default
//   focus, where the keys go to the window under the pointer: it gives none of its windows
//   the server's focus (at its start, as it shows, raises or closes one, as a calculation
//   ends), and the keys typed over any of them reach the window it has active. It puts X's
//   default back for the user's gestures alone, each in its time, so that a focus another
//   program took since then stays: a click in one of its windows gives it the keys back
//   from another program that took them for itself (keysBackOnClick), and the pointer
//   leaving its windows for another program's lets them go there from one of its windows
//   that holds the focus (keysGoWithPointer).
// - A focus report the server made before the program's own raise, map or activation is
//   older than it (markOlderFocusReports), unless it names the window the program has
//   active: that report agrees with the program. A report is followed in order with the
//   input around it, unless the program made another window active of its own since it
//   was read; the window it names then takes the keyboard by the window system's rule.
// Which window a queued key goes to is the window system's to decide
// (WindowSystemKeyboard.cpp): the window with the program's focus as the key is taken.
#include "platform/x11/X11Backend.h"

#include "platform/x11/X11BackendState.h"
#include "platform/x11/X11WindowRules.h"

#include <X11/Xatom.h>

namespace plat {

void X11Backend::noteUserInput(unsigned long time) {
  state_->userTime = Time(time);
  forgetIconifyRequests();
}

void X11Backend::tellUserTime(WindowHandle window, unsigned long time) {
  State::Shown& x = state_->windows[window];
  long value = long(time);
  XChangeProperty(state_->display, x.xWindow, state_->userTimeAtom, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&value), 1);
  x.userTimeTold = state_->userTime;
}

// Each pass brings the windows the window manager frames up to the user's last input. A
// window mapped "not to be focused" keeps it until the user acts in the program again:
// brought up to date at once, it would be read by the manager as it maps the window.
void X11Backend::tellUserTimes() {
  for (auto& entry : state_->windows) {
    State::Shown& x = entry.second;
    if (x.managed && x.mapped && x.userTimeTold != state_->userTime) tellUserTime(entry.first, state_->userTime);
  }
}

void X11Backend::tellUserTimeOnMap(WindowHandle window, bool askedAfterMap) {
  if (!state_->windows[window].managed) return;  // a popup: no window manager decides for it
  const bool inProgram = !askedAfterMap && (state_->userTime == CurrentTime || keyboardInProgram());
  if (const std::optional<unsigned long> time = X11WindowRules::userTimeOnMap(state_->userTime, inProgram))
    tellUserTime(window, *time);
}

// A window the program shows active that is asked for after its map (X11WindowRules::
// asksAfterMap): a box owned by none while the program's other windows are disabled.
bool X11Backend::asksAfterMap(WindowSystem& system, WindowHandle window) const {
  if (system.activeWindow() != window) return false;
  bool disablesOthers = false;
  for (const WindowHandle top : system.topLevelWindows())
    if (top != window && system.isVisible(top) && !system.isEnabled(top) && !(system.style(top) & kStylePopup))
      disablesOthers = true;
  return X11WindowRules::asksAfterMap(system.owner(window) != 0, disablesOthers);
}

// Every focus report the server makes from the next request on is newer than the program's
// change made by it (a raise, a map, an activation asked).
void X11Backend::markOlderFocusReports() { state_->focusMovedAt = NextRequest(state_->display); }

// The window manager gave a window the focus (a click on its frame, say). The program
// follows it in order with the input around it: keys typed before it go where the
// keyboard was when they were typed, however late they are read.
void X11Backend::takeFocus(WindowSystem& system, const XEvent& event) {
  const WindowHandle window = state_->handleOf(event.xany.window);
  const bool in = event.type == FocusIn;
  if (in && window != 0) state_->focusAwaited = 0;
  if (in && window != 0 &&
      X11WindowRules::focusActivates(event.xfocus.serial, state_->focusMovedAt, event.xfocus.mode, event.xfocus.detail,
                                     window, system.activeWindow()))
    postFocusReport(system, window);
  if (X11WindowRules::focusReachesMethod(event.xfocus.detail)) state_->inputMethod->setFocus(event.xany.window, in);
}

// A window the program showed active, which the window manager mapped without focusing it
// (metacity, when another program or a task bar activated a window since the input the
// window answers): the server gives the keys to the window that kept its focus, and the
// first of them is the report of the window manager's decision, which the program follows
// as it follows a focus report, before that key. Keys typed before the window manager
// mapped the window go where the program has the keyboard.
void X11Backend::keyboardStayed(WindowSystem& system, WindowHandle keyWindow) {
  const WindowHandle awaited = state_->focusAwaited;
  if (awaited == 0 || !state_->focusAwaitedShown || state_->activeOnScreen != awaited) return;
  if (keyWindow == 0 || keyWindow == awaited) return;
  state_->focusAwaited = 0;
  postFocusReport(system, keyWindow);
}

// The window manager put the keyboard in the window: the screen has it active now, and the
// program follows in order with the input around the report.
void X11Backend::postFocusReport(WindowSystem& system, WindowHandle window) {
  forgetIconifyRequests();
  state_->activeOnScreen = window;
  state_->activeAtReport = system.activeWindow();
  ++state_->reportsWaiting;
  system.postScreenChange(
      [this, &system, window](bool activatedSince) { followFocus(system, window, activatedSince); });
}

// A window the program made active by itself (one it raised, say) is asked of
// the window manager, as an application's request in the time of the user's last
// input: the manager then gives it the keyboard and shows it active, as the
// program does. Each change is asked once, so a manager that refuses is not
// asked again and again. Once the user went to another program (a click on its window
// as a box of this one was closing), the keyboard stays there: nothing is asked.
void X11Backend::askActivation(WindowSystem& system) {
  const WindowHandle active = system.activeWindow();
  auto found = state_->windows.find(active);
  const bool framed = found != state_->windows.end() && found->second.mapped && found->second.frame != 0 &&
                      found->second.frame != found->second.xWindow;
  // A window the window manager has yet to frame waits for its frame; with no window
  // manager, nobody is asked. A box brought forward again while it was the active window
  // (the user went back to a window it disables) is asked for again.
  const std::uint64_t forwards = system.boxesBroughtForward();
  if (active == 0 || !system.isEnabled(active)) state_->forwardsAsked = forwards;
  if (!X11WindowRules::asksActivation(active, state_->activeOnScreen, state_->activeAtReport, framed,
                                      system.isEnabled(active), forwards != state_->forwardsAsked))
    return;
  state_->forwardsAsked = forwards;
  if (!keyboardInProgram()) {
    state_->activeOnScreen = active;
    return;
  }
  // A window the user iconified meanwhile stays so: the request would undo it.
  if (iconifyAsked(active)) return;
  auto current = state_->windows.find(state_->activeOnScreen);
  state_->activeOnScreen = active;
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = found->second.xWindow;
  message.xclient.message_type = state_->activeWindow;
  message.xclient.format = 32;
  message.xclient.data.l[0] = 1;  // from an application
  message.xclient.data.l[1] = long(state_->userTime);
  message.xclient.data.l[2] = current != state_->windows.end() ? long(current->second.xWindow) : 0;
  // A focus the window manager reported before it heard of this activation is older than
  // it, as a report made before a raise is: asked as the program activates (while it may
  // still read reports the server made before), it must not be undone by them.
  markOlderFocusReports();
  XSendEvent(state_->display, state_->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
}

// With no window manager, a press of the user's in one of the program's windows while the
// keys do not go where the pointer is (another program took them for itself) gives them
// back: X's default again, in the time of the press. A press the program's pointer grab (a
// menu's) took outside its windows is the user's in another program.
void X11Backend::keysBackOnClick(const XEvent& press) {
  const WindowHandle window = state_->handleOf(press.xbutton.window);
  if (window == 0 || press.xbutton.send_event) return;
  const Box& rect = state_->windows[window].rect;
  if (press.xbutton.x < 0 || press.xbutton.y < 0 || press.xbutton.x >= rect.right - rect.left ||
      press.xbutton.y >= rect.bottom - rect.top)
    return;
  if (windowManagerRuns() || X11WindowRules::keyboardFollowsPointer(serverFocus(), state_->root)) return;
  XSetInputFocus(state_->display, PointerRoot, RevertToPointerRoot, press.xbutton.time);
}

// With no window manager, the pointer leaving the program's windows for another program's
// while the server's focus is on one of the program's windows lets the keys go with it, in
// the time of the move: the focus stays on none of the program's windows while the pointer
// is on another program's.
void X11Backend::keysGoWithPointer(const XEvent& leave) {
  if (leave.xcrossing.send_event || leave.xcrossing.mode != NotifyNormal || leave.xcrossing.detail == NotifyInferior ||
      state_->handleOf(leave.xcrossing.window) == 0 || windowManagerRuns())
    return;
  if (!X11WindowRules::focusOnProgramsWindow(serverFocus(), state_->leader, state_->clientBits)) return;
  Window root = None, child = None;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned held = 0;
  if (!XQueryPointer(state_->display, state_->root, &root, &child, &rootX, &rootY, &x, &y, &held)) return;
  if (child == None || state_->handleOfFrame(child) != 0) return;
  XSetInputFocus(state_->display, PointerRoot, RevertToPointerRoot, leave.xcrossing.time);
}

// A window manager runs when it takes the maps in hand, or framed a window of the program.
bool X11Backend::windowManagerRuns() const {
  for (const auto& entry : state_->windows)
    if (entry.second.frame != entry.second.xWindow) return true;
  return mapsAreRedirected();
}

unsigned long X11Backend::serverFocus() const {
  Window focus = None;
  int revert = 0;
  XGetInputFocus(state_->display, &focus, &revert);
  return focus;
}

// The server's focus, asked now: the user may have gone to another program since the
// program last read of it (X11WindowRules::keyboardInProgram says whose it is).
bool X11Backend::keyboardInProgram() const {
  return X11WindowRules::keyboardInProgram(serverFocus(), state_->root, state_->leader, windowManagerCheck(),
                                           state_->clientBits);
}

void X11Backend::noteFocusTakenAway(WindowHandle window) {
  if (state_->activeOnScreen == window) state_->focusTakenAway = window;
}

void X11Backend::forgetFocusTakenAway(WindowHandle window) {
  if (state_->focusTakenAway == window) state_->focusTakenAway = 0;
}

void X11Backend::handFocusOver(WindowSystem& system) {
  const WindowHandle focused = state_->activeOnScreen, active = system.activeWindow();
  const auto going = state_->windows.find(focused), coming = state_->windows.find(active);
  const bool takenAway = focused != 0 && state_->focusTakenAway == focused;
  const bool focusedMapped = takenAway || (going != state_->windows.end() && going->second.mapped);
  const bool focusedStays =
      !takenAway && system.isWindow(focused) && system.isVisible(focused) && !system.isIconic(focused);
  if (!X11WindowRules::focusGoesBack(focusedMapped, focusedStays, focused, active,
                                     coming != state_->windows.end() && coming->second.mapped))
    return;
  // The window manager's to give (X11WindowRules::focusGoesBack): no activation is asked
  // for the window either. With none that holds the maps, the program gives no focus: X's
  // default sends the keys to the window under the pointer.
  state_->focusTakenAway = 0;
  if (mapsAreRedirected()) state_->activeOnScreen = active;
}

// The window the window manager focused becomes the active one and takes the keyboard, by
// the rule of every window that becomes active, unless the program made another window
// active of its own since the report was read (one it opened): that one stays so, above
// the focused one, and the window manager is asked to focus it in turn.
void X11Backend::followFocus(WindowSystem& system, WindowHandle focused, bool activatedSince) {
  if (--state_->reportsWaiting == 0) state_->activeAtReport = 0;
  if (X11WindowRules::focusIsOvertaken(activatedSince, system.activeWindow(), focused)) return;
  system.followScreenFocus(focused);
}

}  // namespace plat
