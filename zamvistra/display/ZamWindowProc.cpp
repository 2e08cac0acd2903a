/*
 * Turns window messages into toolkit events and hands them to the view registered for the window.
 * ZamWindowProc builds the event, lets the view's filter answer first and then branches by
 * message, with helpers for keys, mouse buttons and focus changes. What no branch answers ends in
 * defaultProcessing. The steps share one ProcState, whose modifiers are read afresh for each
 * message that passes the filter and then adjusted by the handlers. An event handler may destroy
 * its view, so several steps look the window up again before they go on.
 */
#include "zamvistra/display/ZamWindowProc.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamKeyTranslation.h"
#include "zamvistra/display/ZamMdiClient.h"
#include "zamvistra/display/ZamView.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

using namespace plat;

// Program-wide state of the procedure.
struct ProcState {
  // Held buttons and modifier keys as mask bits. ZamWindowProc overwrites the word at the next
  // message, so a bit cleared by a handler stays cleared only until then.
  std::uint16_t modifiers = 0;
  // The key that the next kMsgChar files its character under.
  int lastVirtualKey = 0;
  // The character last made by a key, indexed by the key's low byte. A release message names only
  // the key, so handleKey finds the character to release here.
  std::array<std::uint16_t, 256> characters{};
  // Set when a view took a system character, so that its repeats and its release are also kept
  // from default processing.
  bool altConsumed = false;
  // The window that last got an enter event, 0 for none. A handle is kept and not a view pointer,
  // so a destroyed view is simply no longer found.
  WindowHandle pointerWindow = 0;
  // Starts far off the screen, so the first mouse message counts as a movement.
  Point lastPointer{-100000, -100000};
  bool noActivateFocus = false;
};

ProcState& state() {
  static ProcState s;
  return s;
}

// The sign bit of the key state marks a key that is held down.
bool keyDown(int key) { return windowSystem().keyState(key) < 0; }

// Tries the receivers from the most special to the most general: the procedure the window had
// before, the MDI child, the MDI frame, then the system. The view is looked up anew, so a window
// whose view was destroyed by a handler goes straight to the system's procedure.
std::intptr_t defaultProcessing(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  ZamAbstractView* view = ZamFindViewOfWindow(window);
  if (view && view->getPreviousProcedure() && view->forwardsToPrevious())
    return view->getPreviousProcedure()(window, message, wParam, lParam);
  // A view may have further windows registered; the MDI procedures are meant for its own system
  // window alone.
  if (view && view->getSystemView() == window) {
    ZamView* asView = view->asView();
    if (asView && (asView->getStyleFlags() & ZamViewMdiChild))
      return ZamDefMdiChildProc(window, message, wParam, lParam);
    if (view->getMdiClient() != 0) return ZamDefFrameProc(window, view->getMdiClient(), message, wParam, lParam);
  }
  return windowSystem().defaultProcedure(window, message, wParam, lParam);
}

// The view of the window holding the capture when it is shown and not
// iconic; the given target otherwise. None when the capture window has no view.
ZamAbstractView* captureTarget(ZamAbstractView* target, bool* blocked) {
  // Only the receiver changes here. The event's window, x and y still refer to the window that got
  // the message.
  WindowSystem& ws = windowSystem();
  *blocked = false;
  WindowHandle capture = ws.capture();
  if (capture && ws.isVisible(capture) && !ws.isIconic(capture)) {
    ZamAbstractView* view = ZamFindViewOfWindow(capture);
    if (view == nullptr) *blocked = true;
    return view;
  }
  return target;
}

std::uint16_t buttonBit(int button) {
  // The right button has no fixed mask: ZamGetRightButtonCode serves both as its number and as its
  // bit in the modifiers.
  return button == ZamLeftButton     ? ZamLeftButtonMask
         : button == ZamMiddleButton ? ZamMiddleButtonMask
                                     : ZamGetRightButtonCode();
}

int buttonOf(unsigned message) {
  switch (message) {
    case kMsgLeftButtonDown:
    case kMsgLeftButtonUp:
    case kMsgLeftButtonDoubleClick:
      return ZamLeftButton;
    case kMsgMiddleButtonDown:
    case kMsgMiddleButtonUp:
    case kMsgMiddleButtonDoubleClick:
      return ZamMiddleButton;
    default:
      return ZamGetRightButtonCode();
  }
}

