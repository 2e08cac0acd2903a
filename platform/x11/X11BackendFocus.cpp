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
//   framed, in the input's time: X11WindowRules::asksAfterMap), and no activation is asked
//   for the owner of a focused box that goes (X11WindowRules::focusGoesBack). But the box
//   that holds the server's focus hands it to that owner itself as it leaves, in the user's
//   time (keepFocusAsWindowLeaves): the window manager's default until it reads the box
//   went sends keys typed in that moment to whatever is under the pointer. A box shown in
//   the pass that takes another off the screen (the page's orientation asked as the print
//   box closes on Return, the link editor as a question closes) is asked for just after its
//   map all the same: the window manager reads the unmap before the map, gives the keyboard
//   back to the owner of the box that went, and reports that focus after the program's map.
//   The program cannot tell that focus from the user's own return to the owner (a click the
//   window manager took for itself), so the new box comes forward and is asked for as for
//   any return, in the time of the same input the box was mapped with: the request gives
//   the window manager nothing its map did not, and a click on another program since then
//   is later and wins.
// - An activation is asked of the window manager (_NET_ACTIVE_WINDOW, as an application)
//   for a window shown that the program brings forward, in the user's time, once per
//   change (a box brought forward again as the user goes back to a window it disables is a
//   change), and never once the keyboard is in another program's window (there the user
//   went, and there it stays), nor for a window a box disables, nor for the window the
//   program had active as it read a focus report it has yet to follow (the user went to
//   the window reported). A box brought forward for a click the window manager took for
//   itself is asked in a time older than the window manager's own focus of the window
//   clicked, which it declines: it is asked again in the server's time of the window
//   manager's change of its active window while the keyboard stays in a window the box
//   disables (askBoxAgain, X11WindowRules::asksBoxAgain).
// - With no window manager, the program is one program among others under X's default
//   focus, where the keys go to the window under the pointer: it gives none of its windows
//   the server's focus (at its start, as it shows, raises or closes one, as a calculation
//   ends), and the keys typed over any of them reach the window it has active. It puts X's
//   default back for the user's gestures alone, each in its time, so that a focus another
//   program took since then stays: a click in one of its windows gives it the keys back
//   from another program that took them for itself (keysBackOnClick), and the pointer
//   leaving its windows (for another program's, or the bare desktop) lets them go with it
//   from one of its windows that holds the focus (keysGoWithPointer); such a focus is
//   looked at too as a window manager that left it there ends (keysGoAsWindowManagerGoes).
// - Whether a window manager runs has one answer, the server's (windowManagerRuns): a
//   client holds the root's redirection. A window framed, or reparented by any client,
//   tells nothing of it.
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

#include <algorithm>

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
// asked again and again; but a box brought forward as the user went back to a window it
// disables may be asked once more in a time the window manager's clock takes
// (askBoxAgain). Once the user went to another program (a click on its window
// as a box of this one was closing), the keyboard stays there: nothing is asked.
void X11Backend::askActivation(WindowSystem& system) {
  askForActive(system);
  askBoxAgain(system);
}

void X11Backend::askForActive(WindowSystem& system) {
  const WindowHandle active = system.activeWindow();
  auto found = state_->windows.find(active);
  const bool framed =
      found != state_->windows.end() && found->second.mapped && found->second.frame != 0 &&
      (found->second.frame != found->second.xWindow || (found->second.mapRedirected && found->second.viewable));
  // A window the window manager has yet to take in (frame it, or map it when it frames
  // none) waits for it; with no window manager, nobody is asked (a window another client
  // reparented was framed by none), and the change is seen.
  // A box brought forward again while it was the active window (the user went back to a
  // window it disables) is asked for again.
  const std::uint64_t forwards = system.boxesBroughtForward();
  if (active == 0 || !system.isEnabled(active)) state_->forwardsAsked = forwards;
  const bool broughtForward = forwards != state_->forwardsAsked;
  if (!X11WindowRules::asksActivation(active, state_->activeOnScreen, state_->activeAtReport, framed,
                                      system.isEnabled(active), broughtForward))
    return;
  state_->forwardsAsked = forwards;
  if (!windowManagerRuns()) {
    state_->activeOnScreen = active;
    return;
  }
  if (!keyboardInProgram()) {
    state_->activeOnScreen = active;
    return;
  }
  // A window the user iconified meanwhile stays so: the request would undo it.
  if (iconifyAsked(active)) return;
  const auto current = state_->windows.find(state_->activeOnScreen);
  state_->activeOnScreen = active;
  state_->boxAsked = broughtForward ? active : 0;
  state_->boxAskedIn = state_->userTime;
  state_->boxAskedAgain = 0;
  sendActivation(found->second.xWindow, state_->userTime,
                 current != state_->windows.end() ? current->second.xWindow : 0);
}

