// The text field's keyboard: the line-editing control keys, selection by
// Shift and Control with the arrows, Home and End, and typed characters.
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/looks/ZamLookFeel.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/internal/ZamTextFieldState.h"

namespace {

constexpr std::uint16_t kAltBits = ZamAltLikeMask | ZamAltMask;
constexpr std::uint16_t kControlV = 22;

bool isArrowKey(std::uint16_t key) {
  return key == ZamKeyLeftArrow || key == ZamKeyRightArrow || key == ZamKeyHome || key == ZamKeyEnd;
}

// Looks 1 and 2 (the windows looks) as opposed to look 0.
bool hasWindowsLook(const ZamTextField* field) {
  ZamLookFeel* look = field->getDisplay()->getLookFeel();
  return look != nullptr && look->getLookNumber() != ZamLookFeel::kMotif;
}

// handleKey receives a key without its modifiers, so Shift is read from the event kept in the
// shared state; with no current event it counts as not held.
bool shiftHeld() {
  const ZamEvent* event = ZamTextFieldState::get().currentKey;
  return event != nullptr && (event->modifiers & ZamShiftMask) != 0;
}

}  // namespace

// Decides whether a key bypasses text entry. When the field is not editable or an Alt bit is set,
// every key does. Otherwise 97 goes on as text, while 3, 127 and codes from 0x200 up are commands,
// except the input method's result.
bool ZamTextField::commandKey(const ZamEvent& event) {
  std::uint16_t key = event.detail;
  if (!isEditable() || (event.modifiers & kAltBits) != 0) return true;
  return key != ZamKeyImeResult && (key >= 0x200 || key < 32 || key == 127);
}

bool ZamTextField::handleKeyDown(ZamEvent& event) {
  std::uint16_t key = event.detail;
  if (key == ZamKeyReturn) {
    callValidate();
    return true;
  }
  if (key == ZamKeyTab) return false;
  if (commandKey(event)) {
    if (isArrowKey(key) && (event.modifiers & (ZamShiftMask | ZamControlMask)) != 0) {
      selectionKey(key, event.modifiers);
      // Under look 0, or with no look, a selection made by key is copied at once; the windows
      // looks wait for a copy key.
      if (!hasWindowsLook(this)) copySelection();
      return true;
    }
    if (key == ZamKeyInsert) {
      if (!hasWindowsLook(this)) return false;
      if (event.modifiers & ZamControlMask)
        copySelection();
      else if (event.modifiers & ZamShiftMask)
        paste(true);
      else
        return false;
      return true;
    }
    if (!callHandleKey(key)) return false;
    // A paste that brought nothing keeps the selection for the next key.
    if (key != kControlV) setSelection(cursor_, cursor_);
    ensureVisible(cursor_);
    reDraw();
    return true;
  }
  // The input method composes the text; a key that makes none is used up.
  std::string text = typedText(event);
  if (text.empty()) return true;
  callInsertString(text.c_str());
  setSelection(cursor_, cursor_);
  ensureVisible(cursor_);
  reDraw();
  return true;
}

// Returns false for a key it does not act on, which includes the deleting keys when the field is
// not editable; moving and copying work there too.
bool ZamTextField::handleKey(std::uint16_t key) {
  if (key > ZamKeyBackSpace) return false;
  bool editable = isEditable();
  bool selection = selectedCount() > 0;
  switch (key) {
    case 1:
    case ZamKeyHome:
      beginningOfLine();
      return true;
    case 2:
    case ZamKeyLeftArrow:
      backwardChar();
      return true;
    case 3:
      copySelection();
      return true;
    case 4:
    case ZamKeyDelete:
      if (!editable) return false;
      if (!selection) {
        deleteChar();
      } else {
        // Shift with Delete cuts under the windows looks, so the copy has to come while the
        // selected text is still there.
        if (hasWindowsLook(this) && shiftHeld()) copySelection();
        deleteSelection();
      }
      return true;
    case 5:
    case ZamKeyEnd:
      endOfLine();
      return true;
    case 6:
    case ZamKeyRightArrow:
      forwardChar();
      return true;
    case 8:
    case ZamKeyBackSpace:
      if (!editable) return false;
      deleteBackwardChar();
      return true;
    case 11:
      if (!editable) return false;
      killLine();
      return true;
    case 21:
      if (!editable) return false;
      if (cursor_ == 0) {
        ZamBell();
      } else {
        // The old position is saved before the cursor moves to 0: from 5, characters 0 to 5 are
        // replaced by nothing.
        int end = cursor_;
        cursor_ = 0;
        replace(0, end, nullptr);
      }
      return true;
    case kControlV:
      paste(true);
      return true;
    case 24:
      copySelection();
      if (editable) deleteBackwardChar();
      return true;
    default:
      return false;
  }
}

