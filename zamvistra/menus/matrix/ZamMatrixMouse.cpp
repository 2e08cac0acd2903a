// The matrix's mouse: presses and drags that select cells by the
// exclusive, browse, Shift and Ctrl rules, and the release that fires the
// matrix's callbacks and opens the editor on a cell clicked again.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/internal/ZamGraphicMatrixItem.h"

namespace {

// 1 left, 2 middle, 4 right; a drag tells its button by its modifiers.
std::uint16_t buttonOf(const ZamEvent& event) {
  if (event.type != ZamButtonDragged && event.detail != 0) return event.detail;
  if (event.modifiers & ZamLeftButtonMask) return 1;
  return (event.modifiers & ZamMiddleButtonMask) ? 2 : (event.modifiers & 4) ? 4 : 0;
}

}  // namespace

bool ZamMatrix::pointerPressed(ZamEvent& event) {
  std::uint16_t column = 0, row = 0;
  bool inCell = eventCell(event, column, row);
  if (textField_ != nullptr) {
    if (event.type == ZamButtonDragged || (inCell && column == editedColumn_ && row == editedRow_)) {
      editByMouse_ = true;
      return textField_->handleEvent(event);
    }
    callValidateEdition();
    // A check that refused the text has a cell open again: the press that asked for the
    // commit is spent on it, where a second look would commit the text put back.
    if (textField_ != nullptr) return true;
    return handleCellEvent(event);
  }
  if (!inCell || !isItemSensitive(column, row)) return true;
  std::uint16_t button = buttonOf(event);
  if (button == ZamLeftButton)
    leftPressed(event, column, row);
  else if ((button == ZamMiddleButton || (button == ZamRightButtonOwnCode && ZamRightButtonHasOwnCode())) &&
           isBrowseSelect() && isItemSelected(column, row))
    toggleCell(column, row);
  return true;
}

void ZamMatrix::toggleCell(std::uint16_t column, std::uint16_t row) {
  selectItem(column, row, !isItemSelected(column, row));
  reDrawItem(column, row, getTransformer());
}

void ZamMatrix::leftPressed(const ZamEvent& event, std::uint16_t column, std::uint16_t row) {
  bool drag = event.type == ZamButtonDragged, browse = isBrowseSelect();
  bool shift = (event.modifiers & ZamShiftMask) != 0, ctrl = (event.modifiers & ZamControlMask) != 0;
  bool selected = isItemSelected(column, row);
  if (drag && !browse) {
    if (!exclusive_) extendSelection(column, row);
    return;
  }
  if (!exclusive_ && shift) {
    extendSelection(column, row);
    return;
  }
  if (exclusive_ && selected) return;
  anchorColumn_ = column;
  anchorRow_ = row;
  if (exclusive_ || browse) {
    if (selected) return;
    if (exclusive_) deSelectAllAndRedraw();
    editOnRelease_ = false;
    focusOrSelect(column, row);
  } else if (ctrl) {
    if (!selected) editOnRelease_ = false;
    if (ZamAbstractMatrixItem* item = getItem(column, row); ZamGraphicMatrixItem::gadgetOf(item) != nullptr) {
      setFocusItem(item, column, row);
      return;
    }
    setFocusItem(nullptr, 0, 0);
    toggleCell(column, row);
  } else {
    deSelectAllAndRedraw();
    editOnRelease_ = false;
    focusOrSelect(column, row);
  }
}

bool ZamMatrix::pointerReleased(ZamEvent& event) {
  if (textField_ != nullptr) {
    textField_->handleEvent(event);
    editOnRelease_ = true;
    return true;
  }
  activate();
  std::uint16_t column = 0, row = 0;
  if (editOnRelease_ && eventCell(event, column, row) && isItemSelected(column, row)) editClicked(event, column, row);
  editOnRelease_ = true;
  return true;
}

// A release on a cell that was already selected when pressed.
void ZamMatrix::editClicked(ZamEvent& event, std::uint16_t column, std::uint16_t row) {
  if (textField_ != nullptr) {
    // An edit a callback opened meanwhile.
    if (column == editedColumn_ && row == editedRow_) {
      textField_->handleEvent(event);
      return;
    }
    std::uint16_t oldColumn = editedColumn_, oldRow = editedRow_;
    callValidateEdition();
    allowEdition_ = false;
    reDrawCell(oldColumn, oldRow);
    allowEdition_ = true;
  }
  if (ZamGraphicMatrixItem::gadgetOf(getItem(column, row)) != nullptr || !isEditable(column, row)) return;
  editByMouse_ = true;
  callStartEdition(column, row);
}
