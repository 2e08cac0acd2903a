// The matrix's cell store: items in and out of cells, cell attributes,
// selection and per-item callbacks.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/menus/internal/ZamGraphicMatrixItem.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

#include <algorithm>

// Keeps the items in their cells together with what hangs on them: the attribute word, the
// callback, the holder of a gadget item and the matrix's focus, pointer and grab references. An
// item put in by set or add belongs to the matrix until remove hands it back or deletes it.
// Callbacks are keyed by the item's address and follow the item, while attributes belong to the
// cell and stay when set or remove changes its content.
ZamAbstractMatrixItem* ZamMatrix::getItem(std::uint16_t column, std::uint16_t row) const {
  if (column >= columnCount_ || row >= rowCount_) return nullptr;
  return columns_[column].items[row];
}

// Gives a gadget item's gadget to the matrix's holder, or takes it back.
bool ZamMatrix::attachGadget(ZamAbstractMatrixItem* item, bool attach) {
  ZamGraphic* gadget = ZamGraphicMatrixItem::gadgetOf(item);
  if (gadget == nullptr) return false;
  if (attach) {
    gadget->setHolder(getHolder());
    return true;
  }
  // The holder is asked to remove the gadget only if it really lists it, since attaching merely
  // sets the gadget's holder. That link is cleared afterwards in either case.
  if (ZamGraphicHolder* holder = gadget->getHolder()) {
    std::vector<ZamGraphic*> objects = holder->getObjects();
    if (std::find(objects.begin(), objects.end(), gadget) != objects.end()) holder->removeObject(gadget, false);
  }
  gadget->setHolder(nullptr);
  return true;
}

void ZamMatrix::forgetItem(ZamAbstractMatrixItem* item) {
  // One item can be focused, under the pointer and grabbed at once, so all three references are
  // checked.
  for (ZamAbstractMatrixItem** reference : {&focusedItem_, &pointerItem_, &grabbedItem_})
    if (*reference == item) *reference = nullptr;
}

// Out of range the item is not taken and stays with the caller. The cell's attributes are kept,
// unlike in add.
void ZamMatrix::set(std::uint16_t column, std::uint16_t row, ZamAbstractMatrixItem* item) {
  if (column >= columnCount_ || row >= rowCount_) return;
  ZamAbstractMatrixItem* old = columns_[column].items[row];
  // Taken out first (its callback dropped) even when it comes back.
  if (old != nullptr) remove(column, row, false);
  attachGadget(item, true);
  columns_[column].items[row] = item;
  // Setting the same item again must not delete it; it only loses its callback.
  if (old != nullptr && old != item) {
    forgetItem(old);
    delete old;
  }
}

void ZamMatrix::add(ZamAbstractMatrixItem* item) {
  // Takes the first empty cell going down each column: with 3 rows and (0,0) and (0,1) filled, the
  // next two items go to (0,2) and (1,0). When the store is full, the item is neither stored nor
  // deleted.
  for (std::uint16_t c = 0; c < columnCount_; ++c)
    for (std::uint16_t r = 0; r < rowCount_; ++r) {
      if (columns_[c].items[r] != nullptr) continue;
      attachGadget(item, true);
      columns_[c].items[r] = item;
      columns_[c].flags[r] = 0;
      return;
    }
}

bool ZamMatrix::remove(std::uint16_t column, std::uint16_t row, bool destroy) {
  if (column >= columnCount_ || row >= rowCount_) return false;
  ZamAbstractMatrixItem* item = columns_[column].items[row];
  if (item == nullptr) return false;
  // Callback, gadget and references are dealt with while the item still exists. An entry left
  // behind could later match a new item allocated at the same address.
  callbacks_.erase(item);
  attachGadget(item, false);
  forgetItem(item);
  if (destroy) delete item;
  columns_[column].items[row] = nullptr;
  return true;
}

const ZamMatrixItemCallback* ZamMatrix::getItemCallback(std::uint16_t column, std::uint16_t row) const {
  ZamAbstractMatrixItem* item = getItem(column, row);
  auto found = item ? callbacks_.find(item) : callbacks_.end();
  // The pointer leads into the map and is valid until this item's entry is erased, as remove does.
  return found == callbacks_.end() ? nullptr : &found->second;
}