// Tells whether a press goes on from a double click. A plain press never starts a series, so the
// saved event must already be a double or multiple click. After a double click at time 1000 and
// with a limit of 500, a press at 1300 continues it and one at 1500 does not.
bool continuesSeries(ZamDisplay* display, const ZamEvent& event) {
  ZamEvent* saved = display->getLastButtonEvent();
  if (saved == nullptr) return false;
  if (saved->type != ZamDoubleClick && saved->type != ZamMultiClick) return false;
  // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 gives 32.
  std::uint16_t elapsed = std::uint16_t(event.time - saved->time);
  // The pointer may stray up to 3 pixels each way. The modifiers compared leave out the pressed
  // button's own bit, as handleMouse stores them.
  return saved->detail == event.detail && elapsed < ZamGetDoubleClickTime() && saved->window == event.window &&
         std::abs(saved->screenX - event.screenX) < 4 && std::abs(saved->screenY - event.screenY) < 4 &&
         saved->modifiers == event.modifiers;
}

void saveButtonEvent(ZamDisplay* display, const ZamEvent& event) {
  if (ZamEvent* saved = display->getLastButtonEvent()) {
    *saved = event;
    // The message is a local of ZamWindowProc, so a kept pointer would dangle as soon as that call
    // returns.
    saved->systemMessage = nullptr;
  }
}

// Sends the leave event to the old window's view and then the enter event to the new one. Within
// the same window only the position is recorded.
void trackPointer(ZamAbstractView* view, WindowHandle window, const ZamEvent& event) {
  ProcState& s = state();
  Point screen{event.screenX, event.screenY};
  s.lastPointer = screen;
  if (s.pointerWindow == window) return;
  if (ZamAbstractView* old = ZamFindViewOfWindow(s.pointerWindow)) {
    ZamEvent leave = event;
    leave.type = ZamLeaveWindow;
    // The event's x and y belong to the new window, so the screen point is converted again for the
    // old one.
    Point local = windowSystem().screenToClient(s.pointerWindow, screen);
    leave.x = local.x;
    leave.y = local.y;
    leave.window = s.pointerWindow;
    old->input(leave);
  }
  // Cleared before the enter event, so no window stays recorded when the check below fails.
  s.pointerWindow = 0;
  s.altConsumed = false;
  // The leave event may have run code that destroyed the new view; comparing the lookup with the
  // pointer finds that out without touching the view.
  if (view && ZamFindViewOfWindow(window) == view) {
    ZamEvent enter = event;
    enter.type = ZamEnterWindow;
    view->input(enter);
    s.pointerWindow = window;
  }
}

