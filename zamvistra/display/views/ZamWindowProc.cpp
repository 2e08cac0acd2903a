/*
 * Turns the messages of the program's windows into ZamEvent records and hands them to the views
 * behind those windows. ZamWindowProc finds the view, lets its message filter answer first,
 * refreshes the modifier state and calls the handler that kRoutes names for the message. A handler
 * returns the message's result, or none to pass the message on to defaultProcessing. The handlers
 * share one ProcState, which carries modifiers, pointer and key history from message to message. A
 * view's input may destroy the view, so several handlers look the window up again before they go
 * on.
 */
#include "zamvistra/display/views/ZamWindowProc.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/internal/ZamKeyTranslation.h"
#include "zamvistra/display/internal/ZamMdiClient.h"
#include "zamvistra/display/views/ZamView.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// Program-wide state of the procedure.
struct ProcState {
  // Held keys and buttons. ZamWindowProc reloads it from the key states before each handler runs,
  // and the handler then adjusts it for the message at hand.
  std::uint16_t modifiers = 0;
  // Chooses the slot of characters that the next character is stored in. onKey sets it to the key
  // pressed, and onChar then moves it on to the character itself.
  int lastVirtualKey = 0;
  // The character each key made last, indexed by the low eight bits of the key, so that a release
  // can be reported with the same character as its press.
  std::array<std::uint16_t, 256> characters{};
  // Set when a view took a system character. Until a release, a change of pointer window or a
  // deactivation clears it, further system characters are kept from the default processing too.
  bool altConsumed = false;
  // The window whose view was last sent ZamEnterWindow, and so the one owed a ZamLeaveWindow; 0
  // when there is none.
  plat::WindowHandle pointerWindow = 0;
  // Starts far off any real position, so that the first move is not mistaken for a repeated one.
  plat::Point lastPointer{-100000, -100000};
  // While set, onNcActivate answers a deactivation itself.
  bool noActivateFocus = false;
};

ProcState& state() {
  static ProcState s;
  return s;
}

// The key state is negative when its top bit is set, which means that the key is down.
bool keyDown(int key) { return plat::windowSystem().keyState(key) < 0; }

// Tries the procedure that the view replaced, then the one for a document of a frame, then the
// frame's own, and last the window system's. The first that applies gives the result.
std::intptr_t defaultProcessing(plat::WindowHandle window, unsigned message, std::uintptr_t wParam,
                                std::intptr_t lParam) {
  // Looked up afresh, not taken from the caller, because a handler that ran before may have
  // destroyed the view.
  ZamAbstractView* view = ZamFindViewOfWindow(window);
  if (view && view->getPreviousProcedure() && view->forwardsToPrevious())
    return view->getPreviousProcedure()(window, message, wParam, lParam);
  // The document and frame procedures are for the view's own system window; another window that
  // maps to the same view goes to the plain default.
  if (view && view->getSystemView() == window) {
    ZamView* asView = view->asView();
    if (asView && (asView->getStyleFlags() & ZamViewMdiChild))
      return ZamDefMdiChildProc(window, message, wParam, lParam);
    if (view->getMdiClient() != 0) return ZamDefFrameProc(window, view->getMdiClient(), message, wParam, lParam);
  }
  return plat::windowSystem().defaultProcedure(window, message, wParam, lParam);
}

// The view of the window holding the capture when it is shown and not
// iconic; the given target otherwise. None when the capture window has no view.
ZamAbstractView* captureTarget(ZamAbstractView* target, bool* blocked) {
  plat::WindowSystem& ws = plat::windowSystem();
  *blocked = false;
  plat::WindowHandle capture = ws.capture();
  if (capture && ws.isVisible(capture) && !ws.isIconic(capture)) {
    ZamAbstractView* view = ZamFindViewOfWindow(capture);
    // A null result alone could also mean that the caller had no target, so the flag says that a
    // foreign window holds the capture and the event must be dropped.
    if (view == nullptr) *blocked = true;
    return view;
  }
  return target;
}

// The right button has one code that serves both as its number, in buttonOf, and as its bit in the
// modifiers, here.
std::uint16_t buttonBit(int button) {
  return button == ZamLeftButton     ? ZamLeftButtonMask
         : button == ZamMiddleButton ? ZamMiddleButtonMask
                                     : ZamGetRightButtonCode();
}

int buttonOf(unsigned message) {
  switch (message) {
    case plat::kMsgLeftButtonDown:
    case plat::kMsgLeftButtonUp:
    case plat::kMsgLeftButtonDoubleClick:
      return ZamLeftButton;
    case plat::kMsgMiddleButtonDown:
    case plat::kMsgMiddleButtonUp:
    case plat::kMsgMiddleButtonDoubleClick:
      return ZamMiddleButton;
    default:
      return ZamGetRightButtonCode();
  }
}

// Tells whether a press adds to a run of clicks that has already reached a double click. A plain
// press before it never counts, so the third press is the first that can continue a series.
bool continuesSeries(ZamDisplay* display, const ZamEvent& event) {
  ZamEvent* saved = display->getLastButtonEvent();
  if (saved == nullptr) return false;
  if (saved->type != ZamDoubleClick && saved->type != ZamMultiClick) return false;
  // Cut to 16 bits so that the difference survives a wrap of the clock: a click saved at 65500 and
  // a press at 65636 give 136.
  std::uint16_t elapsed = std::uint16_t(event.time - saved->time);
  // The pointer may stray by at most 3 in each direction. The modifiers can be compared directly
  // because handleMouse leaves the pressed button's own bit out of both records.
  return saved->detail == event.detail && elapsed < ZamGetDoubleClickTime() && saved->window == event.window &&
         std::abs(saved->screenX - event.screenX) < 4 && std::abs(saved->screenY - event.screenY) < 4 &&
         saved->modifiers == event.modifiers;
}