// The box asked for as the user went back to a window it disables, asked again in the time
// of the window manager's own change of its active window when the first request was older
// than it and the server still has the keyboard in a window the box disables
// (X11WindowRules::asksBoxAgain): the window manager took the user's click on that window
// for itself, and the program never saw it. Once the keyboard is in the box, or in another
// program's window (the user went there), nothing more is asked for the box until it comes
// forward again, and it is asked again twice at most for one going back.
void X11Backend::askBoxAgain(WindowSystem& system) {
  const WindowHandle box = state_->boxAsked;
  if (box == 0) return;
  const auto found = state_->windows.find(box);
  if (system.activeWindow() != box || state_->activeOnScreen != box || found == state_->windows.end() ||
      !found->second.mapped || !system.isVisible(box) || system.isIconic(box) || !system.isEnabled(box)) {
    state_->boxAsked = 0;
    return;
  }
  if (state_->activeChangedAt == CurrentTime || !X11WindowRules::isLater(state_->activeChangedAt, state_->boxAskedIn))
    return;
  const unsigned long focus = serverFocus();
  const WindowHandle focused = state_->handleOf(Window(focus));
  const bool onDisabled = focused != 0 && focused != box && system.isWindow(focused) && !system.isEnabled(focused);
  if (!X11WindowRules::asksBoxAgain(state_->boxAskedIn, state_->activeChangedAt, onDisabled)) {
    // The keyboard reached the box, or went to another program: nothing more to ask.
    if (focused == box || !keyboardInProgram()) state_->boxAsked = 0;
    return;
  }
  // A window manager that answered each request with a change of its own is not asked for
  // ever.
  constexpr int kAskedAgainAtMost = 2;
  if (state_->boxAskedAgain >= kAskedAgainAtMost || !windowManagerRuns() || iconifyAsked(box)) return;
  ++state_->boxAskedAgain;
  state_->boxAskedIn = state_->activeChangedAt;
  sendActivation(found->second.xWindow, state_->activeChangedAt, focus);
}