// Presses take the focus and the capture, are sent to the view and are then saved for
// continuesSeries. Releases go to whichever view holds the capture.
std::intptr_t handleMouse(ZamAbstractView* view, WindowHandle window, unsigned message, ZamEvent& event) {
  ProcState& s = state();
  ZamDisplay* display = view->getDisplay();
  WindowSystem& ws = windowSystem();
  int button = buttonOf(message);
  std::uint16_t bit = buttonBit(button);
  bool down = message == kMsgLeftButtonDown || message == kMsgMiddleButtonDown || message == kMsgRightButtonDown;
  bool dbl = message == kMsgLeftButtonDoubleClick || message == kMsgMiddleButtonDoubleClick ||
             message == kMsgRightButtonDoubleClick;
  event.detail = std::uint16_t(button);
  if (down || dbl) {
    if (dbl) ws.setFocus(window);
    event.type = dbl ? ZamDoubleClick : ZamButtonDown;
    event.clickCount = dbl ? 2 : 0;
    // The event shows what was held before this press. With Shift and the left button down,
    // 0x0101, a left press reports 0x0100 while the shared state keeps 0x0101.
    event.modifiers = std::uint16_t(s.modifiers & ~bit);
    s.modifiers |= bit;
    // Double clicks are tested as well as presses: a quick run arrives as double click, press,
    // double click and is counted 2, 3, 4.
    if (continuesSeries(display, event)) {
      event.type = ZamMultiClick;
      event.clickCount = display->getLastButtonEvent()->clickCount + 1;
    } else if (down) {
      view->setFocus(event);
    }
    // With the capture, drags and the release still reach this window after the pointer has left
    // it.
    if (down) ws.setCapture(window);
    // Setting the focus can run handlers that destroy the view, so it is checked before input is
    // called on it.
    if (ZamFindViewOfWindow(window) != view) return 0;
    view->input(event);
    // Uses the display fetched at the start, since input may have destroyed the view.
    saveButtonEvent(display, event);
    return 0;
  }
  event.type = ZamButtonUp;
  s.modifiers &= std::uint16_t(~bit);
  event.modifiers = s.modifiers;
  // The capture is kept until the last held button is up, or a drag with two buttons would lose it
  // at the first release.
  if (!view->keepsCapture() && ws.capture() == window &&
      !(s.modifiers & (ZamLeftButtonMask | ZamMiddleButtonMask | ZamGetRightButtonCode())))
    ws.releaseCapture();
  bool blocked = false;
  // Looked up after the capture was given back: the last release then goes to this view, unless
  // another window holds the capture.
  ZamAbstractView* target = captureTarget(view, &blocked);
  if (!blocked && target) target->input(event);
  return 0;
}

// A key the view with the keyboard left (a chart's cursor takes none) is still its
// window's: the top-level view takes it when it binds it (its menu bar's keys), as
// it does when it has the keyboard itself. The view that had it may be gone.
void offerToTopView(const ZamAbstractView* had, WindowHandle window, ZamEvent& event) {
  ZamAbstractView* top = ZamFindViewOfWindow(ZamGetTopWindow(window));
  // The old view is compared by address only, as it may already be deleted. When it is the top
  // view itself it has had the event and must not get it twice.
  if (top == nullptr || top == had || !top->takesAccelerator(event)) return;
  top->input(event);
}

