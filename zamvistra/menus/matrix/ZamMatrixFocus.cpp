// The keyboard focus of gadgets that live in cells: which gadget item has
// it, the events and notifications a gadget gets as it comes and goes,
// and the matrix's own focus passed on to that item.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/menus/matrix/ZamGadgetMatrixItem.h"
#include "zamvistra/menus/matrix/ZamInClosedRect.h"

namespace {

ZamGadgetMatrixItem* gadgetItem(ZamAbstractMatrixItem* item) { return dynamic_cast<ZamGadgetMatrixItem*>(item); }

}  // namespace

ZamGraphic* ZamMatrix::getItemGraphic(ZamAbstractMatrixItem* item) { return ZamGraphicMatrixItem::graphicOf(item); }

bool ZamMatrix::sendToGadget(ZamAbstractMatrixItem* item, std::uint16_t column, std::uint16_t row, ZamEvent& event,
                             bool itemBox) {
  auto* gadget = dynamic_cast<ZamGadget*>(ZamGraphicMatrixItem::gadgetOf(item));
  if (gadget == nullptr) return false;
  ZamRect box;
  bool placed = itemBox ? itemBBox(column, row, box, getTransformer()) : cellBBox(column, row, box, getTransformer());
  if (placed && !box.isEmpty()) gadget->reshape(box);
  const ZamGraphicSymbols& s = ZamGraphicSymbols::get();
  if (gadget->isInactive() || gadget->hasProperty(itemBox ? s.interactor : s.sensitive)) return false;
  bool press = event.type == ZamButtonDown || event.type == ZamDoubleClick || event.type == ZamMultiClick;
  if (press && !ZamInClosedRect(box, event.x, event.y)) return false;
  return gadget->handleEvent(event);
}

// The item's has-focus mark, and for a gadget on the screen the focus
// event through the cell and its notification.
void ZamMatrix::giveFocus(ZamAbstractMatrixItem* item, bool focus) {
  ZamGadgetMatrixItem* holder = gadgetItem(item);
  if (holder == nullptr) return;
  holder->setHasFocus(focus);
  auto* gadget = dynamic_cast<ZamGadget*>(holder->getGraphic());
  if (gadget == nullptr || gadget->getPort() == nullptr) return;
  ZamEvent event;
  event.type = focus ? ZamFocusIn : ZamFocusOut;
  sendToGadget(item, holder->getFocusColumn(), holder->getFocusRow(), event, true);
  if (focus)
    gadget->focusIn();
  else
    gadget->focusOut();
}

void ZamMatrix::setFocusItem(ZamAbstractMatrixItem* item, std::uint16_t column, std::uint16_t row) {
  ZamGadgetMatrixItem* next = gadgetItem(item);
  if (next == focusedItem_) return;
  ZamRect area, box;
  if (ZamGadgetMatrixItem* old = gadgetItem(focusedItem_)) {
    std::uint16_t c = old->getFocusColumn(), r = old->getFocusRow();
    if (itemBBox(c, r, box, getTransformer())) area.add(box);
    if (c < columnCount_ && r < rowCount_) putFlag(c, r, kSelected, false);
    giveFocus(old, false);
  }
  focusedItem_ = next;
  refreshToolTip();
  if (next != nullptr && column < columnCount_ && row < rowCount_) {
    next->setFocusCell(column, row);
    giveFocus(next, true);
    selectItem(column, row, true);
    if (itemBBox(column, row, box, getTransformer())) area.add(box);
  }
  reDrawArea(area);
}

void ZamMatrix::focusIn() {
  ZamAbstractMatrix::focusIn();
  if (focusedItem_ != nullptr) {
    ZamGadgetMatrixItem* item = gadgetItem(focusedItem_);
    giveFocus(item, true);
    selectItem(item->getFocusColumn(), item->getFocusRow(), true);
    return;
  }
  // Only a gadget in the first filled cell, row by row, takes the focus.
  for (std::uint16_t r = 0; r < rowCount_; ++r)
    for (std::uint16_t c = 0; c < columnCount_; ++c) {
      ZamAbstractMatrixItem* item = columns_[c].items[r];
      if (item == nullptr) continue;
      ZamGadgetMatrixItem* first = gadgetItem(item);
      if (first != nullptr && first->isInteractive()) setFocusItem(first, c, r);
      return;
    }
}

void ZamMatrix::focusOut() {
  ZamAbstractMatrix::focusOut();
  if (focusedItem_ != nullptr) giveFocus(focusedItem_, false);
}
