// The text field's events: focus and the blinking cursor, the pointer
// (click, drag, word selection on a double click), the clipboard, the small
// editing operations, and validation with Return.
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/looks/ZamLookFeel.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamTimer.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamToolTip.h"
#include "zamvistra/gadgets/fields/ZamTextFieldInteractor.h"
#include "zamvistra/gadgets/internal/ZamTextFieldState.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

#include <typeinfo>

namespace {

constexpr std::uint32_t kBlinkPeriod = 500;

bool windowsLook(const ZamTextField* field) {
  ZamLookFeel* look = field->getDisplay()->getLookFeel();
  return look != nullptr && look->getLookNumber() != ZamLookFeel::kMotif;
}

ZamTextFieldInteractor* interactorOf(const ZamTextField* field) {
  return dynamic_cast<ZamTextFieldInteractor*>(ZamViewInteractor::of(field));
}

}  // namespace

bool ZamTextField::callHandleKey(std::uint16_t key) {
  if (ZamTextFieldInteractor* interactor = interactorOf(this)) return interactor->handleKey(this, key);
  return handleKey(key);
}

void ZamTextField::callInsertString(const char* text) {
  if (ZamTextFieldInteractor* interactor = interactorOf(this))
    interactor->insertString(this, text);
  else
    insertString(text);
}

void ZamTextField::callInsertChar(char c) {
  if (ZamTextFieldInteractor* interactor = interactorOf(this))
    interactor->insertChar(this, c);
  else
    insertChar(c);
}

bool ZamTextField::hooksAreOwn() const {
  ZamTextFieldInteractor* interactor = interactorOf(this);
  return interactor == nullptr || typeid(*interactor) == typeid(ZamTextFieldInteractor);
}

void ZamTextField::callValidate() {
  if (ZamTextFieldInteractor* interactor = interactorOf(this))
    interactor->validate(this);
  else
    validate();
}

bool ZamTextField::handleEvent(ZamEvent& event) {
  ZamTextFieldState& state = ZamTextFieldState::get();
  switch (event.type) {
    case ZamKeyUp:
      return state.lastKeyResult;
    case ZamKeyDown: {
      setFlag(kPressing, true);
      hideToolTip();
      const ZamEvent* outer = state.currentKey;
      state.currentKey = &event;
      bool used = handleKeyDown(event);
      state.currentKey = outer;
      state.lastKeyResult = used;
      return used;
    }
    case ZamButtonDown:
      setFlag(kPressing, true);
      hideToolTip();
      return handleButtonDown(event);
    case ZamButtonUp:
      setFlag(kPressing, false);
      return handleButtonUp(event);
    case ZamPointerMoved:
      return pointerMoved(event);
    case ZamButtonDragged:
      return handleButtonDragged(event);
    case ZamFocusIn:
      takeFocus(event);
      return true;
    case ZamFocusOut:
      focusOut();
      return true;
    case ZamDoubleClick:
      return handleDoubleClick(event);
    case ZamMultiClick:
      if (event.clickCount != 3) return false;
      selectAll();
      return true;
    case ZamCurrentViewChanged:
      setSelection(cursor_, cursor_);
      reDraw();
      return true;
    default:
      return false;
  }
}

void ZamTextField::hideToolTip() {
  if (ZamToolTip::getShown() != nullptr) ZamToolTip::hide(getView(), this);
}

bool ZamTextField::pointerMoved(const ZamEvent& event) {
  if (!isEditable()) return false;
  setFlag(kPressing, false);
  ZamRect box;
  boundingBox(box, getTransformer());
  ZamView* view = getView();
  bool inside = event.x >= box.x && event.x < std::int32_t(box.right()) && event.y >= box.y &&
                event.y < std::int32_t(box.bottom());
  if (!inside || view == nullptr) return false;
  // The text cursor over the text.
  if (ZamCursor* cursor = getDisplay()->getCursor("xterm")) view->setCursor(cursor);
  return true;
}