// Keys with a code of their own are reported from the key messages, ordinary characters from the
// character messages. The release of a character key is turned into a character message as well,
// so both halves take the same path.
std::intptr_t handleKey(ZamAbstractView* view, WindowHandle window, unsigned message, std::uintptr_t wParam,
                        std::intptr_t lParam, ZamEvent& event) {
  ProcState& s = state();
  ZamDisplay* display = view->getDisplay();
  WindowSystem& ws = windowSystem();
  bool blocked = false;
  switch (message) {
    case kMsgKeyDown:
    case kMsgKeyUp:
    case kMsgSysKeyDown:
    case kMsgSysKeyUp: {
      bool system = message == kMsgSysKeyDown || message == kMsgSysKeyUp;
      // For system keys, bit 31 of lParam tells a release; for the others the message itself does.
      bool released = system ? (lParam & (std::intptr_t(1) << 31)) != 0 : message == kMsgKeyUp;
      std::uint16_t code = ZamTranslateKey(int(wParam), released);
      if (code == 0) {
        // A press is only noted here, because the character message that follows reports it.
        if (!released) {
          s.lastVirtualKey = int(wParam);
          return system ? defaultProcessing(window, message, wParam, lParam) : 0;
        }
        // Suppose key 65 made 'a', 97. Its release sends kMsgChar with 97 and the same lParam,
        // whose bit 31 makes that branch report ZamKeyUp.
        return ws.sendMessage(window, system ? kMsgSysChar : kMsgChar, s.characters[wParam & 255], lParam);
      }
      // The character a translated key makes (Escape's, Return's) is recorded against
      // this key, never against the letter pressed before, whose release would bring it back.
      if (!released) s.lastVirtualKey = int(wParam);
      event.type = released ? ZamKeyUp : ZamKeyDown;
      event.detail = code;
      event.modifiers = s.modifiers;
      ZamAbstractView* target = captureTarget(view, &blocked);
      if (!blocked && target) {
        target->input(event);
        if (target == view && released && code == ZamKeyAlt) s.altConsumed = false;
        // Reads the flag after input, so a key that the first view claimed is not offered a second
        // time.
        if (!event.acceleratorTaken) offerToTopView(target, window, event);
      }
      // System keys go on to default processing even when a view has had them.
      if (system) return defaultProcessing(window, message, wParam, lParam);
      return 0;
    }
    case kMsgChar: {
      std::uint16_t character = std::uint16_t(wParam);
      s.characters[s.lastVirtualKey & 255] = character;
      // Characters of keys such as Backspace, Tab, Return and Escape, which have key codes of
      // their own. They are recorded above and then dropped, so the key is not reported twice.
      if (character == 8 || character == 9 || character == 10 || character == 12 || character == 13 || character == 27)
        return 0;
      s.lastVirtualKey = character;
      if (s.modifiers & ZamControlMask) {
        // The right Alt key of many keyboards shows as Control and Alt together. When it makes
        // '@', 0x40, both bits are cleared and the character arrives as plain text.
        if (character > 0x20) s.modifiers &= std::uint16_t(~ZamAltMask);
        s.modifiers &= std::uint16_t(~ZamControlMask);
      } else {
        // Shift is already spent on the character: 'A' arrives without the Shift bit.
        s.modifiers &= std::uint16_t(~(ZamShiftMask | ZamControlMask));
      }
      event.type = (lParam & (std::intptr_t(1) << 31)) ? ZamKeyUp : ZamKeyDown;
      event.detail = character;
      event.modifiers = s.modifiers;
      // The view with the keyboard goes before the window's own view, and a capture goes before
      // both.
      ZamAbstractView* target = display->getFocusView() ? display->getFocusView() : view;
      target = captureTarget(target, &blocked);
      if (!blocked && target) {
        target->input(event);
        if (!event.acceleratorTaken) offerToTopView(target, window, event);
      }
      return 0;
    }
    case kMsgSysChar: {
      std::uint16_t character = std::uint16_t(wParam);
      std::uint16_t code = character;
      // Control characters become the key codes that views know, so 13 gives 0xFF0D, and keep
      // Shift and Control. An ordinary character loses both bits, having used them up.
      switch (character) {
        case 8:
          code = ZamKeyBackSpace;
          break;
        case 9:
          code = ZamKeyTab;
          break;
        case 12:
          code = ZamKeyClear;
          break;
        case 13:
          code = ZamKeyReturn;
          break;
        case 27:
          code = ZamKeyEscape;
          break;
        default:
          s.modifiers &= std::uint16_t(~(ZamShiftMask | ZamControlMask));
          break;
      }
      bool released = (lParam & (std::intptr_t(1) << 31)) != 0;
      event.type = released ? ZamKeyUp : ZamKeyDown;
      event.detail = code;
      event.modifiers = s.modifiers;
      ZamAbstractView* target = display->getFocusView() ? display->getFocusView() : view;
      target = captureTarget(target, &blocked);
      // With Alt held, a view that has this character as its mnemonic takes the event over. The
      // flag is set before input, so the key counts as taken whatever that view does with it.
      if (!blocked && target && (s.modifiers & ZamAltMask)) {
        if (ZamAbstractView* mnemonic = ZamFindMnemonicView(target, code)) {
          target = mnemonic;
          event.acceleratorTaken = 1;
        }
      }
      if (!blocked && target) target->input(event);
      // An Alt key press taken by a mnemonic sets altConsumed and returns 0. Its release returns 0
      // too, even if no mnemonic is found any more, and clears the flag for the next key.
      bool consumed = event.acceleratorTaken || s.altConsumed;
      s.altConsumed = released ? false : consumed;
      if (consumed) return 0;
      return defaultProcessing(window, message, wParam, lParam);
    }
  }
  return 0;
}