void saveButtonEvent(ZamDisplay* display, const ZamEvent& event) {
  if (ZamEvent* saved = display->getLastButtonEvent()) {
    *saved = event;
    // The message lives on the stack of the ZamWindowProc call that made the event, so the saved
    // copy must not keep a pointer to it.
    saved->systemMessage = nullptr;
  }
}

// Sends the leave and enter events when the pointer has come to another window. The position is
// recorded even when the window is the same, since onMouseMove compares against it.
void trackPointer(ZamAbstractView* view, plat::WindowHandle window, const ZamEvent& event) {
  ProcState& s = state();
  plat::Point screen{event.screenX, event.screenY};
  s.lastPointer = screen;
  if (s.pointerWindow == window) return;
  // Found through its window, not through a stored view pointer, so a view destroyed in the
  // meantime simply gets no leave event.
  if (ZamAbstractView* old = ZamFindViewOfWindow(s.pointerWindow)) {
    ZamEvent leave = event;
    leave.type = ZamLeaveWindow;
    // The event's position is relative to the new window; the old view needs it in its own
    // coordinates.
    plat::Point local = plat::windowSystem().screenToClient(s.pointerWindow, screen);
    leave.x = local.x;
    leave.y = local.y;
    leave.window = s.pointerWindow;
    old->input(leave);
  }
  // Cleared before the enter event, so if the new view turns out to be gone no window is recorded
  // and a later move starts from none.
  s.pointerWindow = 0;
  s.altConsumed = false;
  // The old view's leave handler may have destroyed this one, so the window is looked up before
  // the view is used.
  if (view && ZamFindViewOfWindow(window) == view) {
    ZamEvent enter = event;
    enter.type = ZamEnterWindow;
    view->input(enter);
    s.pointerWindow = window;
  }
}

// Handles presses, double clicks and releases of the three buttons. Presses go to the view of the
// window itself; a release goes to the view holding the capture, if another has it by then.
std::intptr_t handleMouse(ZamAbstractView* view, plat::WindowHandle window, unsigned message, ZamEvent& event) {
  ProcState& s = state();
  ZamDisplay* display = view->getDisplay();
  plat::WindowSystem& ws = plat::windowSystem();
  int button = buttonOf(message);
  std::uint16_t bit = buttonBit(button);
  bool down = message == plat::kMsgLeftButtonDown || message == plat::kMsgMiddleButtonDown ||
              message == plat::kMsgRightButtonDown;
  bool dbl = message == plat::kMsgLeftButtonDoubleClick || message == plat::kMsgMiddleButtonDoubleClick ||
             message == plat::kMsgRightButtonDoubleClick;
  event.detail = std::uint16_t(button);
  if (down || dbl) {
    if (dbl) ws.setFocus(window);
    event.type = dbl ? ZamDoubleClick : ZamButtonDown;
    // A plain press counts 0 and a double click 2. When the third press continues the series, the
    // saved 2 becomes 3, the fourth makes 4, and so on.
    event.clickCount = dbl ? 2 : 0;
    // The event shows what was held before this press, without the button itself; the shared state
    // gains the button on the next line.
    event.modifiers = std::uint16_t(s.modifiers & ~bit);
    s.modifiers |= bit;
    if (continuesSeries(display, event)) {
      event.type = ZamMultiClick;
      event.clickCount = display->getLastButtonEvent()->clickCount + 1;
    } else if (down) {
      view->setFocus(event);
    }
    // With the capture the window also gets the release when the pointer has left it by then.
    if (down) ws.setCapture(window);
    // Moving the keyboard or the capture may have destroyed the view, in which case the press is
    // neither delivered nor saved.
    if (ZamFindViewOfWindow(window) != view) return 0;
    view->input(event);
    saveButtonEvent(display, event);
    return 0;
  }
  event.type = ZamButtonUp;
  s.modifiers &= std::uint16_t(~bit);
  event.modifiers = s.modifiers;
  // The capture is given up when the last button is released, not before: with left and right
  // held, releasing the left one keeps it. A view that keeps its capture, such as an open menu, is
  // left alone.
  if (!view->keepsCapture() && ws.capture() == window &&
      !(s.modifiers & (ZamLeftButtonMask | ZamMiddleButtonMask | ZamGetRightButtonCode())))
    ws.releaseCapture();
  bool blocked = false;
  // Asked after the capture was released, so an ordinary release reaches this view and not a stale
  // holder.
  ZamAbstractView* target = captureTarget(view, &blocked);
  if (!blocked && target) target->input(event);
  return 0;
}

// A key the view with the keyboard left (a chart's cursor takes none) is still its
// window's: the top-level view takes it when it binds it (its menu bar's keys), as
// it does when it has the keyboard itself. The view that had it may be gone.
void offerToTopView(const ZamAbstractView* had, plat::WindowHandle window, ZamEvent& event) {
  ZamAbstractView* top = ZamFindViewOfWindow(ZamGetTopWindow(window));
  // The earlier view is compared by address and never read, since its input may have deleted it. A
  // top view that already had the key does not get it twice.
  if (top == nullptr || top == had || !top->takesAccelerator(event)) return;
  top->input(event);
}