void ZamTextField::takeFocus(const ZamEvent& event) {
  ZamTextFieldState& state = ZamTextFieldState::get();
  if (isEditable()) {
    if (state.focused != nullptr && state.focused != this) state.focused->setCursorShown(false, true);
    state.focused = this;
    if (state.blinkTimer == nullptr) {
      state.blinkTimer = new ZamTimer(getDisplay(), 0, kBlinkPeriod, blink, nullptr);
      state.blinkTimer->setName("_zamTF");
    }
    state.blinkTimer->run();
  }
  if (windowsLook(this) && event.detail != ZamFocusByButton) {
    if (getLength() > 0) setSelection(0, getLength());
    cursor_ = getLength();
    setCursorShown(true, true);
  } else if (!cursorShown_) {
    setCursorShown(true, true);
  }
  if (isEditable()) tellInputMethod({"imPoint", "imArea", "imFont", "imBackground", "imForeground"}, true);
}

void ZamTextField::focusOut() {
  ZamTextFieldState::get().forget(this);
  if (windowsLook(this)) setSelection(cursor_, cursor_);
  setCursorShown(false, true);
  if (usesInputMethod_) imUnsetFocus();
}

void ZamTextField::blink(ZamTimer* timer, void*) {
  ZamTextField* field = ZamTextFieldState::get().focused;
  if (field == nullptr) return;
  field->setCursorShown(!field->cursorShown_, true);
  timer->run();
}

bool ZamTextField::handleButtonDown(ZamEvent& event) {
  if (event.detail != ZamLeftButton) return false;
  ZamTextFieldState::get().wordMode = false;
  int index = positionToIndex(ZamPoint{event.x, event.y});
  setCursorPosition(index);
  setSelection(index, index);
  reDraw();
  tellInputMethod({"imPoint"});
  return true;
}

bool ZamTextField::handleButtonDragged(ZamEvent& event) {
  if ((event.modifiers & ZamLeftButtonMask) == 0) return false;
  ZamTextFieldState& state = ZamTextFieldState::get();
  int index = positionToIndex(ZamPoint{event.x, event.y});
  if (selectionAnchor_ < 0) selectionAnchor_ = cursor_;
  if (!state.wordMode || state.wordStart < 0) {
    setSelection(std::min<int>(selectionAnchor_, index), std::max<int>(selectionAnchor_, index));
    setCursorPosition(index);
  } else {
    int start = 0, end = 0;
    int wordStart = state.wordStart, wordEnd = state.wordEnd;
    wordBounds(index, start, end);
    if (start < wordStart) {
      setSelection(start, wordEnd);
      setCursorPosition(start);
    } else {
      setSelection(wordStart, end);
      setCursorPosition(end);
    }
  }
  ensureVisible(cursor_);
  reDraw();
  return true;
}

bool ZamTextField::handleButtonUp(ZamEvent& event) {
  selectionAnchor_ = -1;
  if (windowsLook(this)) return event.detail == ZamLeftButton;
  if (event.detail == ZamLeftButton) {
    copySelection();
    return true;
  }
  if (event.detail != ZamMiddleButton || !isEditable()) return false;
  ZamRect box = getRect();
  if (const ZamTransformer* transformer = getTransformer()) transformer->apply(box);
  bool inside = event.x >= box.x && event.x < std::int32_t(box.right()) && event.y >= box.y &&
                event.y < std::int32_t(box.bottom());
  if (inside)
    paste(true);
  else
    ZamBell();
  return true;
}

bool ZamTextField::handleDoubleClick(ZamEvent&) {
  ZamTextFieldState& state = ZamTextFieldState::get();
  state.wordMode = true;
  int start = 0, end = 0;
  wordBounds(cursor_, start, end);
  state.wordStart = start;
  state.wordEnd = end;
  setSelection(start, end);
  setCursorPosition(end);
  reDraw();
  return true;
}

void ZamTextField::selectAll() {
  if (getLength() == 0) return;
  setSelection(0, getLength());
  setCursorPosition(getLength());
  reDraw();
}

void ZamTextField::copySelection() {
  int count = selectedCount();
  if (count == 0 || getLength() == 0) return;
  getDisplay()->putClipboard(shown_.c_str() + selectionStart_, std::size_t(count));
}

