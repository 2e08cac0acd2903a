// The matrix's input, first part: the entry of every cell event, and what
// happens while no cell is edited: Ctrl+Return and the keys of a gadget
// that lives in a cell, presses on such gadgets, the pointer over cell
// graphics for their tool tips.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/gadgets/ZamToolTip.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/menus/matrix/ZamGadgetMatrixItem.h"

namespace {

constexpr std::uint16_t kOtherModifiers = ZamShiftMask | ZamAltLikeMask | ZamAltMask;

bool isKey(const ZamEvent& event) { return event.type == ZamKeyUp || event.type == ZamKeyDown; }

bool isCursorKey(std::uint16_t key) {
  return key == ZamKeyUpArrow || key == ZamKeyDownArrow || key == ZamKeyLeftArrow || key == ZamKeyRightArrow ||
         key == ZamKeyHome || key == ZamKeyEnd;
}

}  // namespace

bool ZamMatrix::eventCell(const ZamEvent& event, std::uint16_t& column, std::uint16_t& row) const {
  if (!pointToCell(ZamPoint{event.x, event.y}, column, row, getTransformer())) return false;
  if (getAllowCellMode()) {
    std::uint16_t columns = 1, rows = 1;
    cellSpan(column, row, column, row, columns, rows);
  }
  return true;
}

bool ZamMatrix::handleCellEvent(ZamEvent& event) {
  if (event.type == ZamFocusIn || event.type == ZamFocusOut) setFocusFlag(event.type == ZamFocusIn);
  if (textField_ == nullptr) {
    int answer = idleEvent(event);
    if (answer != kGoOn) return answer != 0;
  }
  switch (event.type) {
    case ZamKeyDown:
      return keyPressed(event);
    case ZamButtonDown:
    case ZamButtonDragged:
      return pointerPressed(event);
    case ZamButtonUp:
      return pointerReleased(event);
    default:
      return textField_ != nullptr && textField_->handleEvent(event);
  }
}

// The gadget item with the focus, handed an event on its cell.
bool ZamMatrix::sendToFocused(ZamEvent& event) {
  auto* item = dynamic_cast<ZamGadgetMatrixItem*>(focusedItem_);
  return item != nullptr && sendToGadget(item, item->getFocusColumn(), item->getFocusRow(), event, false);
}

int ZamMatrix::idleEvent(ZamEvent& event) {
  if (isKey(event)) return idleKey(event);
  std::uint16_t column = 0, row = 0;
  switch (event.type) {
    case ZamButtonDown:
      return idlePress(event);
    case ZamDoubleClick:
    case ZamMultiClick:
      if (!eventCell(event, column, row)) return 0;
      [[fallthrough]];
    case ZamButtonUp:
    case ZamButtonDragged:
      return focusedItem_ != nullptr && focusedItem_ == grabbedItem_ ? int(sendToFocused(event)) : kGoOn;
    case ZamPointerMoved:
      pointerOver(eventCell(event, column, row) ? getItem(column, row) : nullptr, event);
      break;
    case ZamLeaveGadget:
      pointerOver(nullptr, event);
      return kGoOn;
    case ZamFocusOut:
      gadgetKeys_ = false;
      return kGoOn;
    default:
      break;
  }
  return focusedItem_ != nullptr ? int(sendToFocused(event)) : kGoOn;
}

int ZamMatrix::idleKey(ZamEvent& event) {
  std::uint16_t key = event.detail;
  bool ctrlReturn = key == ZamKeyReturn && (event.modifiers & ZamControlMask) && !(event.modifiers & kOtherModifiers);
  if (ctrlReturn) {
    if (event.type == ZamKeyDown) return 1;
    if (focusedItem_ == nullptr) {
      ZamAbstractMatrixItem* item = getItem(lastColumn_, lastRow_);
      if (ZamGraphicMatrixItem::gadgetOf(item) != nullptr) setFocusItem(item, lastColumn_, lastRow_);
    }
    if (focusedItem_ != nullptr) gadgetKeys_ = !gadgetKeys_;
    return 1;
  }
  if (focusedItem_ == nullptr) return kGoOn;
  bool saved = gadgetKeys_, cursorKey = isCursorKey(key);
  if (!gadgetKeys_) {
    if (cursorKey) return kGoOn;
    gadgetKeys_ = true;
  }
  if (event.type == ZamKeyUp && key == ZamKeyReturn) gadgetKeys_ = false;
  if (sendToFocused(event)) return 1;
  gadgetKeys_ = cursorKey && event.type == ZamKeyDown ? false : saved;
  return kGoOn;
}

int ZamMatrix::idlePress(ZamEvent& event) {
  std::uint16_t column = 0, row = 0;
  if (!eventCell(event, column, row)) return kGoOn;
  ZamAbstractMatrixItem* item = getItem(column, row);
  grabbedItem_ = item;
  gadgetKeys_ = false;
  auto* gadget = dynamic_cast<ZamGadgetMatrixItem*>(item);
  if (gadget != nullptr && gadget->isInteractive()) {
    ensureVisible(column, row, true);
    if (exclusive_) deSelectAllAndRedraw();
    bool answer = sendToGadget(item, column, row, event, false);
    setFocusItem(item, column, row);
    gadgetKeys_ = true;
    return int(answer);
  }
  if (item != nullptr && isItemSensitive(column, row)) setFocusItem(nullptr, 0, 0);
  return kGoOn;
}

// A focus change may change what the tip under the pointer says: the shown
// tip is taken down and the one of the graphic under the pointer comes again
// after the delay.
void ZamMatrix::refreshToolTip() {
  ZamGraphic* graphic = getItemGraphic(pointerItem_);
  ZamView* view = getPort() != nullptr ? getView() : nullptr;
  if (graphic == nullptr || view == nullptr || ZamToolTip::getShown() == nullptr) return;
  ZamToolTip::pointerMoved(view, graphic, pointerPoint_);
}

// Tool tips of the graphics in cells, as the pointer goes from cell to cell.
void ZamMatrix::pointerOver(ZamAbstractMatrixItem* item, const ZamEvent& event) {
  pointerPoint_ = ZamPoint{event.x, event.y};
  if (item == pointerItem_) return;
  ZamView* view = getPort() != nullptr ? getView() : nullptr;
  bool tips = view != nullptr && ZamToolTip::isEnabled();
  if (ZamGraphic* old = getItemGraphic(pointerItem_); old != nullptr && tips) ZamToolTip::hide(view, old);
  pointerItem_ = item;
  ZamGraphic* graphic = getItemGraphic(item);
  if (graphic != nullptr && tips && graphic->wantsToolTip())
    ZamToolTip::startTimer(view, graphic, ZamPoint{event.x, event.y});
}