// Whether a key typed in a window goes to another top-level window that holds the capture,
// an open drop-down list or menu: what that window leaves is no key of the window below
// (a letter that no row of the list begins with must not press the button it underlines).
bool keysCapturedAway(const ZamAbstractView* target, plat::WindowHandle window) {
  const plat::WindowSystem& ws = plat::windowSystem();
  // Callers must ask this before they deliver the key, as the target may be gone afterwards.
  return target != nullptr && ws.root(target->getSystemView()) != ws.root(window);
}

void handleSetFocus(ZamAbstractView* view, plat::WindowHandle window, ZamEvent& event) {
  ZamDisplay* display = view->getDisplay();
  plat::WindowSystem& ws = plat::windowSystem();
  // A view that keeps the capture takes it again with the keyboard.
  if (view->keepsCapture()) ws.setCapture(window);
  ZamAbstractView* focus = display->getFocusView();
  // The display already knows this view as its focus view, so no second ZamFocusIn is sent.
  if (focus == view) return;
  // The keyboard moves between views of one top window, so the user chose this view and no mark is
  // consulted.
  if (focus && ZamGetTopWindow(focus->getSystemView()) == ZamGetTopWindow(window)) {
    display->setFocusView(view);
    event.type = ZamFocusIn;
    view->input(event);
    return;
  }
  // The keyboard comes from elsewhere. If a different view is marked as the place to return to, it
  // gets the keyboard instead, and recording it is left to the focus message that it then
  // receives.
  ZamAbstractView* marked = ZamGetFocusView(view);
  if (marked && marked != view) {
    ws.setFocus(marked->getSystemView());
    return;
  }
  display->setFocusView(view);
  event.type = ZamFocusIn;
  view->input(event);
}

void handleKillFocus(ZamAbstractView* view, plat::WindowHandle window, std::uintptr_t wParam, ZamEvent& event) {
  ZamDisplay* display = view->getDisplay();
  event.type = ZamFocusOut;
  view->input(event);
  plat::WindowHandle next = plat::WindowHandle(wParam);
  ZamAbstractView* nextView = ZamFindViewOfWindow(next);
  // The keyboard stays within the top window. The display's focus view is left as it is, which is
  // how handleSetFocus recognises such a move.
  if (nextView && ZamGetTopWindow(next) == ZamGetTopWindow(window)) return;
  if (!display->isFocusBookkeepingSuspended()) {
    ZamAbstractView* topView = ZamFindViewOfWindow(ZamGetTopWindow(window));
    if (topView) {
      // The old mark goes before a new one is set, so that a top window does not end up with two
      // views to return to.
      if (ZamAbstractView* marked = ZamGetFocusView(topView)) marked->setFocusMark(false);
    }
    // The view is marked when the keyboard goes to another view's window or to no window at all; a
    // window without a view sets no mark.
    if (nextView || next == 0) view->setFocusMark(true);
  }
  // With no focus view recorded, the next return to this top window takes the path through the
  // mark in handleSetFocus.
  if (ZamFindViewOfWindow(window) == view) display->setFocusView(nullptr);
}

// One window message as the handlers see it.
struct Call {
  ZamAbstractView* view;
  plat::WindowHandle window;
  unsigned message;
  std::uintptr_t wParam;
  std::intptr_t lParam;
  // Shared with the caller and filled in by the handler. A key event goes on to the top view in
  // the same record, so acceleratorTaken set by the first view is still there.
  ZamEvent& event;
  ZamView* asView;  // the view as a window view, when it is one
  // The style flags, 0 when the view is not a window view.
  std::uint32_t style;
  bool noActivateTop;  // a top view that never takes the activation
};

// A handler's answer: the message's result, or none when the default
// processing is to give it.
using Result = std::optional<std::intptr_t>;
constexpr Result kDefault = std::nullopt;

// The display's newest modal view when it is another view held system-modal.
ZamAbstractView* otherSystemModal(ZamAbstractView* view) {
  ZamAbstractView* modal = view->getDisplay()->getFirstModalView();
  if (modal == nullptr || modal == view || modal->asView() == nullptr) return nullptr;
  // State 2 is what showModal sets for a system-modal view. An ordinary modal view has 1 and holds
  // back nothing here.
  return modal->asView()->getModalState() == 2 ? modal : nullptr;
}

// Characters that the key-down translation already gave as key events.
bool madeByKeyDown(std::uint16_t character) {
  return character == 8 || character == 9 || character == 10 || character == 12 || character == 13 || character == 27;
}

// The key code of a system character that names a key (0 for the others).
std::uint16_t systemCharacterKey(std::uint16_t character) {
  switch (character) {
    case 8:
      return ZamKeyBackSpace;
    case 9:
      return ZamKeyTab;
    case 12:
      return ZamKeyClear;
    case 13:
      return ZamKeyReturn;
    case 27:
      return ZamKeyEscape;
    default:
      return 0;
  }
}

// Bit 31 of a key message's lParam is set when the key is being released.
bool releasedBit(std::intptr_t lParam) { return (lParam & (std::intptr_t(1) << 31)) != 0; }

// The view that a character goes to: the display's focus view, else the
// view of the window, then the capture's.
ZamAbstractView* characterTarget(ZamAbstractView* view, bool* blocked) {
  ZamAbstractView* focus = view->getDisplay()->getFocusView();
  return captureTarget(focus ? focus : view, blocked);
}

