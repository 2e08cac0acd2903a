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
  // The window that has the server's focus (the one last asked or focused) is going,
  // destroyed, hidden or iconified, or another program took it off the screen, and the
  // program made another of its windows, shown on the screen, active in its place: the
  // program gives that one the server's focus itself, before the going one is unmapped.
  // Keys typed meanwhile then reach the program, as on the platform the toolkit follows,
  // where type-ahead follows the focus; left to the window manager, they went to no window
  // until it focused one again.
  static bool handsFocusOver(bool focusedMapped, bool focusedStays, WindowHandle focused, WindowHandle active,
                             bool activeMapped) {
    return focusedMapped && !focusedStays && active != 0 && active != focused && activeMapped;
  }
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
  // owner is disabled while its box is up, and the box keeps the keyboard.
  static bool asksActivation(WindowHandle active, WindowHandle activeOnScreen, bool framed, bool enabled) {
    return active != 0 && active != activeOnScreen && framed && enabled;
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
  // The windows to raise, in that order, for the server's stacking (top
  // first) to become the one wanted: from the lowest one out of place up.
  static std::vector<WindowHandle> windowsToRaise(const std::vector<WindowHandle>& wanted,
                                                  const std::vector<WindowHandle>& stacked);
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
