// The X back end's decisions about its windows, kept apart from Xlib so that
// each can be checked on its own: which of the server's reports it follows
// and which are out of date, how it restacks its windows, and what it tells
// the window manager each window is.
#pragma once

#include "platform/WindowSystem.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace plat {

class X11WindowRules {
 public:
  // A place or size the server reported for a request older than the one
  // that last placed the window is out of date.
  static bool placeIsStale(unsigned long serial, unsigned long placedAt) { return serial < placedAt; }
  // An area the server exposed for a request older than the one that last sent the
  // window's whole image is painted already: that image reached the window after it.
  static bool exposeIsRepainted(unsigned long serial, unsigned long sentWholeAt) { return serial < sentWholeAt; }
  // A restacking the server reported after the program's own last one.
  static bool stackingIsNews(unsigned long serial, unsigned long restackedAt) { return serial >= restackedAt; }
  // The focus the window manager gave a window (a click on its frame, say), to be followed:
  // not the focus following the pointer, nor a grab's, nor one that only passed to a child,
  // nor one reported before the program's last own move of the keyboard (a raise, a map,
  // an activation asked), which it would undo. A report older than that move is followed
  // all the same when it names the window the program has active (it agrees with the
  // program, and may be the only report of that window to come), or while the program has
  // no active window (its box just closed, say): the window the server focused has the
  // keys the user types, and must take them rather than leave the program deaf until a
  // click.
  static bool focusActivates(unsigned long serial, unsigned long focusMovedAt, int mode, int detail,
                             WindowHandle focused, WindowHandle active);
  // A focus the window manager reported is overtaken when, since the program read it, the
  // program made another window active of its own accord (a window it opened): the report
  // is older than that activation and neither activates nor raises the focused window.
  // With no active window, the focused one takes the keys all the same.
  static bool focusIsOvertaken(bool activatedSince, WindowHandle active, WindowHandle focused) {
    return activatedSince && active != 0 && active != focused;
  }
  // The window's input context follows every focus change but those of the
  // pointer.
  static bool focusReachesMethod(int detail);
  // A grab's answer that says another program holds the pointer or the keyboard (its own
  // grab, or one that froze it), or grabbed it after the time the grab was asked in (the
  // program asks once more in the server's time first): the popup asking for it gives up.
  // One not viewable yet is asked again.
  static bool holdIsRefused(int answer);
  // The window that has the server's focus (the one last asked or focused) is going,
  // destroyed, hidden or iconified, or another program took it off the screen, and the
  // program made another of its windows, shown on the screen, active in its place (a box's
  // owner, say): the focus goes back to that one.
  static bool focusGoesBack(bool focusedMapped, bool focusedStays, WindowHandle focused, WindowHandle active,
                            bool activeMapped) {
    return focusedMapped && !focusedStays && active != 0 && active != focused && activeMapped;
  }
  // Who gives it back: the window manager, by its own rules. Each one measured (openbox,
  // metacity, xfwm4, icewm) focuses the owner of a focused box that goes when the user came
  // to the box from it; openbox and icewm focus the window the user was in before the box,
  // another program's when the user clicked the box from there. The program asks nothing,
  // neither the focus nor the owner's activation: its view of the server's focus is always a
  // moment late, and asking took the keyboard back from a program the user had just clicked.
  // A key typed between the box's going and the window manager's focus goes where the window
  // manager has the keyboard then.
  //
  // With no window manager, the program is one among others under X's default focus: the
  // keys go to the window under the pointer, and the program gives none of its windows the
  // server's focus, neither at its start nor as it shows, raises or closes one. The keys
  // typed over any of its windows reach it, and it gives them to the window it has active;
  // as a box goes, the keys go to the window the pointer is over then. It puts X's default
  // back only for the user's own gesture, in its time: a click in one of its windows while
  // the focus does not follow the pointer (another program took it for itself, none has it,
  // or it stays on a window of the program's) gives it the keys; the pointer leaving its
  // windows (for another program's window, or the bare desktop) while the focus is on one
  // of its own (left there by a window manager that ended, or given by another program)
  // lets them go with it, and so does the end of a window manager that left the focus
  // there while the pointer is in none of them.
  // Whether the server's focus (a window id, or None, PointerRoot) sends the keys to the
  // window under the pointer: PointerRoot, or the root (every window is inside it).
  static bool keyboardFollowsPointer(unsigned long focus, unsigned long root);
  // Whether it is on a window of the program (of its client: the client bits of its id are
  // its leader's).
  static bool focusOnProgramsWindow(unsigned long focus, unsigned long leader, unsigned long clientBits);
  // Whether the server's focus (a window id, or None, PointerRoot) leaves the keyboard in
  // the program: on no window, the root, a window of the program (of its client: the
  // client bits of its id, those the resource mask leaves, are the program's leader's), or
  // one the window manager keeps for the focus while no window has it (its check window,
  // 0 for none, or another of that window's client). Any other window is another program's,
  // where the user went: one its window manager frames, or one it put on the screen past
  // the window manager (override-redirect: a launcher, an on-screen keyboard, a popup).
  static bool keyboardInProgram(unsigned long focus, unsigned long root, unsigned long leader, unsigned long check,
                                unsigned long clientBits);
  // An unmap the server reported of a window the program shows, for a request no older
  // than the one that last mapped it: not the program's own hiding (it no longer shows the
  // window, or mapped it again since), so another program's, or its window manager's.
  static bool unmapIsAnothers(bool shown, unsigned long serial, unsigned long mappedAt) {
    return shown && serial >= mappedAt;
  }
  // What a window still unmapped after such an unmap has become, by its WM_STATE (-1: it
  // has none): iconified (Iconic); held still by its window manager, which has yet to say
  // (Normal: it sets the state after the unmap when it iconifies, and on another desktop
  // keeps it); or withdrawn from the screen (Withdrawn, or no state: no window manager
  // holds it, or the one that held it let it go).
  enum class Unmapped { kIconified, kUndecided, kWithdrawn };
  static Unmapped unmappedAs(long wmState);
  // The window manager is asked to focus the window the program made active
  // when it is not the one last asked or focused, and the manager framed it
  // (a window it does not manage is not its to focus), and it takes input: an
  // owner is disabled while its box is up, and the box keeps the keyboard. Nor is it
  // asked for the window the program had active as it read a focus report it has yet
  // to follow (activeAtReport; 0: none waits): that one is no change of the program's,
  // and the window reported is about to become the active one. A box the program brought
  // forward again (broughtForwardAgain: the user went back to a window it disables, which
  // the window manager raised or focused) is asked for again, though it was the one asked.
  static bool asksActivation(WindowHandle active, WindowHandle activeOnScreen, WindowHandle activeAtReport, bool framed,
                             bool enabled, bool broughtForwardAgain = false) {
    return active != 0 && (active != activeOnScreen || broughtForwardAgain) && active != activeAtReport && framed &&
           enabled;
  }
  // Whether a server time (X's 32-bit milliseconds, which wrap) is later than another.
  static bool isLater(unsigned long time, unsigned long than) {
    return std::int32_t(std::uint32_t(time) - std::uint32_t(than)) > 0;
  }
  // A box brought forward as the user went back to a window it disables is asked for in the
  // time of the user's last input in the program. A window manager that took the user's
  // click on that window for itself (to focus it) changed its active window later by the
  // server's clock than that input, and judges the request older than its own change: it
  // declines it, and the server would refuse a focus in that time as older than its last
  // focus change. So while the server's focus is on a window the box disables
  // (focusOnDisabled: the user is still there, in the program), a request whose time
  // (askedIn) is older than the window manager's last change of its active window
  // (activeChangedAt, the server's time of that change; 0: none seen) is asked again in
  // the time of that change: later than the click it answered, older than any click on
  // another program the window manager handled after it.
  static bool asksBoxAgain(unsigned long askedIn, unsigned long activeChangedAt, bool focusOnDisabled) {
    return activeChangedAt != 0 && focusOnDisabled && isLater(activeChangedAt, askedIn);
  }
  // The user time (EWMH _NET_WM_USER_TIME) a window is mapped with, so that the window
  // manager judges by the server's clock whether it takes the keyboard: none before the
  // user made any input in the program (the manager judges it as a program just started);
  // 0, "not to be focused when mapped", once the keyboard is in another program's window;
  // else the time of the user's last key or button in the program, older than any click
  // the user made on another program since.
  static std::optional<unsigned long> userTimeOnMap(unsigned long userTime, bool keyboardInProgram) {
    if (userTime == 0) return std::nullopt;
    return keyboardInProgram ? userTime : 0;
  }
  // Whether a window the program shows active is mapped "not to be focused" (user time 0)
  // and then asked for as an application's activation in the time of the input it answers:
  // a box owned by no window that disables the program's other windows (the progress window
  // of a calculation), shown a while after the input that started it. A window manager judges
  // a window being mapped against the focused window's own user time, which a program that
  // keeps none (a terminal) leaves at 0, and may give the box the keyboard whatever click on
  // that program it handled since the input; an activation it judges against the last input
  // it saw itself, and declines it when the user clicked elsewhere since. A box with an owner
  // is shown in the pass that takes the input, and is mapped with its time as every window.
  static bool asksAfterMap(bool owned, bool disablesOthers) { return !owned && disablesOthers; }
  // The windows to raise, in that order, for the server's stacking (top
  // first) to become the one wanted: only those out of place, from the lowest up. The
  // windows at the bottom of the wanted stacking that the server already stacks in that
  // order stay where they are. A window wanted that the stacking lacks is one mapped since:
  // one a window manager maps (of those given: the windows it frames, when one runs) it
  // stacks by its own rules and the user's time the window carries, and it is not raised.
  static std::vector<WindowHandle> windowsToRaise(const std::vector<WindowHandle>& wanted,
                                                  const std::vector<WindowHandle>& stacked,
                                                  const std::vector<WindowHandle>& mappedByWindowManager = {});
  // Under a window manager, the stacking the program brings the server to (top first): the
  // windows the window manager frames stay where it stacked them, since the program brings
  // one forward only by asking the window manager to activate it, and only while the
  // keyboard is in the program (never over a program the user went to); its popups, which no
  // window manager stacks, go above them in the program's order.
  static std::vector<WindowHandle> stackingUnderWindowManager(const std::vector<WindowHandle>& wanted,
                                                              const std::vector<WindowHandle>& stacked,
                                                              const std::vector<WindowHandle>& framed);
  // The program's windows top first, from the root's children bottom first
  // (0 for a child that holds none of them); a window held twice counts at
  // its top place.
  static std::vector<WindowHandle> stackingOf(const std::vector<WindowHandle>& children);

  // The window manager's hints of a window of a style: what the user may do
  // to it and what its frame shows (Motif's bits), and the kind of window.
  enum Kind { kNormal, kDialog, kSplash };
  struct FrameHints {
    long functions = 0;
    long decorations = 0;
    Kind kind = kNormal;
  };
  static FrameHints frameHintsOf(std::uint32_t style, bool owned);
};

}  // namespace plat