// Reports keys that have a code of their own as key events. A key without one is left to the
// character message that follows its press, and on release its character is looked up in the
// shared state.
Result onKey(const Call& c) {
  ProcState& s = state();
  bool system = c.message == plat::kMsgSysKeyDown || c.message == plat::kMsgSysKeyUp;
  bool released = system ? releasedBit(c.lParam) : c.message == plat::kMsgKeyUp;
  // This also updates the shared modifiers, so it must run before they are copied into the event.
  std::uint16_t code = ZamTranslateKey(int(c.wParam), released);
  if (code == 0) {
    if (!released) {
      s.lastVirtualKey = int(c.wParam);
      return system ? kDefault : Result(0);
    }
    // Example: pressing key 65 sets lastVirtualKey to 65, and onChar stores the character 97 in
    // slot 65. The release then sends a character message with 97, and as lParam goes along
    // unchanged, onChar sees the release bit and reports ZamKeyUp.
    return plat::windowSystem().sendMessage(c.window, system ? plat::kMsgSysChar : plat::kMsgChar,
                                            s.characters[c.wParam & 255], c.lParam);
  }
  // The character a translated key makes (Escape's, Return's) is recorded against
  // this key, never against the letter pressed before, whose release would bring it back.
  if (!released) s.lastVirtualKey = int(c.wParam);
  c.event.type = released ? ZamKeyUp : ZamKeyDown;
  c.event.detail = code;
  c.event.modifiers = s.modifiers;
  bool blocked = false;
  ZamAbstractView* target = captureTarget(c.view, &blocked);
  if (!blocked && target) {
    // Worked out before the input call, because the target may no longer exist after it.
    const bool capturedAway = keysCapturedAway(target, c.window);
    target->input(c.event);
    if (target == c.view && released && code == ZamKeyAlt) s.altConsumed = false;
    if (!c.event.acceleratorTaken && !capturedAway) offerToTopView(target, c.window, c.event);
  }
  // A system key goes on to the default processing even when a view has received it.
  return system ? kDefault : Result(0);
}

Result onChar(const Call& c) {
  ProcState& s = state();
  std::uint16_t character = std::uint16_t(c.wParam);
  // Stored before the early return below, against the key that onKey noted last.
  s.characters[s.lastVirtualKey & 255] = character;
  if (madeByKeyDown(character)) return 0;
  // A further character that comes without a key press of its own now lands in another slot and
  // leaves the key's entry alone.
  s.lastVirtualKey = character;
  // The character already includes what the modifiers did, so they are removed from the event.
  // Control with Alt is how a keyboard's AltGr arrives: above 0x20 both are dropped, so the typed
  // sign is not taken for an Alt key. Without Control, Shift is dropped.
  if (s.modifiers & ZamControlMask) {
    if (character > 0x20) s.modifiers &= std::uint16_t(~ZamAltMask);
    s.modifiers &= std::uint16_t(~ZamControlMask);
  } else {
    s.modifiers &= std::uint16_t(~(ZamShiftMask | ZamControlMask));
  }
  c.event.type = releasedBit(c.lParam) ? ZamKeyUp : ZamKeyDown;
  c.event.detail = character;
  c.event.modifiers = s.modifiers;
  bool blocked = false;
  ZamAbstractView* target = characterTarget(c.view, &blocked);
  if (!blocked && target) {
    const bool capturedAway = keysCapturedAway(target, c.window);
    target->input(c.event);
    if (!c.event.acceleratorTaken && !capturedAway) offerToTopView(target, c.window, c.event);
  }
  return 0;
}

Result onSysChar(const Call& c) {
  ProcState& s = state();
  std::uint16_t character = std::uint16_t(c.wParam);
  std::uint16_t code = systemCharacterKey(character);
  // A character that names no key stands for itself and loses Shift and Control, whereas Tab or
  // Return keep them, so that Shift with Tab stays distinguishable.
  if (code == 0) {
    code = character;
    s.modifiers &= std::uint16_t(~(ZamShiftMask | ZamControlMask));
  }
  bool released = releasedBit(c.lParam);
  c.event.type = released ? ZamKeyUp : ZamKeyDown;
  c.event.detail = code;
  c.event.modifiers = s.modifiers;
  bool blocked = false;
  ZamAbstractView* target = characterTarget(c.view, &blocked);
  // With Alt held, a view that owns the letter takes the place of the target. The event is marked
  // as taken before delivery, so it is not offered to the top view as well.
  if (!blocked && target && (s.modifiers & ZamAltMask)) {
    if (ZamAbstractView* mnemonic = ZamFindMnemonicView(target, code)) {
      target = mnemonic;
      c.event.acceleratorTaken = 1;
    }
  }
  if (!blocked && target) {
    target->input(c.event);
    // Alt and a letter that a panel inside the window leaves is the window's: its
    // buttons' underlined letters, as when it has the keyboard itself.
    if (!c.event.acceleratorTaken && (s.modifiers & ZamAltMask)) offerToTopView(target, c.window, c.event);
  }
  bool consumed = c.event.acceleratorTaken || s.altConsumed;
  // A taken press stays in force for the characters after it until a release clears it. The
  // release itself still returns 0, as consumed was computed first.
  s.altConsumed = released ? false : consumed;
  return consumed ? Result(0) : kDefault;
}

