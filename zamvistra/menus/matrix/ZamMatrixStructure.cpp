// Rows and columns inserted into or removed from the cell store, with the
// sizes, the edited cell, the cursor and the first shown cell following.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

#include <algorithm>

void ZamMatrix::insertColumn(std::uint16_t at, std::uint16_t count) { insertLines(false, at, count); }
void ZamMatrix::insertRow(std::uint16_t at, std::uint16_t count) { insertLines(true, at, count); }
void ZamMatrix::removeColumn(std::uint16_t column, bool destroy) { removeLine(false, column, destroy); }
void ZamMatrix::removeRow(std::uint16_t row, bool destroy) { removeLine(true, row, destroy); }

void ZamMatrix::insertLines(bool rows, std::uint16_t at, std::uint16_t count) {
  std::uint16_t& lines = rows ? rowCount_ : columnCount_;
  std::uint32_t across = rows ? columnCount_ : rowCount_;
  // The store keeps 16-bit counts and its bound on cells.
  std::uint32_t most = std::min<std::uint32_t>(0xFFFFu, kMostCells / across);
  count = std::uint16_t(std::min<std::uint32_t>(count, most > lines ? most - lines : 0));
  if (count == 0) return;
  at = std::min(at, lines);
  if (rows) {
    for (Column& column : columns_) {
      column.items.insert(column.items.begin() + at, count, nullptr);
      column.flags.insert(column.flags.begin() + at, count, 0);
    }
  } else {
    Column empty{std::vector<ZamAbstractMatrixItem*>(rowCount_, nullptr), std::vector<std::uint32_t>(rowCount_, 0)};
    columns_.insert(columns_.begin() + at, count, empty);
  }
  std::uint16_t& edited = rows ? editedRow_ : editedColumn_;
  if (textField_ != nullptr && at <= edited) edited = std::uint16_t(edited + count);
  std::vector<std::uint32_t>& positions = rows ? rowPositions_ : columnPositions_;
  std::uint32_t size = rows ? yGrid_ : xGrid_;
  positions.insert(positions.begin() + at + 1, count, 0);
  for (std::uint32_t i = at + 1u; i < positions.size(); ++i)
    positions[i] = i <= at + count ? positions[at] + (i - at) * size : positions[i] + count * size;
  lines = std::uint16_t(lines + count);
  adjustScrollBars();
}

void ZamMatrix::removeLine(bool rows, std::uint16_t index, bool destroy) {
  std::uint16_t& lines = rows ? rowCount_ : columnCount_;
  if (lines <= 1) return;
  index = std::min<std::uint16_t>(index, lines - 1);
  std::uint16_t& edited = rows ? editedRow_ : editedColumn_;
  if (textField_ != nullptr && edited == index)
    hideTextField();
  else if (edited > index)
    --edited;
  std::uint16_t across = rows ? columnCount_ : rowCount_;
  for (std::uint16_t i = 0; i < across; ++i) remove(rows ? i : index, rows ? index : i, destroy);
  if (rows) {
    for (Column& column : columns_) {
      column.items.erase(column.items.begin() + index);
      column.flags.erase(column.flags.begin() + index);
    }
  } else {
    columns_.erase(columns_.begin() + index);
  }
  std::vector<std::uint32_t>& positions = rows ? rowPositions_ : columnPositions_;
  std::uint32_t size = positions[index + 1u] - positions[index];
  positions.erase(positions.begin() + index + 1);
  for (std::uint32_t i = index + 1u; i < positions.size(); ++i) positions[i] -= size;
  lines = std::uint16_t(lines - 1);
  keepCellsInside();
  fitFirstCell(false);
  adjustScrollBars();
}

// After a removal: the fixed counts, the first shown cell, the cursor, the
// anchor and the last edited cell stay within the store. A fixed line stays
// fixed while it is there: a table whose last scrolled row goes keeps its
// header as a header, not as a row that may be selected.
void ZamMatrix::keepCellsInside() {
  std::uint16_t lastColumn = std::uint16_t(columnCount_ - 1), lastRow = std::uint16_t(rowCount_ - 1);
  setFixedColumnCount(std::min(getFixedColumnCount(), columnCount_));
  setFixedRowCount(std::min(getFixedRowCount(), rowCount_));
  setFirstCell(std::max(std::min(getFirstColumn(), lastColumn), getFixedColumnCount()),
               std::max(std::min(getFirstRow(), lastRow), getFixedRowCount()));
  lastColumn_ = std::min(lastColumn_, lastColumn);
  lastRow_ = std::min(lastRow_, lastRow);
  anchorColumn_ = std::min(anchorColumn_, lastColumn);
  anchorRow_ = std::min(anchorRow_, lastRow);
  setEditedCell(std::min(editedColumn_, lastColumn), std::min(editedRow_, lastRow));
}