void ZamMatrix::setItemCallback(std::uint16_t column, std::uint16_t row, ZamMatrixItemFunction function,
                                void* argument) {
  ZamAbstractMatrixItem* item = getItem(column, row);
  if (item == nullptr) return;
  // Only two nulls drop the entry; a null function with an argument is stored.
  if (function == nullptr && argument == nullptr)
    callbacks_.erase(item);
  else
    callbacks_[item] = ZamMatrixItemCallback{function, argument};
}

void ZamMatrix::putFlag(std::uint16_t c, std::uint16_t r, std::uint32_t bit, bool on) {
  if (!inStore(c, r)) return;
  std::uint32_t& word = columns_[c].flags[r];
  // bit may be a mask of several: clearing 0x18 in 0x09 leaves 0x01.
  word = on ? (word | bit) : (word & ~bit);
}

int ZamMatrix::getItemAlignment(std::uint16_t column, std::uint16_t row) const {
  if (hasFlag(column, row, kAlignLeft)) return kLeft;
  return hasFlag(column, row, kAlignRight) ? kRight : kCentre;
}

void ZamMatrix::setItemAlignment(std::uint16_t column, std::uint16_t row, int alignment) {
  // Both bits go first so that left and right are never set together; centre is stored as neither.
  putFlag(column, row, kAlignLeft | kAlignRight, false);
  if (alignment == kLeft) putFlag(column, row, kAlignLeft, true);
  if (alignment == kRight) putFlag(column, row, kAlignRight, true);
}

void ZamMatrix::setItemSensitive(std::uint16_t column, std::uint16_t row, bool sensitive) {
  putFlag(column, row, kInsensitive, !sensitive);
  // Making a cell insensitive also grays it, so setItemGrayed(false) has to come after this call
  // to keep its normal look.
  setItemGrayed(column, row, !sensitive);
}

bool ZamMatrix::isItemGrayed(std::uint16_t column, std::uint16_t row) const {
  return hasFlag(column, row, kInsensitive) && !hasFlag(column, row, kNotGrayed);
}

void ZamMatrix::setItemGrayed(std::uint16_t column, std::uint16_t row, bool grayed) {
  putFlag(column, row, kNotGrayed, !grayed);
}

void ZamMatrix::selectItem(std::uint16_t column, std::uint16_t row, bool selected) {
  if (!inStore(column, row)) return;
  putFlag(column, row, kSelected, selected);
  // Deselecting leaves the last cell where it was, and other selected cells stay selected even in
  // an exclusive matrix.
  if (!selected) return;
  lastColumn_ = column;
  lastRow_ = row;
}

void ZamMatrix::selectRow(std::uint16_t row, bool selected) {
  if (row >= rowCount_) return;
  // Insensitive cells are included, and the last selected cell does not move.
  for (std::uint16_t c = 0; c < columnCount_; ++c) putFlag(c, row, kSelected, selected);
}

void ZamMatrix::selectColumn(std::uint16_t column, bool selected) {
  if (column >= columnCount_) return;
  for (std::uint16_t r = 0; r < rowCount_; ++r) putFlag(column, r, kSelected, selected);
}

void ZamMatrix::deSelectAll() {
  for (Column& column : columns_)
    for (std::uint32_t& word : column.flags) word &= ~kSelected;
}

bool ZamMatrix::getFirstSelected(std::uint16_t& column, std::uint16_t& row) const {
  // The search goes column by column, so (0,5) is found before (1,0). With no selection the
  // arguments stay untouched.
  for (std::uint16_t c = 0; c < columnCount_; ++c)
    for (std::uint16_t r = 0; r < rowCount_; ++r)
      if (hasFlag(c, r, kSelected)) {
        column = c;
        row = r;
        return true;
      }
  return false;
}

ZamAbstractMatrixItem* ZamMatrix::getFirstSelectedItem(std::uint16_t& column, std::uint16_t& row) const {
  // Null can also mean that the selected cell is empty.
  return getFirstSelected(column, row) ? columns_[column].items[row] : nullptr;
}