Result onIme(const Call& c) {
  // A composition message without the 0x800 bit gives no event and goes straight to the default
  // processing.
  if (c.message == plat::kMsgImeComposition && !(c.lParam & 0x800)) return kDefault;
  c.event.type = ZamKeyDown;
  c.event.detail = c.message == plat::kMsgImeStartComposition ? ZamKeyImeStart : ZamKeyImeResult;
  c.event.modifiers = state().modifiers;
  bool blocked = false;
  ZamAbstractView* target = characterTarget(c.view, &blocked);
  if (!blocked && target) target->input(c.event);
  // The default processing follows in every case, so that the input method can carry on with its
  // own work.
  return kDefault;
}

// Swallowed, so the default processing does not act on it.
Result onImeChar(const Call&) { return 0; }

Result onSetFocus(const Call& c) {
  handleSetFocus(c.view, c.window, c.event);
  return 0;
}

Result onKillFocus(const Call& c) {
  handleKillFocus(c.view, c.window, c.wParam, c.event);
  return 0;
}

Result onMouseMove(const Call& c) {
  ProcState& s = state();
  // A move message can arrive although the pointer has not moved; it would otherwise produce a
  // false move or drag event.
  if (c.event.screenX == s.lastPointer.x && c.event.screenY == s.lastPointer.y) return 0;
  trackPointer(c.view, c.window, c.event);
  // The enter and leave events may have destroyed the view.
  if (ZamFindViewOfWindow(c.window) != c.view) return 0;
  // The detail holds the buttons that are down, so a value other than 0 makes the move a drag.
  c.event.detail = std::uint16_t(s.modifiers & ZamHeldButtonsMask);
  c.event.type = c.event.detail ? ZamButtonDragged : ZamPointerMoved;
  c.event.modifiers = s.modifiers;
  bool blocked = false;
  // Enter and leave follow the window under the pointer, while the move itself goes to the view
  // that has the capture.
  ZamAbstractView* target = captureTarget(c.view, &blocked);
  if (!blocked && target) target->input(c.event);
  return 0;
}

Result onNcMouseMove(const Call& c) {
  const ProcState& s = state();
  // Over the frame the view gets no move event, but it still learns that the pointer came or went.
  if (c.event.screenX != s.lastPointer.x || c.event.screenY != s.lastPointer.y) trackPointer(c.view, c.window, c.event);
  return kDefault;
}

Result onButtonPress(const Call& c) {
  // A press in a document of a frame makes it the active document.
  ZamMdiActivateOnPress(c.window);
  // Activating the document may run other views' code, so the view is checked again before the
  // press is handled.
  if (ZamFindViewOfWindow(c.window) != c.view) return 0;
  return handleMouse(c.view, c.window, c.message, c.event);
}

Result onButton(const Call& c) { return handleMouse(c.view, c.window, c.message, c.event); }

// The wheel goes to the view under the pointer, where it turned (the window system
// sends it to that window), the turn in the detail.
Result onMouseWheel(const Call& c) {
  if (ZamFindViewOfWindow(c.window) != c.view) return 0;
  c.event.type = ZamWheelTurned;
  // The upper half of wParam is a signed turn kept as unsigned bits: 0xFF880000 gives 0xFF88,
  // which reads as -120 in 16 signed bits.
  c.event.detail = std::uint16_t(c.wParam >> 16);
  c.event.modifiers = state().modifiers;
  c.view->input(c.event);
  return 0;
}

Result onDestroy(const Call& c) {
  if (c.view->getSystemView() != c.window) return 0;
  // Both are read now because the view is deleted before they are used.
  plat::WindowProcedure previous = c.view->getPreviousProcedure();
  bool forwards = c.view->forwardsToPrevious();
  // Messages that come to the window after this one go directly to its earlier procedure.
  if (previous) plat::windowSystem().setProcedure(c.window, previous);
  c.view->windowDestroyed();
  // The window's end is also the view's end: callers further up the stack must look the window up
  // again before using the view.
  delete c.view;
  if (previous && forwards) return previous(c.window, c.message, c.wParam, c.lParam);
  return 0;
}

Result onMove(const Call& c) {
  plat::WindowSystem& ws = plat::windowSystem();
  plat::Point origin = ws.clientToScreen(c.window, {0, 0});
  // A top view's position is kept in screen coordinates, a child's relative to the client area of
  // its parent.
  if (ws.parent(c.window) && !c.view->isTopView()) origin = ws.screenToClient(ws.parent(c.window), origin);
  c.view->setPosition(origin.x, origin.y);
  ZamPoint at = c.view->position();
  c.view->resizeNotify(ZamRect{at.x, at.y, c.view->width(), c.view->height()});
  return kDefault;
}

Result onSize(const Call& c) {
  // A minimised top view keeps the size it had, so that it is not laid out for an icon.
  if (!c.view->isTopView() || c.wParam != plat::kSizeMinimized) c.view->sizeChanged(std::uint32_t(c.lParam));
  return kDefault;
}

Result onActivate(const Call& c) {
  plat::WindowSystem& ws = plat::windowSystem();
  // The lower half of wParam tells whether the window gains or loses the activation, and lParam
  // names the other window concerned.
  if ((c.wParam & 0xFFFF) == plat::kInactive) {
    ZamAbstractView* next = ZamFindViewOfWindow(plat::WindowHandle(c.lParam));
    // The activation goes to a view that is not meant to have it, so this window skips the default
    // processing of its loss.
    if (next && next->isNoActivate()) return 0;
    return kDefault;
  }
  state().modifiers = ZamGetModifiers();
  // A window that must not be active hands the activation back to the one it came from.
  if (c.noActivateTop) ws.setActiveWindow(plat::WindowHandle(c.lParam));
  // Comes last, so that a system-modal view wins over the window just reactivated.
  if (ZamAbstractView* modal = otherSystemModal(c.view)) ws.setActiveWindow(modal->getSystemView());
  return 0;
}

