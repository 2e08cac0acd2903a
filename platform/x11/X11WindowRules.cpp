#include "platform/x11/X11WindowRules.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace plat {

bool X11WindowRules::focusActivates(unsigned long serial, unsigned long focusMovedAt, int mode, int detail,
                                    WindowHandle focused, WindowHandle active) {
  return (serial >= focusMovedAt || active == 0 || active == focused) &&
         (mode == NotifyNormal || mode == NotifyWhileGrabbed) && detail != NotifyPointer && detail != NotifyInferior;
}

bool X11WindowRules::focusReachesMethod(int detail) { return detail != NotifyPointer; }

bool X11WindowRules::holdIsRefused(int answer) {
  return answer == AlreadyGrabbed || answer == GrabFrozen || answer == GrabInvalidTime;
}

namespace {

// Whether two X ids were made by one client: the bits the resource mask leaves are alike.
bool ofOneClient(unsigned long a, unsigned long b, unsigned long clientBits) {
  return (a & clientBits) == (b & clientBits);
}

}  // namespace

bool X11WindowRules::keyboardInProgram(unsigned long focus, unsigned long root, unsigned long leader,
                                       unsigned long check, unsigned long clientBits) {
  if (focus == None || focus == PointerRoot || focus == root) return true;
  return ofOneClient(focus, leader, clientBits) || (check != None && ofOneClient(focus, check, clientBits));
}

bool X11WindowRules::keyboardFollowsPointer(unsigned long focus, unsigned long root) {
  return focus == PointerRoot || focus == root;
}

bool X11WindowRules::focusOnProgramsWindow(unsigned long focus, unsigned long leader, unsigned long clientBits) {
  return focus != None && focus != PointerRoot && ofOneClient(focus, leader, clientBits);
}

X11WindowRules::Unmapped X11WindowRules::unmappedAs(long wmState) {
  if (wmState == IconicState) return Unmapped::kIconified;
  if (wmState == NormalState) return Unmapped::kUndecided;
  return Unmapped::kWithdrawn;
}

namespace {

bool listHolds(const std::vector<WindowHandle>& windows, WindowHandle window) {
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

}  // namespace

std::vector<WindowHandle> X11WindowRules::windowsToRaise(const std::vector<WindowHandle>& shown,
                                                         const std::vector<WindowHandle>& stacked,
                                                         const std::vector<WindowHandle>& mappedByWindowManager) {
  std::vector<WindowHandle> wanted;
  for (const WindowHandle window : shown)
    if (listHolds(stacked, window) || !listHolds(mappedByWindowManager, window)) wanted.push_back(window);
  if (wanted == stacked) return {};
  // The windows at the bottom of the wanted stacking that the stacking already has in that
  // order (whatever stands between them) stay; every window above them is raised in turn.
  std::size_t kept = 0;
  std::size_t below = stacked.size();  // the place (top first) of the last window kept
  for (; kept < wanted.size(); ++kept) {
    const auto at = std::find(stacked.begin(), stacked.end(), wanted[wanted.size() - 1 - kept]);
    if (at == stacked.end() || std::size_t(at - stacked.begin()) >= below) break;
    below = std::size_t(at - stacked.begin());
  }
  std::vector<WindowHandle> raised;
  for (std::size_t i = wanted.size() - kept; i-- > 0;) raised.push_back(wanted[i]);
  return raised;
}

std::vector<WindowHandle> X11WindowRules::stackingUnderWindowManager(const std::vector<WindowHandle>& wanted,
                                                                     const std::vector<WindowHandle>& stacked,
                                                                     const std::vector<WindowHandle>& framed) {
  std::vector<WindowHandle> stacking;
  for (const WindowHandle window : wanted)
    if (!listHolds(framed, window)) stacking.push_back(window);
  for (const WindowHandle window : stacked)
    if (listHolds(framed, window) && listHolds(wanted, window)) stacking.push_back(window);
  return stacking;
}

std::vector<WindowHandle> X11WindowRules::stackingOf(const std::vector<WindowHandle>& children) {
  std::vector<WindowHandle> order;  // top first
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    if (*child != 0 && std::find(order.begin(), order.end(), *child) == order.end()) order.push_back(*child);
  return order;
}

namespace {

// The Motif window manager hints, as window managers read them.
constexpr long kMotifResize = 2, kMotifMove = 4, kMotifMinimize = 8, kMotifMaximize = 16, kMotifClose = 32;
constexpr long kMotifBorder = 2, kMotifResizeHandle = 4, kMotifTitle = 8, kMotifMenu = 16, kMotifMinimizeButton = 32,
               kMotifMaximizeButton = 64;

}  // namespace

// The window manager frames the window as its style says: a title bar and a window menu
// when it has them, a resizing border only with a thick frame, and the minimize and
// maximize buttons only when the style has those boxes (a dialog or a message box has
// neither), the maximize one only on a window the user may resize: a window of a fixed
// size cannot be made larger, and a button to do so would do nothing. A window with
// neither a title bar nor an owner is a splash, which a window manager neither frames nor
// lists; a window with an owner, or one whose style has neither box, is a dialog; any
// other is a normal window.
X11WindowRules::FrameHints X11WindowRules::frameHintsOf(std::uint32_t style, bool owned) {
  const bool sizable = style & kStyleThickFrame;
  const bool minimize = style & kStyleMinimizeBox;
  const bool maximize = style & kStyleMaximizeBox;
  FrameHints hints;
  hints.functions = kMotifMove | kMotifClose;
  hints.decorations = kMotifBorder;
  if (sizable) {
    hints.functions |= kMotifResize;
    hints.decorations |= kMotifResizeHandle;
  }
  if (minimize) {
    hints.functions |= kMotifMinimize;
    hints.decorations |= kMotifMinimizeButton;
  }
  if (maximize && sizable) {
    hints.functions |= kMotifMaximize;
    hints.decorations |= kMotifMaximizeButton;
  }
  if ((style & kStyleCaption) == kStyleCaption) hints.decorations |= kMotifTitle;
  if (style & kStyleSysMenu) hints.decorations |= kMotifMenu;
  if (!owned && (style & kStyleCaption) != kStyleCaption) {
    hints.decorations = 0;
    hints.kind = kSplash;
  } else if (owned || !(minimize || maximize)) {
    hints.kind = kDialog;
  }
  return hints;
}

}  // namespace plat