void handleSetFocus(ZamAbstractView* view, WindowHandle window, ZamEvent& event) {
  ZamDisplay* display = view->getDisplay();
  WindowSystem& ws = windowSystem();
  if (view->keepsCapture()) ws.setCapture(window);
  ZamAbstractView* focus = display->getFocusView();
  // The view already has the keyboard as far as the display knows, so it gets no second focus
  // event.
  if (focus == view) return;
  // The focus moves within one top window: the view that was asked for gets it, and no remembered
  // mark is followed.
  if (focus && ZamGetTopWindow(focus->getSystemView()) == ZamGetTopWindow(window)) {
    display->setFocusView(view);
    event.type = ZamFocusIn;
    view->input(event);
    return;
  }
  // The focus comes from elsewhere, so it is passed to the view that was marked when this window
  // lost it. Setting it there brings a focus message to that window, so no event is sent here.
  ZamAbstractView* marked = ZamGetFocusView(view);
  if (marked && marked != view) {
    ws.setFocus(marked->getSystemView());
    return;
  }
  display->setFocusView(view);
  event.type = ZamFocusIn;
  view->input(event);
}

void handleKillFocus(ZamAbstractView* view, WindowHandle window, std::uintptr_t wParam, ZamEvent& event) {
  ZamDisplay* display = view->getDisplay();
  event.type = ZamFocusOut;
  view->input(event);
  WindowHandle next = WindowHandle(wParam);
  ZamAbstractView* nextView = ZamFindViewOfWindow(next);
  // The focus stays in this top window. The display's focus view is left as it is, because
  // handleSetFocus compares against it next.
  if (nextView && ZamGetTopWindow(next) == ZamGetTopWindow(window)) return;
  if (!display->isFocusBookkeepingSuspended()) {
    ZamAbstractView* topView = ZamFindViewOfWindow(ZamGetTopWindow(window));
    if (topView) {
      // The old mark goes before a new one is set, so that ZamGetFocusView later finds the view
      // that had the keyboard last.
      if (ZamAbstractView* marked = ZamGetFocusView(topView)) marked->setFocusMark(false);
    }
    if (nextView || next == 0) view->setFocusMark(true);
  }
  if (ZamFindViewOfWindow(window) == view) display->setFocusView(nullptr);
}

}  // namespace

// While the flag is set, kMsgNcActivate refuses to turn a window's frame inactive.
void ZamSetNoActivateFocus(bool flag) { state().noActivateFocus = flag; }

// Also forgets the recorded characters and the no-activate flag, and moves the last pointer
// position off the screen again.
void ZamResetWindowProcState() { state() = ProcState{}; }

// The word as the handlers have adjusted it, where ZamGetModifiers reads the keys and buttons
// anew.
std::uint16_t ZamCurrentModifiers() { return state().modifiers; }

std::uint16_t ZamGetModifiers() {
  std::uint16_t modifiers = 0;
  if (keyDown(kKeyLeftButton)) modifiers |= ZamLeftButtonMask;
  if (keyDown(kKeyMiddleButton)) modifiers |= ZamMiddleButtonMask;
  if (keyDown(kKeyRightButton)) modifiers |= ZamGetRightButtonCode();
  if (keyDown(kKeyShift)) modifiers |= ZamShiftMask;
  if (keyDown(kKeyControl)) modifiers |= ZamControlMask;
  if (keyDown(kKeyMenu) || keyDown(255)) modifiers |= ZamAltMask;
  return modifiers;
}

// Updates the shared modifiers first, then tries named keys, then Control combinations. Returns 0
// for an ordinary key, whose character message will report it. handleKey copies the modifiers
// after this call, so a Control combination is reported without the Control bit.
std::uint16_t ZamTranslateKey(int virtualKey, bool released) {
  ProcState& s = state();
  std::uint16_t modifier = ZamModifierOfKey(virtualKey);
  if (modifier) {
    if (released)
      s.modifiers &= std::uint16_t(~modifier);
    else
      s.modifiers |= modifier;
  }
  if (std::uint16_t code = ZamNamedKeyCode(virtualKey)) return code;
  bool control = (s.modifiers & ZamControlMask) || keyDown(kKeyControl);
  if (!control) return 0;
  std::uint16_t code = ZamControlKeyCode(virtualKey, keyDown(kKeyRightMenu));
  // The control key is spent on the character it made.
  if (code) s.modifiers &= std::uint16_t(~ZamControlMask);
  return code;
}