Result onMouseActivate(const Call& c) {
  if (c.noActivateTop) return plat::kMouseNoActivate;
  // A press on a window held back by a system-modal view brings that view forward instead.
  ZamAbstractView* modal = otherSystemModal(c.view);
  if (modal == nullptr) return kDefault;
  plat::windowSystem().setActiveWindow(modal->getSystemView());
  return plat::kMouseNoActivate;
}

Result onActivateApp(const Call& c) {
  if ((c.wParam & 0xFFFF) != 0) return kDefault;
  plat::WindowSystem& ws = plat::windowSystem();
  ProcState& s = state();
  if (s.pointerWindow == c.window) {
    ZamEvent leave = c.event;
    leave.type = ZamLeaveWindow;
    c.view->input(leave);
    s.altConsumed = false;
  }
  if (c.noActivateTop && ws.isVisible(c.window)) {
    // The view first gets a key press and release with ZamKeyAppDeactivated, which lets it close
    // in its own way; it is hidden here if it is still shown after that.
    ZamEvent key = c.event;
    key.type = ZamKeyDown;
    key.detail = ZamKeyAppDeactivated;
    key.modifiers = 0;
    c.view->input(key);
    key.type = ZamKeyUp;
    c.view->input(key);
    if (ws.isVisible(c.window)) c.view->hide();
  }
  return kDefault;
}

// The screen refused an open menu or drop-down list the pointer or the keyboard it holds:
// another program holds them, and the user is there. A menu of a bar closes as a press its
// grab took outside it closes it (far from any window of the program, the bar's too); a
// drop-down list, which waits for the release to close, closes as Escape closes it (a
// release could be taken for that of the click that opened it, or choose the row lit). The
// capture it may still hold goes by the default processing.
Result onCancelMode(const Call& c) {
  if (!c.view->keepsCapture()) return kDefault;
  constexpr std::int32_t kFarOff = -30000;
  ZamEvent press = c.event;
  press.type = ZamButtonDown;
  press.detail = ZamLeftButton;
  press.modifiers = 0;
  press.clickCount = 0;
  press.x = press.y = press.screenX = press.screenY = kFarOff;
  c.view->input(press);
  // The press may have destroyed the view, so the window is asked for its view again before Escape
  // is sent.
  ZamAbstractView* still = ZamFindViewOfWindow(c.window);
  if (still == nullptr) return 0;
  if (still->keepsCapture()) {
    ZamEvent escape = c.event;
    escape.type = ZamKeyDown;
    escape.detail = ZamKeyEscape;
    escape.modifiers = 0;
    still->input(escape);
  }
  return kDefault;
}

Result onNcActivate(const Call& c) {
  if (state().noActivateFocus && c.wParam == 0) return 0;
  return kDefault;
}

Result onWindowPosChange(const Call& c) {
  // The flag is written into the caller's own structure, which is how the window system learns not
  // to activate the window.
  if (c.noActivateTop && c.lParam) reinterpret_cast<plat::WindowPos*>(c.lParam)->flags |= plat::kPosNoActivate;
  return kDefault;
}

Result onPaint(const Call& c) {
  plat::WindowSystem& ws = plat::windowSystem();
  if (ws.isIconic(c.window)) return kDefault;
  if (ws.isVisible(c.window) && c.asView) c.asView->setVisibleFlag(true);
  plat::PaintInfo paint = ws.beginPaint(c.window);
  // Nothing needs drawing, but the paint must still be ended to match its beginning.
  if (paint.paint.isEmpty()) {
    ws.endPaint(c.window);
    return 0;
  }
  c.event.type = ZamExpose;
  c.event.detail = 0;
  c.event.x = paint.paint.left;
  c.event.y = paint.paint.top;
  c.event.width = paint.paint.right - paint.paint.left;
  c.event.height = paint.paint.bottom - paint.paint.top;
  // Ended before the view draws: the event has its own copy of the box, with a span from 10 to 110
  // stored as x 10 and width 100.
  ws.endPaint(c.window);
  c.view->expose(c.event);
  return 0;
}

Result onEraseBackground(const Call& c) {
  if (plat::windowSystem().isIconic(c.window)) return kDefault;
  // With neither a colour nor a bitmap nothing is erased, and 0 says so; 1 below reports that the
  // erasing was done.
  if (c.view->getBackground() == nullptr && c.view->getBackgroundBitmap() == nullptr) return 0;
  // Only the boxes being painted, when the window system names them.
  if (c.lParam != 0) {
    for (const plat::Box& box : *reinterpret_cast<const std::vector<plat::Box>*>(c.lParam))
      c.view->eraseArea(
          ZamRect{box.left, box.top, std::uint32_t(box.right - box.left), std::uint32_t(box.bottom - box.top)});
    return 1;
  }
  c.view->eraseBackground();
  return 1;
}

Result onShowWindow(const Call& c) {
  if (c.asView) c.asView->setVisibleFlag(c.wParam != 0);
  return kDefault;
}