void ZamTextField::paste(bool redraw) {
  if (!isEditable()) return;
  ZamTextFieldState& state = ZamTextFieldState::get();
  state.pasteTarget = this;
  bool tooLong = false;
  const std::string* text = getDisplay()->getClipboardText(&tooLong);
  if (state.pasteTarget != this) return;
  // A text longer than the field's maximum, than any field holds or than the
  // clipboard gives, is refused whole rather than cut, and the user told.
  if (text == nullptr) {
    if (tooLong) ZamBell();
    return;
  }
  std::string pasted(*text);
  // A line taken whole from a terminal or an editor comes with its line end: that one is
  // no part of the line, and is dropped (a "\r" before it too, should the clipboard keep
  // it). A line end with no line before it brings nothing, and is refused as any other.
  if (!pasted.empty() && pasted.back() == '\n') {
    std::size_t end = pasted.size() - 1;
    if (end > 0 && pasted[end - 1] == '\r') --end;
    if (end > 0) pasted.resize(end);
  }
  if (std::size_t(getLength() - selectedCount()) + pasted.size() > longestText()) {
    ZamBell();
    return;
  }
  // One line holds no line break (the clipboard's come as "\n"): a name cut at one, or
  // holding one, would be another. Nor a NUL byte, where every reader of the field's text
  // stops: "12\0 3\0 abc" would be taken for "12".
  if (pasted.find_first_of(std::string("\n\0", 2)) != std::string::npos) {
    ZamBell();
    return;
  }
  std::string before = label_;
  state.notify = false;
  insertPasted(pasted);
  state.notify = true;
  if (label_ != before) valueChanged();
  ensureVisible(cursor_);
  if (redraw) reDraw();
}

// A plain field whose hooks are its own takes the whole text at once, which gives what
// inserting it one character at a time gives (the paste checked its length) without
// moving the text after the cursor once per character.
void ZamTextField::insertPasted(const std::string& text) {
  if (hooksAreOwn() && typeid(*this) == typeid(ZamTextField) &&
      canEditInPlace(std::size_t(selectedCount()), text.size())) {
    replaceAtCursor(text.data(), int(text.size()));
    return;
  }
  for (char c : text) {
    char one[2] = {c, 0};
    callInsertString(one);
  }
}

void ZamTextField::validate() {
  propagateAttribute("ZamTextFieldValueAttribute", label_.c_str(), nullptr);
  auto* container = dynamic_cast<ZamGadgetContainer*>(getContainer());
  bool moveFocus = isFocusChangeAllowed();
  std::weak_ptr<bool> alive = container ? container->lifeToken() : std::weak_ptr<bool>();
  // A field that is a part of a gadget (a spin box's) has no holder of its own: its
  // callbacks still tell of the value.
  callCallbacks(ZamGraphicSymbols::get().genericCallback);
  // The callback may have closed the panel, and this field with it.
  if (container == nullptr || alive.expired() || !moveFocus) return;
  container->focusNext(true);
}

const char* ZamTextField::insertChar(char c) {
  insertCharAtCursor(c);
  return label_.c_str();
}

const char* ZamTextField::insertString(const char* text) {
  if (text != nullptr && text[0] != 0) return insertChar(text[0]);
  // An empty string removes the selection.
  int count = selectedCount();
  if (count > 0) {
    int start = selectionStart_;
    replace(start, selectionEnd_, nullptr);
    cursor_ = start;
  }
  return label_.c_str();
}

void ZamTextField::insertCharAtCursor(char c) {
  int count = selectedCount();
  if (std::size_t(getLength() - count) >= longestText()) return;
  replaceAtCursor(&c, 1);
}

void ZamTextField::replaceAtCursor(const char* text, int count) {
  int at = cursor_ < 0 ? getLength() : int(cursor_);
  int to = at;
  if (selectedCount() > 0) {
    at = selectionStart_;
    to = selectionEnd_;
  }
  replace(at, to, text, count);
  setCursorPosition(at + count);
}

void ZamTextField::deleteSelection() {
  if (selectedCount() == 0) return;
  int start = selectionStart_;
  replace(start, selectionEnd_, nullptr);
  cursor_ = start;
  setSelection(start, start);
  firstVisible_ = 0;
  ensureVisible(cursor_);
}

void ZamTextField::killLine() {
  if (cursor_ < getLength())
    replace(cursor_, getLength(), nullptr);
  else
    ZamBell();
}

void ZamTextField::deleteChar() {
  if (getLength() == 0 || cursor_ >= getLength()) return;
  replace(cursor_, cursor_ + 1, nullptr);
  ensureVisible(cursor_);
}

void ZamTextField::deleteBackwardChar() {
  if (selectedCount() > 0) {
    deleteSelection();
  } else if (cursor_ > 0) {
    int at = cursor_ - 1;
    replace(at, at + 1, nullptr);
    setCursorPosition(at);
    ensureVisible(cursor_);
  }
}
