// The modal loop of top views.
#include "zamvistra/display/views/ZamView.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/internal/ZamText.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/views/ZamEventLoop.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

enum LoopResult { kRunning = 0, kHidden = 1, kDestroyed = 2 };

bool isButton(unsigned n) { return n >= plat::kMsgLeftButtonDown && n <= plat::kMsgMiddleButtonDoubleClick; }
bool isNcButton(unsigned n) { return n >= 0xA1 && n <= 0xA9; }

// Messages that a modal loop keeps away from windows outside the view.
bool isGuarded(unsigned n, bool systemModal) {
  switch (n) {
    case plat::kMsgLeftButtonDown:
    case plat::kMsgLeftButtonUp:
    case plat::kMsgRightButtonDown:
    case plat::kMsgRightButtonUp:
    case plat::kMsgMiddleButtonDown:
    case plat::kMsgMiddleButtonUp:
    case plat::kMsgLeftButtonDoubleClick:
    case plat::kMsgRightButtonDoubleClick:
    case plat::kMsgMiddleButtonDoubleClick:
    case plat::kMsgCommand:
    case plat::kMsgSysCommand:
    case plat::kMsgClose:
    case plat::kMsgDestroy:
    case plat::kMsgMouseMove:
    case plat::kMsgKillFocus:
    case plat::kMsgSetFocus:
    case plat::kMsgNcActivate:
    case plat::kMsgActivate:
    case plat::kMsgActivateApp:
    case 0x222:
    case plat::kMsgMouseActivate:
    case plat::kMsgWindowPosChanging:
    case plat::kMsgWindowPosChanged:
    case plat::kMsgChar:
    case plat::kMsgSysChar:
    case plat::kMsgSysKeyUp:
    case plat::kMsgSysKeyDown:
    case plat::kMsgKeyUp:
    case plat::kMsgKeyDown:
      return true;
    case plat::kMsgSetCursor:
      return systemModal;
    default:
      return systemModal && isNcButton(n);
  }
}

bool modalWhileVisible(ZamDisplay* display) {
  static int mode = -1;  // read once per program
  if (mode < 0) {
    const char* value = display->getResource("modalBC", nullptr);
    mode = value && (ZamEqualIgnoringCase(value, "false") || ZamEqualIgnoringCase(value, "zamfalse") ||
                     std::string(value) == "0")
               ? 0
               : 1;
  }
  return mode == 1;
}

void markDestroyed(ZamView*, void* argument) { *static_cast<int*>(argument) = kDestroyed; }

// While a modal view is up, the program's other shown top-level windows are
// disabled, so that no click, key or activation reaches them; windows owned
// by the view (its menus, tool tips and drop-down lists) and those opened
// while it is up keep their input. Each window disabled here is enabled again
// when the loop ends, unless it is gone.
class OthersDisabled {
 public:
  explicit OthersDisabled(plat::WindowHandle own) {
    plat::WindowSystem& ws = plat::windowSystem();
    for (plat::WindowHandle top : ws.topLevelWindows()) {
      if (top == own || !ws.isVisible(top) || !ws.isEnabled(top) || ownedBy(ws, top, own)) continue;
      ws.enableWindow(top, false);
      disabled_.push_back(top);
    }
  }
  ~OthersDisabled() { enableAgain(); }
  OthersDisabled(const OthersDisabled&) = delete;
  OthersDisabled& operator=(const OthersDisabled&) = delete;

  void enableAgain() {
    plat::WindowSystem& ws = plat::windowSystem();
    for (plat::WindowHandle window : disabled_)
      if (ws.isWindow(window)) ws.enableWindow(window, true);
    disabled_.clear();
  }

 private:
  static bool ownedBy(plat::WindowSystem& ws, plat::WindowHandle window, plat::WindowHandle own) {
    for (plat::WindowHandle o = ws.owner(window); o != 0; o = ws.owner(o))
      if (o == own) return true;
    return false;
  }
  std::vector<plat::WindowHandle> disabled_;
};

// The shown top-level windows.
std::vector<plat::WindowHandle> shownWindows(plat::WindowSystem& ws) {
  std::vector<plat::WindowHandle> shown;
  for (plat::WindowHandle top : ws.topLevelWindows())
    if (ws.isVisible(top)) shown.push_back(top);
  return shown;
}

// The window that takes the keyboard back when a modal view closes: none when its close
// opened another window and made it active (the next box, a message), which keeps it, nor
// while the view is still shown (its loop ended by a quit): it keeps them until it is
// hidden; else the one active before it; when the view was itself the active one as its
// loop began (shown first), and it is gone from the screen with no other window active in
// its place, its owner, else the topmost window that takes input.
plat::WindowHandle windowToReturnTo(plat::WindowSystem& ws, plat::WindowHandle remembered, plat::WindowHandle own,
                                    const std::vector<plat::WindowHandle>& shownBefore) {
  const plat::WindowHandle active = ws.activeWindow();
  const bool activeElsewhere = active != 0 && active != own && ws.isVisible(active);
  if (activeElsewhere && std::find(shownBefore.begin(), shownBefore.end(), active) == shownBefore.end()) return 0;
  if (ws.isVisible(own)) return 0;
  if (remembered != 0 && remembered != own && ws.isWindow(remembered)) return remembered;
  if (activeElsewhere) return 0;
  const plat::WindowHandle owner = ws.owner(own);
  if (owner != 0 && ws.isVisible(owner) && ws.isEnabled(owner)) return owner;
  for (plat::WindowHandle top : ws.topLevelWindows())
    if (top != own && ws.isVisible(top) && ws.isEnabled(top)) return top;
  return 0;
}