Result onClose(const Call& c) {
  if (!c.view->isTopView()) return kDefault;
  c.view->close();
  // No default processing follows, so it is left to close() whether the window really goes.
  return 0;
}

Result onScreenLost(const Call& c) {
  if (c.asView == nullptr || !c.asView->isTopView()) return kDefault;
  c.asView->closeLostWindow(plat::ScreenLoss(c.wParam));
  return 0;
}

Result onSetCursor(const Call& c) {
  // Outside the client area, or when the upper half of lParam is 0, the cursor is left to the
  // default processing.
  if ((c.lParam >> 16) == 0 || (c.lParam & 0xFFFF) != plat::kHitClient) return kDefault;
  plat::windowSystem().setCursor(std::uintptr_t(c.view->getCursor()));
  return 1;
}

// The frame a window adds around its client area, by its style.
plat::Point frameSize(std::uint32_t style) {
  // A fixed size wins over a popup. With a frame of 4 by 4 and a caption of 20, a resizable window
  // adds 8 across and 28 down; a popup without the fixed size adds nothing.
  plat::WindowSystem& ws = plat::windowSystem();
  if (!(style & (ZamViewPopup | ZamViewFixedSize)))
    return plat::Point{2 * ws.systemMetric(plat::kMetricFrameWidth),
                       ws.systemMetric(plat::kMetricCaptionHeight) + 2 * ws.systemMetric(plat::kMetricFrameHeight)};
  if (style & ZamViewFixedSize)
    return plat::Point{2 * ws.systemMetric(plat::kMetricBorderWidth),
                       ws.systemMetric(plat::kMetricCaptionHeight) + 2 * ws.systemMetric(plat::kMetricBorderHeight)};
  return plat::Point{0, 0};
}

Result onGetMinMaxInfo(const Call& c) {
  if (!c.view->isTopView() || !c.asView || c.lParam == 0) return kDefault;
  plat::Point frame = frameSize(c.style);
  auto* limits = reinterpret_cast<plat::MinMaxInfo*>(c.lParam);
  limits->minTrackSize =
      plat::Point{int(c.asView->getMinimumWidth()) + frame.x, int(c.asView->getMinimumHeight()) + frame.y};
  // Both sizes of the view are its client area's: the frame goes around them, so that a view
  // as large as the screen fills it with its frame beyond.
  limits->maxTrackSize = plat::Point{std::max(int(c.asView->getMaximumWidth()) + frame.x, limits->minTrackSize.x),
                                     std::max(int(c.asView->getMaximumHeight()) + frame.y, limits->minTrackSize.y)};
  limits->maximizedSize = limits->maxTrackSize;
  return 0;
}

Result onGetDialogCode(const Call&) { return 4; }

Result onCommand(const Call& c) {
  // A top view that fits its first child passes commands on to that child; without children there
  // is nobody to pass them to.
  if (!c.view->isTopView() || !c.asView || !c.asView->fitsFirstChild() || c.view->getChildren().empty())
    return kDefault;
  return plat::windowSystem().sendMessage(c.view->getChildren().front()->getSystemView(), c.message, c.wParam,
                                          c.lParam);
}

Result onMdiActivate(const Call& c) {
  // The message goes to the document losing the activation too, and lParam names the one gaining
  // it.
  if (plat::WindowHandle(c.lParam) == c.window) state().modifiers = ZamGetModifiers();
  return kDefault;
}

// ZamWindowProc takes the first row that matches, so a second row for the same message would never
// be reached.
struct Route {
  unsigned message;
  Result (*handler)(const Call&);
};

// The messages the procedure handles; every other one gets the default processing.
constexpr Route kRoutes[] = {
    {plat::kMsgDestroy, onDestroy},
    {plat::kMsgMove, onMove},
    {plat::kMsgSize, onSize},
    {plat::kMsgActivate, onActivate},
    {plat::kMsgSetFocus, onSetFocus},
    {plat::kMsgKillFocus, onKillFocus},
    {plat::kMsgPaint, onPaint},
    {plat::kMsgClose, onClose},
    {plat::kMsgScreenLost, onScreenLost},
    {plat::kMsgEraseBackground, onEraseBackground},
    {plat::kMsgShowWindow, onShowWindow},
    {plat::kMsgActivateApp, onActivateApp},
    {plat::kMsgCancelMode, onCancelMode},
    {plat::kMsgSetCursor, onSetCursor},
    {plat::kMsgMouseActivate, onMouseActivate},
    {plat::kMsgGetMinMaxInfo, onGetMinMaxInfo},
    {plat::kMsgWindowPosChanging, onWindowPosChange},
    {plat::kMsgWindowPosChanged, onWindowPosChange},
    {plat::kMsgNcActivate, onNcActivate},
    {plat::kMsgGetDialogCode, onGetDialogCode},
    {plat::kMsgNcMouseMove, onNcMouseMove},
    {plat::kMsgKeyDown, onKey},
    {plat::kMsgKeyUp, onKey},
    {plat::kMsgSysKeyDown, onKey},
    {plat::kMsgSysKeyUp, onKey},
    {plat::kMsgChar, onChar},
    {plat::kMsgSysChar, onSysChar},
    {plat::kMsgImeStartComposition, onIme},
    {plat::kMsgImeComposition, onIme},
    {plat::kMsgCommand, onCommand},
    {plat::kMsgMouseMove, onMouseMove},
    {plat::kMsgLeftButtonDown, onButtonPress},
    {plat::kMsgRightButtonDown, onButtonPress},
    {plat::kMsgMiddleButtonDown, onButtonPress},
    {plat::kMsgLeftButtonUp, onButton},
    {plat::kMsgLeftButtonDoubleClick, onButton},
    {plat::kMsgRightButtonUp, onButton},
    {plat::kMsgRightButtonDoubleClick, onButton},
    {plat::kMsgMiddleButtonUp, onButton},
    {plat::kMsgMiddleButtonDoubleClick, onButton},
    {plat::kMsgMouseWheel, onMouseWheel},
    {ZamMsgMdiActivate, onMdiActivate},
    {plat::kMsgImeChar, onImeChar},
};

