// Inside the X back end only: what X11Backend keeps of the server and of its windows on it,
// shared by its sources: X11Backend.cpp (opening, the pass, the wait),
// X11BackendWindows.cpp (the X windows made, placed, mapped and stacked),
// X11BackendImages.cpp (the images sent), X11BackendWindowManager.cpp (what is asked of and
// learnt from the window manager, ICCCM and EWMH), X11BackendFocus.cpp (the keyboard's road)
// and X11BackendEvents.cpp (the events read).
#pragma once

#include "platform/SentImage.h"
#include "platform/WindowIcon.h"
#include "platform/x11/X11Backend.h"
#include "platform/x11/X11Clipboard.h"
#include "platform/x11/X11InputMethod.h"
#include "platform/x11/X11Visual.h"

#include <X11/Xlib.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace plat {

// What the server refuses, or would, of the program's requests.
struct X11ServerRefusals {
  // The X windows whose destruction the server reported (another program destroyed them)
  // before the program read it: nothing more is sent to them. An error naming one comes
  // after that report, since the server destroyed it before refusing.
  std::set<unsigned long> gone;
  // The resources a refusal on the image path was said of, kept by the error handler
  // (which Xlib calls with the connection alone): each is said once, however many
  // requests were on their way to it.
  std::set<unsigned long> said;
};

