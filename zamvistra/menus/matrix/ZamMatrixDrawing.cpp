// The matrix's drawing: each cell's relief or selection and its item, the
// in-place text field over the edited cell, and the look's four areas.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/internal/ZamGraphicMatrixItem.h"
#include "zamvistra/menus/looks/ZamWindowsMatrixLFHandler.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"
#include "zamvistra/menus/matrix/ZamShrunkSize.h"

void ZamMatrix::computeAreas(ZamMatrixAreas& areas, const ZamTransformer* transformer) const {
  if (ZamWindowsMatrixLFHandler* look = lookHandler())
    look->areas(this, areas, transformer);
  else
    ZamAbstractMatrix::computeAreas(areas, transformer);
}

// Without a look handler no relief is painted, yet drawCell still takes the thickness off the
// item's rectangle, so the item keeps the same place either way.
void ZamMatrix::drawReliefCell(ZamAbstractPort* port, std::uint16_t column, std::uint16_t row, const ZamRect& rect,
                               const ZamRegion* clip) {
  if (ZamWindowsMatrixLFHandler* look = lookHandler()) look->drawRelief(this, port, column, row, rect, clip);
}

void ZamMatrix::fillSelection(ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip) {
  if (ZamWindowsMatrixLFHandler* look = lookHandler()) look->fillSelection(this, port, rect, clip);
}

void ZamMatrix::drawCell(ZamAbstractPort* port, std::uint16_t column, std::uint16_t row, const ZamRect& cell,
                         const ZamRegion* clip) {
  // The item rectangle: the spacing, and the grid line when there is one.
  std::uint32_t line = getShowGrid() ? 1 : 0;
  // The grid line sits on the leading side only. With a spacing of 2 and the grid shown, lead is 3
  // and inset 5: a cell 50 wide at x 0 gives an item from 3 to 48, which leaves 2 on the right.
  // Right to left the item starts at 2 instead, and the extra pixel falls on the right.
  std::int32_t lead = spacing_ + std::int32_t(line);
  std::uint32_t inset = 2u * spacing_ + line;
  ZamRect rect{cell.x + (ZamGetRightToLeft() ? spacing_ : lead), cell.y + lead, ZamShrunkSize(cell.width, inset),
               ZamShrunkSize(cell.height, inset)};
  if (rect.isEmpty()) return;
  // The store is read without a range check, so the caller must pass a column and row that exist.
  ZamAbstractMatrixItem* item = columns_[column].items[row];
  // Relief wins over selection: a relief cell gets no selection fill here, its look being left to
  // the handler. A cell holding a gadget gets none either, as setFocusItem selects such a cell
  // merely to mark the focus.
  if (isItemRelief(column, row)) {
    drawReliefCell(port, column, row, rect, clip);
    std::uint16_t t = getThickness();
    rect = ZamRect{rect.x + t, rect.y + t, ZamShrunkSize(rect.width, 2u * t), ZamShrunkSize(rect.height, 2u * t)};
  } else if (isItemSelected(column, row) && ZamGraphicMatrixItem::gadgetOf(item) == nullptr) {
    fillSelection(port, rect, clip);
  }
  // Tested again because the relief's thickness may have used up what was left of the rectangle.
  if (!rect.isEmpty() && item != nullptr) item->draw(this, column, row, port, rect, clip);
}

void ZamMatrix::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamAbstractMatrix::draw(port, transformer, clip);
  if (!allowEdition_ || textField_ == nullptr) return;
  ZamRect rect, inner;
  if (!itemBBox(editedColumn_, editedRow_, rect, transformer) || rect.isEmpty()) return;
  innerRect(inner, transformer);
  ZamRegion region(rect);
  if (clip != nullptr) {
    region = *clip;
    region.intersection(rect);
  }
  // The field is painted last, over the cells, and is held to the edited cell, the caller's clip
  // and the inner rectangle together, so a cell that is partly scrolled out does not let its field
  // spill over the border.
  region.intersection(inner);
  textField_->draw(port, transformer, &region);
}