std::intptr_t ZamWindowProc(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  WindowSystem& ws = windowSystem();
  // Lives on the stack for the length of this call, and event.systemMessage points to it. Whoever
  // keeps the event longer must clear that pointer.
  Message system{window, message, wParam, lParam, ws.messageTime(), ws.messagePoint()};
  ZamEvent event;
  event.type = ZamEventBeingBuilt;
  event.time = ws.messageTime();
  event.screenX = ws.messagePoint().x;
  event.screenY = ws.messagePoint().y;
  Point local = ws.screenToClient(window, ws.messagePoint());
  event.x = local.x;
  event.y = local.y;
  event.window = window;
  event.systemMessage = &system;
  ZamAbstractView* view = ZamFindViewOfWindow(window);
  if (view == nullptr) return ws.defaultProcedure(window, message, wParam, lParam);
  void* filterArgument = nullptr;
  // A filter that returns true ends the message here, before the shared modifiers are touched.
  if (ZamMessageFilter filter = view->getMessageFilter(&filterArgument)) {
    std::intptr_t result = 0;
    if (filter(view, window, message, wParam, lParam, &result, filterArgument)) return result;
  }
  ProcState& s = state();
  // Read from the keys themselves, so a release that went to another program leaves no bit stuck.
  s.modifiers = ZamGetModifiers();
  ZamView* asView = view->asView();
  std::uint32_t style = asView ? asView->getStyleFlags() : 0;
  bool noActivateTop = view->isTopView() && (style & ZamViewNoActivate);
  bool blocked = false;
  switch (message) {
    case kMsgDestroy:
      // Only the end of the view's own system window ends the view; another window registered for
      // it is just acknowledged.
      if (view->getSystemView() == window) {
        // Both are read before the delete, as they are needed after it. The earlier procedure is
        // put back first, so later messages of this window go directly to it.
        plat::WindowProcedure previous = view->getPreviousProcedure();
        bool forwards = view->forwardsToPrevious();
        if (previous) ws.setProcedure(window, previous);
        view->windowDestroyed();
        // The window owns its view, so a view that has a window must come from new and must not be
        // deleted again by its creator.
        delete view;
        if (previous && forwards) return previous(window, message, wParam, lParam);
      }
      return 0;
    case kMsgMove: {
      Point origin = ws.clientToScreen(window, {0, 0});
      // A child's position is counted in its parent's client area: a child at (310, 220) on the
      // screen, in a parent at (300, 200), is at (10, 20).
      if (ws.parent(window) && !view->isTopView()) origin = ws.screenToClient(ws.parent(window), origin);
      view->setPosition(origin.x, origin.y);
      ZamPoint at = view->position();
      view->resizeNotify(ZamRect{at.x, at.y, view->width(), view->height()});
      break;
    }
    case kMsgSize:
      // A minimized top window keeps its size in the view, so the layout is still there when it
      // comes back.
      if (view->isTopView() && wParam == kSizeMinimized) break;
      view->sizeChanged(std::uint32_t(lParam));
      break;
    case kMsgActivate:
      if ((wParam & 0xFFFF) == kInactive) {
        ZamAbstractView* next = ZamFindViewOfWindow(WindowHandle(lParam));
        // The window coming up does not take activation, so this one is not treated as having lost
        // it.
        if (next && next->isNoActivate()) return 0;
        break;
      }
      s.modifiers = ZamGetModifiers();
      // lParam names the window that was active before, which gets the activation back.
      if (noActivateTop) ws.setActiveWindow(WindowHandle(lParam));
      if (ZamAbstractView* modal = view->getDisplay()->getFirstModalView()) {
        // While a view in modal state 2 is open, activating a different window brings up the modal
        // one instead.
        if (modal != view && modal->asView() && modal->asView()->getModalState() == 2)
          ws.setActiveWindow(modal->getSystemView());
      }
      return 0;
    case kMsgSetFocus:
      handleSetFocus(view, window, event);
      return 0;
    case kMsgKillFocus:
      handleKillFocus(view, window, wParam, event);
      return 0;
    case kMsgPaint: {
      if (ws.isIconic(window)) break;
      if (ws.isVisible(window) && asView) asView->setVisibleFlag(true);
      PaintInfo paint = ws.beginPaint(window);
      if (paint.paint.isEmpty()) {
        // The paint must be ended even when there is nothing to draw.
        ws.endPaint(window);
        return 0;
      }
      event.type = ZamExpose;
      event.detail = 0;
      event.x = paint.paint.left;
      event.y = paint.paint.top;
      event.width = paint.paint.right - paint.paint.left;
      event.height = paint.paint.bottom - paint.paint.top;
      // Ended before the view draws, since the event already holds the box: left 10 and right 60
      // became x 10 and width 50.
      ws.endPaint(window);
      view->expose(event);
      return 0;
    }
    case kMsgClose:
      if (view->isTopView()) {
        view->close();
        return 0;
      }
      break;
    case kMsgEraseBackground:
      if (ws.isIconic(window)) break;
      // 0 reports the background as not erased, and 1 below reports that it was.
      if (view->getBackground() == nullptr && view->getBackgroundBitmap() == nullptr) return 0;
      // Only the boxes being painted, when the window system names them.
      if (lParam != 0) {
        for (const plat::Box& box : *reinterpret_cast<const std::vector<plat::Box>*>(lParam))
          view->eraseArea(
              ZamRect{box.left, box.top, std::uint32_t(box.right - box.left), std::uint32_t(box.bottom - box.top)});
        return 1;
      }
      view->eraseBackground();
      return 1;
    case kMsgShowWindow:
      if (asView) asView->setVisibleFlag(wParam != 0);
      break;
    case kMsgActivateApp:
      if ((wParam & 0xFFFF) == 0) {
        if (s.pointerWindow == window) {
          ZamEvent leave = event;
          leave.type = ZamLeaveWindow;
          view->input(leave);
          s.altConsumed = false;
        }
        if (noActivateTop && ws.isVisible(window)) {
          // The window was never active and so gets no sign of losing activation. A key press and
          // release tell the view, and if it is still showing afterwards it is hidden.
          ZamEvent key = event;
          key.type = ZamKeyDown;
          key.detail = ZamKeyAppDeactivated;
          key.modifiers = 0;
          view->input(key);
          key.type = ZamKeyUp;
          view->input(key);
          if (ws.isVisible(window)) view->hide();
        }
      }
      break;
    case kMsgSetCursor:
      if ((lParam >> 16) != 0 && (lParam & 0xFFFF) == kHitClient) {
        ws.setCursor(std::uintptr_t(view->getCursor()));
        return 1;
      }
      break;
    case kMsgMouseActivate:
      if (noActivateTop) return kMouseNoActivate;
      if (ZamAbstractView* modal = view->getDisplay()->getFirstModalView()) {
        // A press outside the modal view brings that view up and does not activate the pressed
        // window.
        if (modal != view && modal->asView() && modal->asView()->getModalState() == 2) {
          ws.setActiveWindow(modal->getSystemView());
          return kMouseNoActivate;
        }
      }
      break;
    case kMsgGetMinMaxInfo: {
      if (!view->isTopView() || !asView || lParam == 0) break;
      int frameX = 0;
      int frameY = 0;
      // Views give their minimum as client size, so the frame is added: a minimum of 200 with
      // sizing borders of 4 gives 208. Fixed-size windows have the thinner border, and other
      // popups add nothing.
      if (!(style & (ZamViewPopup | ZamViewFixedSize))) {
        frameX = 2 * ws.systemMetric(kMetricFrameWidth);
        frameY = ws.systemMetric(kMetricCaptionHeight) + 2 * ws.systemMetric(kMetricFrameHeight);
      } else if (style & ZamViewFixedSize) {
        frameX = 2 * ws.systemMetric(kMetricBorderWidth);
        frameY = ws.systemMetric(kMetricCaptionHeight) + 2 * ws.systemMetric(kMetricBorderHeight);
      }
      auto* limits = reinterpret_cast<MinMaxInfo*>(lParam);
      limits->minTrackSize = Point{int(asView->getMinimumWidth()) + frameX, int(asView->getMinimumHeight()) + frameY};
      // The maximum may not fall below the minimum: 150 against a minimum of 208 becomes 208.
      limits->maxTrackSize = Point{std::max(int(asView->getMaximumWidth()), limits->minTrackSize.x),
                                   std::max(int(asView->getMaximumHeight()), limits->minTrackSize.y)};
      limits->maximizedSize = limits->maxTrackSize;
      return 0;
    }
    case kMsgWindowPosChanging:
    case kMsgWindowPosChanged:
      // Changed in place, so that default processing sees the added flag.
      if (noActivateTop && lParam) reinterpret_cast<WindowPos*>(lParam)->flags |= kPosNoActivate;
      break;
    case kMsgNcActivate:
      if (s.noActivateFocus && wParam == 0) return 0;
      break;
    case kMsgGetDialogCode:
      return 4;
    case kMsgNcMouseMove:
      // The frame counts as part of the window, so moving from it into the client area sends no
      // enter or leave event.
      if (Point{event.screenX, event.screenY}.x != s.lastPointer.x || event.screenY != s.lastPointer.y)
        trackPointer(view, window, event);
      break;
    case kMsgKeyDown:
    case kMsgKeyUp:
    case kMsgChar:
    case kMsgSysKeyDown:
    case kMsgSysKeyUp:
    case kMsgSysChar:
      return handleKey(view, window, message, wParam, lParam, event);
    case kMsgImeStartComposition:
    case kMsgImeComposition: {
      if (message == kMsgImeComposition && !(lParam & 0x800)) break;
      event.type = ZamKeyDown;
      event.detail = message == kMsgImeStartComposition ? ZamKeyImeStart : ZamKeyImeResult;
      event.modifiers = s.modifiers;
      ZamAbstractView* target = view->getDisplay()->getFocusView() ? view->getDisplay()->getFocusView() : view;
      target = captureTarget(target, &blocked);
      // The view hears of the composition, but the message still goes on to default processing,
      // which carries the input method.
      if (!blocked && target) target->input(event);
      break;
    }
    case kMsgCommand:
      // A top view fitted around its first child passes commands to that child and returns its
      // answer.
      if (view->isTopView() && asView && asView->fitsFirstChild() && !view->getChildren().empty())
        return ws.sendMessage(view->getChildren().front()->getSystemView(), message, wParam, lParam);
      break;
    case kMsgMouseMove: {
      // The system can send move messages when the pointer has not moved; views do not get to see
      // those.
      if (event.screenX == s.lastPointer.x && event.screenY == s.lastPointer.y) return 0;
      trackPointer(view, window, event);
      // The leave and enter events just sent may have destroyed the view.
      if (ZamFindViewOfWindow(window) != view) return 0;
      event.detail = std::uint16_t(s.modifiers & ZamHeldButtonsMask);
      // With a button held the movement is a drag and detail holds the buttons; otherwise detail
      // is 0.
      event.type = event.detail ? ZamButtonDragged : ZamPointerMoved;
      event.modifiers = s.modifiers;
      ZamAbstractView* target = captureTarget(view, &blocked);
      if (!blocked && target) target->input(event);
      return 0;
    }
    case kMsgLeftButtonDown:
    case kMsgRightButtonDown:
    case kMsgMiddleButtonDown:
      // A press in a document of a frame makes it the active document.
      ZamMdiActivateOnPress(window);
      // Activating the document can run handlers that destroy the view of this window.
      if (ZamFindViewOfWindow(window) != view) return 0;
      return handleMouse(view, window, message, event);
    case kMsgLeftButtonUp:
    case kMsgLeftButtonDoubleClick:
    case kMsgRightButtonUp:
    case kMsgRightButtonDoubleClick:
    case kMsgMiddleButtonUp:
    case kMsgMiddleButtonDoubleClick:
      return handleMouse(view, window, message, event);
    case ZamMsgMdiActivate:
      if (WindowHandle(lParam) == window) s.modifiers = ZamGetModifiers();
      break;
    case kMsgImeChar:
      // Default processing would make ordinary characters of it, while the composed text is
      // announced by ZamKeyImeResult.
      return 0;
    default:
      break;
  }
  return defaultProcessing(window, message, wParam, lParam);
}