struct X11Backend::State {
  // The connection to the server, the screen the windows go on and its root window, whose
  // children are the windows' frames (or the windows themselves).
  Display* display = nullptr;
  int screen = 0;
  Window root = 0;
  // The visual the windows are made with and drawn on, its colour map, a GC of its depth,
  // and whether the store's rows go to it as they are (else converted into `converted`).
  Visual* visual = nullptr;
  int depth = 0;
  Colormap colormap = 0;
  GC gc = nullptr;
  std::unique_ptr<X11Visual> pixels;
  bool sendsStore = false;
  std::vector<char> converted;
  // The window manager's atoms: the messages of its protocols and the close button's, the
  // activation asked, the state it gives a window, and another program's request to
  // iconify one.
  Atom protocols = 0;     // WM_PROTOCOLS
  Atom deleteWindow = 0;  // WM_DELETE_WINDOW
  Atom activeWindow = 0;  // _NET_ACTIVE_WINDOW
  Atom wmState = 0;       // WM_STATE
  Atom changeState = 0;   // WM_CHANGE_STATE
  Atom userTimeAtom = 0;  // _NET_WM_USER_TIME
  // The modifier bits of the event states that say Alt is held.
  unsigned altMask = Mod1Mask;
  // The program's leader (ICCCM's client leader): a window never mapped, which every
  // top-level window names (WM_CLIENT_LEADER) and groups itself under (WM_HINTS), so that a
  // window manager knows the windows for one program's.
  Window leader = 0;
  // The bits of a window's id that name the client that made it (X11ClientBits.h).
  unsigned long clientBits = 0;
  // What the server has of a top-level window the program showed.
  struct Shown {
    // The X window of the client area.
    Window xWindow = 0;
    // The child of the root that holds the window: a window manager's frame,
    // or the window itself.
    Window frame = 0;
    // Where the server has the client area, as last asked or last reported.
    Box rect;
    // The title the window manager was told (once `named`).
    std::string title;
    // The desktop icon published on the window.
    WindowIcon icon;
    // The window manager was told the window keeps the size it has (no thick frame).
    bool fixedSize = false;
    // The least size of the client area the window manager was told (0 for none).
    Point least;
    // The style bits of the frame and its buttons the window manager was told (all
    // set: none told yet).
    std::uint32_t frameStyle = ~0u;
    // The program mapped the window (and has not unmapped it, nor lost it since).
    bool mapped = false;
    // The user's time the window's _NET_WM_USER_TIME was last brought up to (0: none).
    Time userTimeTold = 0;
    // The window manager was told a name (`title`), and the window's owner.
    bool named = false;
    bool ownerTold = false;
    // The request that last moved or resized the window: what the server
    // reported before it is out of date.
    unsigned long placedAt = 0;
    // The request that last mapped it: an unmap reported for an older one was the
    // program's own.
    unsigned long mappedAt = 0;
    // Another program unmapped the window, and its window manager has yet to say
    // (WM_STATE) whether that was an iconify.
    bool unmapped = false;
    // Another program (a task bar) asked the window manager to iconify the window since
    // it was last mapped, the user's last input, the window manager's last focus and the
    // program's last pass.
    bool iconifyAsked = false;
    // The window manager iconified the window (the server has it unmapped): the program's map
    // shows it again. Until the window system has learnt of it (`iconicLearnt`), the window
    // the program still has shown is not mapped again, which would undo the user's minimize.
    bool iconic = false;
    bool iconicLearnt = false;
    // The program mapped the window back from the window manager's iconic state, which the
    // window manager has yet to end (its WM_STATE still says iconic): the activation the
    // program asks with it, in answer to the user's input, brings the window forward with
    // the keyboard, as a window manager gives none to a window it shows again.
    bool comingBack = false;
    // The server reported a new place or size, to be followed.
    bool moved = false;
    int width = 0, height = 0;  // the size it reported
    // Where the window took the server's last report to put its client area: the same,
    // or less than the server's where that is larger than the screen. While the window
    // stays there, the server's place and size stand.
    Box followed;
    // What the server shows of the window's image, and the parts of it the server lost
    // (exposed) since it was last sent.
    SentImage sent;
    std::vector<Box> lost;
    // The request that last sent the whole image: an area exposed before it is painted.
    unsigned long sentWholeAt = 0;
    // Whether what is sent can reach the screen: a popup, or any window on a screen
    // without a window manager, as soon as it is mapped; a window the window manager
    // frames once the server exposed it (what is sent before it maps it is lost).
    bool managed = true;
    bool viewable = false;
    // A popup the program held the pointer and keyboard for: a key the server reports on
    // it came by the hold.
    bool held = false;
    // The program's last map of the window went to a window manager, which maps it itself:
    // once the server exposes it, the window manager took it in, framed or not.
    bool mapRedirected = false;
  };
  // Every top-level window that has an X window, by its handle.
  std::map<WindowHandle, Shown> windows;
  // The X window holding the pointer and keyboard grab for a popup, or 0; the popup whose
  // grab another program refused, not asked again while it holds the capture.
  Window grabbing = 0;
  Window holdRefused = 0;
  // The server's stacking of the mapped windows, top first, as last asked or
  // read, and the request that last restacked them (a raise, a map): a stacking reported
  // for an older request is the one the program changed.
  std::vector<WindowHandle> stacked;
  unsigned long restackedAt = 0;
  bool stackingChanged = false;
  // The program's stacking the last restacking was made for: while it has not changed,
  // there is nothing more to do.
  std::vector<WindowHandle> restackedFor;
  // The request of the program's last own move of the keyboard on the server (a raise, a
  // map, an activation asked): a focus the window manager reported for an older request
  // is older than it.
  unsigned long focusMovedAt = 0;
  // The window the window manager was last asked to focus or last focused, and
  // the server time of the user's last key or button.
  WindowHandle activeOnScreen = 0;
  Time userTime = CurrentTime;
  // The window system's count of boxes brought forward that the activations asked so far
  // answer (WindowSystem::boxesBroughtForward): one more is asked of the window manager.
  std::uint64_t forwardsAsked = 0;
  // The box last asked for as the user went back to a window it disables, the time its last
  // request carried (X11WindowRules::asksBoxAgain), and how many times it was asked again
  // since (0 for the box: none waits to be asked again).
  WindowHandle boxAsked = 0;
  Time boxAskedIn = CurrentTime;
  int boxAskedAgain = 0;
  // The server's time of the window manager's last change of its active window (the root's
  // _NET_ACTIVE_WINDOW, as the server reported it; 0: none seen).
  Time activeChangedAt = CurrentTime;
  // The focus reports read that the program has yet to follow, and the window it had
  // active when it read the last of them (0 when none waits).
  int reportsWaiting = 0;
  WindowHandle activeAtReport = 0;
  // The window that had the server's focus when another program took it off the screen.
  WindowHandle focusTakenAway = 0;
  // The window the program showed active under a window manager, until a focus report says
  // where the keyboard went: once the window manager has mapped it (`focusAwaitedShown`), a
  // key the server gives another window of the program tells that the manager declined to
  // focus it and left the keyboard there.
  WindowHandle focusAwaited = 0;
  bool focusAwaitedShown = false;
  // Another client's window left the screen since the events were last read: a window
  // manager that ended takes its own with it.
  bool othersWindowGone = false;
  // Dead keys and compose sequences (or an input-method server's text).
  std::unique_ptr<X11InputMethod> inputMethod;
  // The desktop's clipboard (its selection conversations are read before any other event).
  std::unique_ptr<X11Clipboard> clipboard;
  // Where the program wants a window's pre-edit, and in which font.
  struct Composition {
    std::optional<Point> spot;  // none: the default place
    int pixelSize = 0;          // 0: the method's default font
    int ascent = -1;            // of the font given (-1: none given)
  };
  std::map<WindowHandle, Composition> compositions;
  X11ServerRefusals refusals;

  // The window whose X window it is (0: none of the program's).
  WindowHandle handleOf(Window xWindow) const {
    for (const auto& entry : windows)
      if (entry.second.xWindow == xWindow) return entry.first;
    return 0;
  }
  // The mapped window a child of the root holds (its frame, or itself), 0 for none.
  WindowHandle handleOfFrame(Window frame) const {
    for (const auto& entry : windows)
      if (entry.second.mapped && (entry.second.frame == frame || entry.second.xWindow == frame)) return entry.first;
    return 0;
  }
};

// Where the program has a window's client area on the screen, at least a pixel wide and
// high as an X window is.
Box clientOnScreen(WindowSystem& system, WindowHandle window);

// Whether an event is another program's request that the window manager iconify a window
// (ICCCM's WM_CHANGE_STATE to IconicState).
bool isIconifyRequest(const XEvent& event, Atom changeState);

}  // namespace plat
