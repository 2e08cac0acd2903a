// The matrix's keys: the edit's own keys and those that commit or cancel
// it, Return, Home and End, the arrows moving or extending the selection,
// and typing that starts an edit. Escape in an edit cancels the typing and
// is used up: a window that binds Escape (a dialog's cancel) gets the next
// one, never the one that only threw away a cell's text.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kFirstSpecialKey = 0x200;

bool isTyped(const ZamEvent& event) {
  std::uint16_t key = event.detail;
  bool control = key < 0x20 || key == 0x7F;
  return (key < kFirstSpecialKey && !control && !(event.modifiers & (ZamAltLikeMask | ZamAltMask))) ||
         ZamIsImeEvent(event);
}

}  // namespace

bool ZamMatrix::editKey(ZamEvent& event) {
  std::uint16_t key = event.detail;
  bool vertical = key == ZamKeyDownArrow || key == ZamKeyUpArrow || key == ZamKeyPageUp || key == ZamKeyPageDown;
  bool horizontal = key == ZamKeyRightArrow || key == ZamKeyLeftArrow || key == ZamKeyHome || key == ZamKeyEnd;
  if (vertical || (horizontal && !editByMouse_)) callValidateEdition();
  return textField_ != nullptr;
}

bool ZamMatrix::keyPressed(ZamEvent& event) {
  // Return commits here, so that the field is not deleted inside its own
  // key handling.
  if (textField_ != nullptr && event.detail == ZamKeyReturn) {
    fieldValidated(textField_, ZamWord(this));
    return true;
  }
  if (textField_ != nullptr && event.detail == ZamKeyEscape) {
    cancelEdition();
    return true;
  }
  if (textField_ != nullptr && editKey(event)) return textField_->handleEvent(event);
  std::uint16_t key = event.detail;
  switch (key) {
    case ZamKeyReturn:
      moveInEditionDirection();
      activate();
      return false;
    case ZamKeyHome:
    case ZamKeyEnd:
      return homeOrEnd(key == ZamKeyHome, event.modifiers);
    case ZamKeyDownArrow:
    case ZamKeyUpArrow:
    case ZamKeyRightArrow:
    case ZamKeyLeftArrow:
      arrow(key, event.modifiers);
      return true;
    default:
      return typed(event);
  }
}

bool ZamMatrix::homeOrEnd(bool home, std::uint16_t modifiers) {
  bool ctrl = (modifiers & ZamControlMask) != 0;
  std::uint16_t lastColumn = std::uint16_t(columnCount_ - 1), lastRow = std::uint16_t(rowCount_ - 1);
  std::uint16_t column = home ? std::min(getFixedColumnCount(), lastColumn) : lastColumn;
  std::uint16_t row = home ? (ctrl ? std::min(getFixedRowCount(), lastRow) : lastRow_) : (ctrl ? lastRow : lastRow_);
  if (!exclusive_ && (modifiers & ZamShiftMask)) {
    // Extending, Home reaches the fixed cells too.
    if (home) column = 0, row = ctrl ? 0 : lastRow_;
    extendSelection(column, row);
    activate();
    return true;
  }
  goToCell(column, row);
  activate();
  return !exclusive_;
}

void ZamMatrix::arrow(std::uint16_t key, std::uint16_t modifiers) {
  int direction = key == ZamKeyDownArrow ? 8 : key == ZamKeyUpArrow ? 4 : key == ZamKeyRightArrow ? 2 : 1;
  if (ZamGetRightToLeft() && (direction == 1 || direction == 2)) direction = 3 - direction;
  if (!exclusive_ && (modifiers & ZamShiftMask)) {
    std::uint16_t column = 0, row = 0;
    nextCell(lastColumn_, lastRow_, direction, column, row);
    extendSelection(column, row);
  } else {
    gadgetKeys_ = false;
    moveCursor(direction);
  }
  activate();
}

bool ZamMatrix::typed(ZamEvent& event) {
  if (!isDirectEdition() || !allowEdition_ || !isTyped(event)) return false;
  std::uint16_t column = lastColumn_, row = lastRow_;
  if (focusedItem_ != nullptr || !isEditable(column, row)) return false;
  editByMouse_ = false;
  callStartEdition(column, row);
  if (textField_ == nullptr) return false;
  // The typed character replaces the whole old text.
  int end = textField_->getLength();
  textField_->setSelection(0, end);
  textField_->setCursorPosition(end);
  textField_->setCursorShown(true, false);
  return textField_->handleEvent(event);
}