// The event record of a message, before a handler gives it its type.
ZamEvent eventOf(plat::WindowHandle window, const plat::Message* system) {
  plat::WindowSystem& ws = plat::windowSystem();
  ZamEvent event;
  // A placeholder: each handler must set the type before it passes the event to a view.
  event.type = ZamEventBeingBuilt;
  event.time = ws.messageTime();
  event.screenX = ws.messagePoint().x;
  event.screenY = ws.messagePoint().y;
  plat::Point local = ws.screenToClient(window, ws.messagePoint());
  event.x = local.x;
  event.y = local.y;
  event.window = window;
  // Points to a local of the caller, so it holds no longer than the handling of this message.
  event.systemMessage = system;
  return event;
}

}  // namespace

void ZamSetNoActivateFocus(bool flag) { state().noActivateFocus = flag; }

void ZamResetWindowProcState() { state() = ProcState{}; }

// Afterwards no leave event is sent for this window, and the next move over it counts as a new
// entry.
void ZamForgetPointerWindow(plat::WindowHandle window) {
  if (state().pointerWindow == window) state().pointerWindow = 0;
}

// Gives the tracked state, which may differ from ZamGetModifiers: onChar, for one, removes Shift
// while the key is still down.
std::uint16_t ZamCurrentModifiers() { return state().modifiers; }

std::uint16_t ZamGetModifiers() {
  std::uint16_t modifiers = 0;
  if (keyDown(plat::kKeyLeftButton)) modifiers |= ZamLeftButtonMask;
  if (keyDown(plat::kKeyMiddleButton)) modifiers |= ZamMiddleButtonMask;
  if (keyDown(plat::kKeyRightButton)) modifiers |= ZamGetRightButtonCode();
  if (keyDown(plat::kKeyShift)) modifiers |= ZamShiftMask;
  if (keyDown(plat::kKeyControl)) modifiers |= ZamControlMask;
  // Key 255 counts as Alt just like the menu key.
  if (keyDown(plat::kKeyMenu) || keyDown(255)) modifiers |= ZamAltMask;
  return modifiers;
}

// Returns a key's own code, or 0 when the key is to be reported through its character message. On
// the way it records a modifier key as pressed or released, so calling it changes the shared
// state.
std::uint16_t ZamTranslateKey(int virtualKey, bool released) {
  ProcState& s = state();
  std::uint16_t modifier = ZamModifierOfKey(virtualKey);
  if (modifier) {
    if (released)
      s.modifiers &= std::uint16_t(~modifier);
    else
      s.modifiers |= modifier;
  }
  // Named keys come first, so they keep their code whether or not Control is held.
  if (std::uint16_t code = ZamNamedKeyCode(virtualKey)) return code;
  bool control = (s.modifiers & ZamControlMask) || keyDown(plat::kKeyControl);
  if (!control) return 0;
  std::uint16_t code = ZamControlKeyCode(virtualKey, keyDown(plat::kKeyRightMenu));
  // The control key is spent on the character it made.
  if (code) s.modifiers &= std::uint16_t(~ZamControlMask);
  return code;
}

std::intptr_t ZamWindowProc(plat::WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  plat::WindowSystem& ws = plat::windowSystem();
  // Kept on the stack for the whole call, because the event holds a pointer to it.
  plat::Message system{window, message, wParam, lParam, ws.messageTime(), ws.messagePoint()};
  ZamEvent event = eventOf(window, &system);
  ZamAbstractView* view = ZamFindViewOfWindow(window);
  if (view == nullptr) return ws.defaultProcedure(window, message, wParam, lParam);
  void* filterArgument = nullptr;
  if (ZamMessageFilter filter = view->getMessageFilter(&filterArgument)) {
    std::intptr_t result = 0;
    // A filter that returns true has dealt with the message: its result stands and neither a
    // handler nor the default processing runs.
    if (filter(view, window, message, wParam, lParam, &result, filterArgument)) return result;
  }
  // Keys pressed or released while another program had the keyboard are caught up here, before the
  // handler applies the change of its own message.
  state().modifiers = ZamGetModifiers();
  const Route* route = std::find_if(std::begin(kRoutes), std::end(kRoutes),
                                    [message](const Route& candidate) { return candidate.message == message; });
  if (route != std::end(kRoutes)) {
    ZamView* asView = view->asView();
    std::uint32_t style = asView ? asView->getStyleFlags() : 0;
    bool noActivateTop = view->isTopView() && (style & ZamViewNoActivate);
    Call call{view, window, message, wParam, lParam, event, asView, style, noActivateTop};
    if (Result result = route->handler(call)) return *result;
  }
  // Reached when no route matches or the handler gave no result. The view is not passed on, since
  // the handler may have deleted it.
  return defaultProcessing(window, message, wParam, lParam);
}