// The request (_NET_ACTIVE_WINDOW from an application) that the window manager make the
// window active, in the time given, the program's window it has active named.
void X11Backend::sendActivation(unsigned long xWindow, unsigned long time, unsigned long current) {
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = Window(xWindow);
  message.xclient.message_type = state_->activeWindow;
  message.xclient.format = 32;
  message.xclient.data.l[0] = 1;  // from an application
  message.xclient.data.l[1] = long(time);
  message.xclient.data.l[2] = long(current);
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

// With no window manager, the pointer leaving the program's windows while the server's
// focus is on one of them lets the keys go with it, in the time of the move: the focus
// stays on none of the program's windows while the pointer is in none of them (on another
// program's window, or on the bare desktop, whence it may go to another program's without
// crossing any of the program's windows again).
void X11Backend::keysGoWithPointer(const XEvent& leave) {
  if (leave.xcrossing.send_event || leave.xcrossing.mode != NotifyNormal || leave.xcrossing.detail == NotifyInferior ||
      state_->handleOf(leave.xcrossing.window) == 0)
    return;
  keysGoFromProgram(leave.xcrossing.time);
}

// A window manager that ends takes its windows with it (its frames, its check window) and
// leaves the server's focus where it last put it, maybe on a window of the program while
// the pointer is already elsewhere, where no move of the pointer out of the program's
// windows is to come: the focus is looked at once as another client's windows go, in the
// server's time of the look (taken before the look, so that a focus another client gives
// after it stays).
void X11Backend::keysGoAsWindowManagerGoes() {
  if (!state_->othersWindowGone) return;
  state_->othersWindowGone = false;
  if (windowManagerRuns()) return;
  keysGoFromProgram(serverTimeNow());
}

void X11Backend::keysGoFromProgram(unsigned long time) {
  if (!X11WindowRules::focusOnProgramsWindow(serverFocus(), state_->leader, state_->clientBits) || windowManagerRuns())
    return;
  const std::optional<unsigned long> child = childUnderPointer();
  if (!child || (*child != None && state_->handleOfFrame(Window(*child)) != 0)) return;
  XSetInputFocus(state_->display, PointerRoot, RevertToPointerRoot, Time(time));
}

unsigned long X11Backend::serverTimeNow() {
  Display* display = state_->display;
  XChangeProperty(display, state_->leader, XInternAtom(display, "TIMESTAMP", False), XA_INTEGER, 32, PropModeAppend,
                  nullptr, 0);
  XSync(display, False);
  XEvent event;
  Time now = CurrentTime;
  while (XCheckTypedWindowEvent(display, state_->leader, PropertyNotify, &event)) now = event.xproperty.time;
  return now;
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
  const unsigned long focus = serverFocus();
  if (X11WindowRules::keyboardInProgram(focus, state_->root, state_->leader, None, state_->clientBits)) return true;
  // A window the window manager keeps for the focus, while one runs.
  return windowManagerRuns() && X11WindowRules::keyboardInProgram(focus, state_->root, state_->leader,
                                                                  windowManagerCheck(), state_->clientBits);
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
  if (windowManagerRuns()) state_->activeOnScreen = active;
}

// A window manager focuses a window with the default focus to come back to once it goes
// (openbox, metacity: X's default, where the keys go to the window under the pointer), and
// gives the keyboard back to the box's owner only once it has read that the box went. Keys
// typed in that moment go to whatever is under the pointer: the box's frame, the desktop,
// another program. So the window leaving that holds the server's focus (a box answered by
// Return, the letters for its owner's field typed right after) hands it on itself, before it
// is unmapped, to the window the program made active in its place, in the time of the user's
// last input: a focus the user gave another program since then (a later time) stands. Nor is
// it handed on while the user presses a button on another program's window: the user went
// there, by a click the window manager still holds (its grab keeps the press until it has
// focused the window clicked), and the keys typed meanwhile go there. The pointer merely
// resting on another program's window is no going there where a click gives the keyboard:
// the keys typed then are the program's. The window manager's own focus of that window
// follows and changes nothing. With no window manager, the program gives none of its
// windows the server's focus.
void X11Backend::keepFocusAsWindowLeaves(WindowSystem& system) {
  const WindowHandle active = system.activeWindow();
  const auto coming = state_->windows.find(active);
  if (coming == state_->windows.end() || !coming->second.managed || !coming->second.mapped ||
      !coming->second.viewable || !system.isVisible(active) || system.isIconic(active))
    return;
  const auto leaving = [&system](const std::pair<const WindowHandle, State::Shown>& entry) {
    return entry.second.mapped &&
           (!system.isWindow(entry.first) || !system.isVisible(entry.first) || system.isIconic(entry.first));
  };
  if (std::none_of(state_->windows.begin(), state_->windows.end(), leaving)) return;
  const unsigned long focus = serverFocus();
  const auto focused = std::find_if(state_->windows.begin(), state_->windows.end(),
                                    [focus](const auto& entry) { return entry.second.xWindow == focus; });
  if (focused == state_->windows.end() || !leaving(*focused) || pressOnAnotherProgram() || !windowManagerRuns()) return;
  markOlderFocusReports();
  XSetInputFocus(state_->display, coming->second.xWindow, RevertToPointerRoot, state_->userTime);
  state_->activeOnScreen = active;
}

// A button held with the pointer on a child of the root that frames none of the program's
// windows (or on another screen). A window manager that gives the keyboard by a click holds
// the pointer from the press it grabbed until it has focused the window clicked: the server
// shows the button held until then.
bool X11Backend::pressOnAnotherProgram() const {
  unsigned held = 0;
  const std::optional<unsigned long> child = childUnderPointer(&held);
  const bool onAnother = !child || (*child != None && state_->handleOfFrame(Window(*child)) == 0);
  return onAnother && (held & (Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask)) != 0;
}

std::optional<unsigned long> X11Backend::childUnderPointer(unsigned* buttons) const {
  Window root = None, child = None;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned held = 0;
  const bool here = XQueryPointer(state_->display, state_->root, &root, &child, &rootX, &rootY, &x, &y, &held);
  if (buttons != nullptr) *buttons = held;
  if (!here) return std::nullopt;
  return child;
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
