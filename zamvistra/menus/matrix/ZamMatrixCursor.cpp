// The matrix's cursor: the next cell in a direction, the search for a
// selectable cell along a row or a column, and moving the cursor or going
// to a cell.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/menus/internal/ZamGraphicMatrixItem.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

#include <algorithm>

namespace {

enum : int { kLeftward = 1, kRightward = 2, kUpward = 4, kDownward = 8 };

// One step back or forth on an index that wraps; true when it wrapped.
bool wrapStep(std::uint16_t& index, std::uint16_t count, bool forward) {
  if (forward) {
    index = std::uint16_t(index + 1u < count ? index + 1u : 0u);
    return index == 0;
  }
  bool wraps = index == 0;
  index = std::uint16_t(wraps ? count - 1u : index - 1u);
  return wraps;
}

}  // namespace

bool ZamMatrix::isSelectable(std::uint16_t column, std::uint16_t row) const {
  return inStore(column, row) && isItemSensitive(column, row) &&
         ZamGraphicMatrixItem::gadgetOf(getItem(column, row)) == nullptr;
}

// Past the end of a row (column) the walk goes on in the next one.
bool ZamMatrix::stepCell(std::uint16_t& column, std::uint16_t& row, int direction) const {
  switch (direction) {
    case kLeftward:
    case kRightward:
      if (wrapStep(column, columnCount_, direction == kRightward)) wrapStep(row, rowCount_, direction == kRightward);
      return true;
    case kUpward:
    case kDownward:
      if (wrapStep(row, rowCount_, direction == kDownward)) wrapStep(column, columnCount_, direction == kDownward);
      return true;
    default:
      return false;
  }
}

// Whether the walk stops on the reached cell, goes on, or is back on the
// start's line with nothing selectable on the way; the row and column
// searches move the cell onto the selectable one they find.
ZamMatrix::Reached ZamMatrix::reachCell(std::uint16_t& column, std::uint16_t& row, std::uint16_t startColumn,
                                        std::uint16_t startRow) const {
  if (!autoLineSelection_ && !autoColumnSelection_) return isItemSensitive(column, row) ? kAccepted : kPassed;
  if (autoLineSelection_ && !findSelectableInRow(row, column)) return row == startRow ? kBack : kPassed;
  if (autoColumnSelection_ && !findSelectableInColumn(column, row)) return column == startColumn ? kBack : kPassed;
  return kAccepted;
}

void ZamMatrix::nextCell(std::uint16_t column, std::uint16_t row, int direction, std::uint16_t& outColumn,
                         std::uint16_t& outRow) const {
  outColumn = column;
  outRow = row;
  std::uint16_t c = column, r = row;
  // Every cell once, and once more for the searches that jump along a line.
  std::uint64_t steps = 2ull * columnCount_ * rowCount_ + 2;
  while (steps-- > 0 && stepCell(c, r, direction)) {
    if (c == column && r == row) return;
    Reached reached = reachCell(c, r, column, row);
    if (reached == kBack) return;
    if (reached == kAccepted) {
      outColumn = c;
      outRow = r;
      return;
    }
  }
}

bool ZamMatrix::findSelectableInRow(std::uint16_t row, std::uint16_t& column) const {
  if (row >= rowCount_ || column >= columnCount_) return false;
  for (std::uint32_t c = column; c < columnCount_; ++c)
    if (isSelectable(std::uint16_t(c), row)) return (column = std::uint16_t(c)), true;
  // Backwards the first column is not visited.
  for (std::uint32_t c = column; c > 1;)
    if (isSelectable(std::uint16_t(--c), row)) return (column = std::uint16_t(c)), true;
  return false;
}

bool ZamMatrix::findSelectableInColumn(std::uint16_t column, std::uint16_t& row) const {
  if (column >= columnCount_ || row >= rowCount_) return false;
  for (std::uint32_t r = row; r < rowCount_; ++r)
    if (isSelectable(column, std::uint16_t(r))) return (row = std::uint16_t(r)), true;
  for (std::uint32_t r = row; r > 1;)
    if (isSelectable(column, std::uint16_t(--r))) return (row = std::uint16_t(r)), true;
  return false;
}

void ZamMatrix::moveCursor(int direction) {
  std::uint16_t column = 0, row = 0;
  nextCell(lastColumn_, lastRow_, direction, column, row);
  if (column != lastColumn_ || row != lastRow_) {
    deSelectAllAndRedraw();
    focusOrSelect(column, row);
    ensureVisible(column, row, true);
  }
  anchorColumn_ = column;
  anchorRow_ = row;
}

void ZamMatrix::goToCell(std::uint16_t column, std::uint16_t row) {
  if (column >= columnCount_ || row >= rowCount_) return;
  if (!isItemSensitive(column, row)) {
    bool found = autoLineSelection_     ? findSelectableInRow(row, column)
                 : autoColumnSelection_ ? findSelectableInColumn(column, row)
                                        : false;
    if (!found) return;
  }
  deSelectAllAndRedraw();
  focusOrSelect(column, row);
  anchorColumn_ = column;
  anchorRow_ = row;
  ensureVisible(column, row, true);
}

void ZamMatrix::focusOrSelect(std::uint16_t column, std::uint16_t row) {
  ZamAbstractMatrixItem* item = getItem(column, row);
  if (ZamGraphicMatrixItem::gadgetOf(item) != nullptr) {
    setFocusItem(item, column, row);
    return;
  }
  setFocusItem(nullptr, 0, 0);
  autoSelectCell(column, row, true);
}

void ZamMatrix::getCursor(std::uint16_t& column, std::uint16_t& row) const {
  // The store may have shrunk since the cursor was last placed.
  column = std::min<std::uint16_t>(lastColumn_, std::uint16_t(columnCount_ - 1));
  row = std::min<std::uint16_t>(lastRow_, std::uint16_t(rowCount_ - 1));
}