// With Shift alone, the cursor is the end of the selection that moves and the other end is the
// anchor.
void ZamTextField::selectionKey(std::uint16_t key, std::uint16_t modifiers) {
  bool shift = (modifiers & ZamShiftMask) != 0;
  if (modifiers & ZamControlMask) {
    controlSelectionKey(key, shift);
  } else {
    int length = getLength();
    int start = selectionStart_, end = selectionEnd_;
    // With no selection, or a cursor at neither end of it, a new selection starts from the cursor.
    if (start < 0 || end < 0 || (cursor_ != start && cursor_ != end)) start = end = cursor_;
    bool atEnd = start == end || cursor_ == end;
    if (start == end) {
      if (key == ZamKeyLeftArrow) cursor_ = start = start - 1;
      if (key == ZamKeyRightArrow) cursor_ = end = end + 1;
      if (key == ZamKeyHome) cursor_ = start = 0;
      if (key == ZamKeyEnd) cursor_ = end = length;
    } else if (atEnd) {
      if (key == ZamKeyLeftArrow || key == ZamKeyRightArrow) end += key == ZamKeyLeftArrow ? -1 : 1;
      // Home crosses the anchor: with 2 to 5 selected and the cursor at 5, the selection becomes 0
      // to 2. The end must take the old start before that is set to 0.
      if (key == ZamKeyHome) end = start, start = 0;
      if (key == ZamKeyEnd) end = length;
      cursor_ = key == ZamKeyHome ? start : end;
    } else {
      if (key == ZamKeyLeftArrow || key == ZamKeyRightArrow) start += key == ZamKeyLeftArrow ? -1 : 1;
      if (key == ZamKeyHome) start = 0;
      // The mirror case: with 2 to 5 selected, the cursor at 2 and a length of 9, End selects 5 to
      // 9.
      if (key == ZamKeyEnd) start = end, end = length;
      cursor_ = key == ZamKeyEnd ? end : start;
    }
    setCursorPosition(cursor_);
    // Left at position 0 makes start -1; the clamp brings it back to 0, so nothing is selected.
    setSelection(std::clamp(start, 0, length), std::clamp(end, 0, length));
  }
  ensureVisible(cursor_);
  reDraw();
}

// Moves by the runs wordBounds finds, so spaces are a step of their own: in "ab cd", Right goes
// from 0 to 2, then to 3. Shift extends or shrinks the selection; without it the selection
// collapses at the cursor.
void ZamTextField::controlSelectionKey(std::uint16_t key, bool shift) {
  int length = getLength();
  int start = selectionStart_ < 0 ? cursor_ : selectionStart_;
  int end = selectionEnd_ < 0 ? cursor_ : selectionEnd_;
  int wordStart = 0, wordEnd = 0;
  if (key == ZamKeyRightArrow) {
    wordBounds(cursor_, wordStart, wordEnd);
    if (cursor_ == end) {
      setCursorPosition(std::min(wordEnd, length));
      if (shift) setSelection(std::max(start, 0), cursor_);
    } else {
      // The cursor is not at the selection's end, so moving right shrinks the selection, and
      // stopping at end keeps the cursor from passing the anchor.
      setCursorPosition(std::min(wordEnd, end));
      if (shift) setSelection(cursor_, end);
    }
  } else if (key == ZamKeyLeftArrow) {
    // Looks at the character before the cursor, so that Left from the start of a word reaches the
    // run before it.
    wordBounds(cursor_ - 1, wordStart, wordEnd);
    if (cursor_ == start) {
      setCursorPosition(std::max(wordStart, 0));
      if (shift) setSelection(cursor_, std::min(end, length));
    } else {
      setCursorPosition(std::max(wordStart, start));
      if (shift) setSelection(start, cursor_);
    }
  }
  if (!shift) setSelection(cursor_, cursor_);
}