// The window system gives the keyboard with the activation, to where the window last had
// it; a keyboard held by the window itself rather than by one of its fields goes back to
// the field it was in last too, as the box's close is the user's return to it (the window
// system keeps that field as the window's place to return, whichever way the keyboard
// left it).
void giveKeyboardBack(plat::WindowSystem& ws, plat::WindowHandle remembered, plat::WindowHandle own,
                      const std::vector<plat::WindowHandle>& shownBefore) {
  const plat::WindowHandle window = windowToReturnTo(ws, remembered, own, shownBefore);
  if (window == 0) return;
  ws.setActiveWindow(window);
  if (ws.activeWindow() != window || ws.focus() != window) return;
  ws.setFocus(ws.focusToReturn(window));
}

}  // namespace

void ZamView::closeLostWindow(plat::ScreenLoss how) {
  const std::shared_ptr<bool> alive = alive_;
  screenLoss_ = how;
  close();
  if (!*alive) return;
  screenLoss_ = plat::ScreenLoss::kNone;
  // Its window gone, a box waits for nothing more from the user.
  if (modal_ != 0 && plat::windowSystem().isVisible(window_)) hide();
}

bool ZamView::showModal(bool systemModal) {
  ZamAbstractView* newest = display_->getFirstModalView();
  if (!systemModal && newest && newest->asView() && newest->asView()->modal_ == 2) systemModal = true;
  bool whileVisible = modalWhileVisible(display_);
  if (!topView_) {
    ZamWarning("ZamView::showModal: not a top view");
    return false;
  }
  if (!window_ || modal_ != 0) return false;
  plat::WindowSystem& ws = plat::windowSystem();
  plat::WindowHandle remembered = ws.activeWindow();
  const std::vector<plat::WindowHandle> shownBefore = shownWindows(ws);
  visible_ = true;
  show();
  display_->addModalView(this);
  modal_ = systemModal ? 2 : 1;
  int result = kRunning;
  addDestroyCallback(markDestroyed, &result);
  plat::WindowHandle own = window_;
  OthersDisabled others(own);
  plat::Message message;
  while (result == kRunning && !ws.isVisible(own)) {
    if (!ZamNextEvent(message)) break;
    ZamDispatchEvent(message);
  }
  if (result == kRunning && ws.capture() && ws.capture() != own) ws.releaseCapture();
  for (;;) {
    if (result != kRunning) break;
    if (whileVisible ? !ws.isVisible(own) : modal_ == 0) break;
    if (!ZamNextEvent(message)) {
      ws.postQuitMessage(int(message.wParam));  // the outer loop ends on it too
      break;
    }
    if (result != kRunning) break;  // the view may be gone
    ws.translateMessage(message);
    unsigned n = message.number;
    plat::WindowHandle target = message.window;
    bool dispatch = true;
    ZamAbstractView* targetView = ZamFindViewOfWindow(target);
    if (ws.capture() && ws.capture() != own && target == ws.capture() && (isButton(n) || isNcButton(n))) {
      dispatch = true;
    } else if (targetView && targetView->keepsCapture()) {
      dispatch = true;
    } else if (isGuarded(n, systemModal) && !(isNcButton(n) && target == own)) {
      bool inside = target == own || ws.isDescendant(own, target);
      if (!inside) {
        bool iconicTarget = ws.isIconic(target);
        dispatch =
            isButton(n) || n == 0xA3 || n == 0xA6 || n == 0xA9 ||
            ((n == plat::kMsgCommand || n == plat::kMsgSysCommand || n == plat::kMsgClose || n == plat::kMsgDestroy) &&
             iconicTarget);
      }
    }
    if (dispatch) ws.dispatchMessage(message);
    if (result != kRunning) break;
    if (!ws.isVisible(own) && !whileVisible && systemModal) result = kHidden;
  }
  // Closed or gone, the view gives the keyboard back at once, to the field that had it in
  // the window active before it: keys typed right after the close are read next, and must
  // not find the program with no active window while the window manager has yet to say
  // where its focus went (under load it may say so long after them, or never in time).
  others.enableAgain();
  giveKeyboardBack(ws, remembered, own, shownBefore);
  if (result == kDestroyed) return false;
  display_->removeModalView(this);
  modal_ = 0;
  removeDestroyCallback(markDestroyed);
  return result != kHidden;
}
