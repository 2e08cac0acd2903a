// The abstract matrix's cell geometry: sizes, the four areas, boxes, hit
// tests and the first shown cell.
#include "zamvistra/menus/internal/ZamAbstractMatrix.h"

#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/menus/internal/ZamMatrixTable.h"
#include "zamvistra/menus/looks/ZamWindowsMatrixLFHandler.h"

#include <algorithm>

// The column at to is not included; callers that want it counted pass its index plus one.
std::uint32_t ZamAbstractMatrix::columnsWidth(std::uint16_t from, std::uint16_t to) const {
  return ZamTable::runSize(sameColumnWidths(), from, to, [this](std::uint16_t i) { return columnWidth(i); });
}

std::uint32_t ZamAbstractMatrix::rowsHeight(std::uint16_t from, std::uint16_t to) const {
  return ZamTable::runSize(sameRowHeights(), from, to, [this](std::uint16_t i) { return rowHeight(i); });
}

void ZamAbstractMatrix::innerRect(ZamRect& rect, const ZamTransformer* transformer) const {
  if (ZamWindowsMatrixLFHandler* look = lookHandler()) {
    look->innerRect(this, rect, transformer);
    return;
  }
  // The qualified call takes the plain gadget box, past any override of boundingBox in this class
  // or below it.
  ZamGadget::boundingBox(rect, transformer);
}

// With an inner box of 200 by 100 at 0,0, fixed columns 50 wide and fixed rows 20 high, the corner
// is 50 by 20, the fixed rows 150 by 20 at x 50, the fixed columns 50 by 80 at y 20, and the
// scrolled area 150 by 80 at 50,20. Right to left, the fixed columns start at x 150 and the rest
// at 0. The first shown cell plays no part, so the areas stay the same while scrolling.
void ZamAbstractMatrix::computeAreas(ZamMatrixAreas& areas, const ZamTransformer* transformer) const {
  ZamRect inner;
  innerRect(inner, transformer);
  std::uint32_t h = rowsHeight(fixedRowCount_), w = columnsWidth(fixedColumnCount_);
  // Fixed parts larger than the inner box leave a rest of 0 instead of an unsigned difference that
  // wraps.
  std::uint32_t restWidth = inner.width > w ? inner.width - w : 0;
  std::uint32_t restHeight = inner.height > h ? inner.height - h : 0;
  bool rtl = ZamGetRightToLeft();
  std::int32_t fixedX = rtl ? std::int32_t(inner.right() - w) : inner.x;
  std::int32_t restX = rtl ? inner.x : inner.x + std::int32_t(w);
  std::int32_t restY = inner.y + std::int32_t(h);
  areas.corner = ZamRect{fixedX, inner.y, fixedColumnCount_ && fixedRowCount_ ? w : 0, h};
  areas.fixedRows = ZamRect{restX, inner.y, restWidth, fixedRowCount_ ? h : 0};
  areas.fixedColumns = ZamRect{fixedX, restY, fixedColumnCount_ ? w : 0, restHeight};
  areas.scrolled = ZamRect{restX, restY, restWidth, restHeight};
}

// The range covers the scrolled area only; fixed rows and columns are not part of it.
void ZamAbstractMatrix::visibleCells(std::uint16_t& firstColumn, std::uint16_t& lastColumn, std::uint16_t& firstRow,
                                     std::uint16_t& lastRow, const ZamTransformer* transformer) const {
  ZamMatrixAreas areas;
  computeAreas(areas, transformer);
  table_->visibleRange(areas.scrolled, firstColumn_, firstRow_, columnCount(), rowCount(), firstColumn, lastColumn,
                       firstRow, lastRow);
}

bool ZamAbstractMatrix::rowBBox(std::uint16_t row, ZamRect& rect, const ZamTransformer* transformer) const {
  // Rows between the fixed ones and firstRow_ are scrolled out of view and have no box. When false
  // is returned, rect is left as it was.
  if (row >= fixedRowCount_ && row < firstRow_) return false;
  ZamRect inner;
  innerRect(inner, transformer);
  // Fixed rows are measured from the top, the others from the end of the fixed ones. With rows of
  // 20 pixels, 1 fixed and firstRow_ 5, row 7 lies 20 + 40 = 60 below the top. The sum is 64 bits
  // wide so that a long run is compared with the bottom before it is narrowed.
  std::int64_t y = row < fixedRowCount_
                       ? inner.y + std::int64_t(rowsHeight(row))
                       : inner.y + std::int64_t(rowsHeight(fixedRowCount_)) + rowsHeight(firstRow_, row);
  if (y >= inner.bottom()) return false;
  // The box keeps the full row height, so the last visible row may reach below the inner
  // rectangle.
  rect = ZamRect{inner.x, std::int32_t(y), inner.width, rowHeight(row)};
  return true;
}

bool ZamAbstractMatrix::columnBBox(std::uint16_t column, ZamRect& rect, const ZamTransformer* transformer) const {
  if (column >= fixedColumnCount_ && column < firstColumn_) return false;
  ZamRect inner;
  innerRect(inner, transformer);
  std::int64_t x = column < fixedColumnCount_
                       ? inner.x + std::int64_t(columnsWidth(column))
                       : inner.x + std::int64_t(columnsWidth(fixedColumnCount_)) + columnsWidth(firstColumn_, column);
  if (x >= inner.right()) return false;
  rect = ZamRect{std::int32_t(x), inner.y, columnWidth(column), inner.height};
  return true;
}

// Picks the one area the cell belongs to, then measures from that area's first index: 0 in a fixed
// direction, the first shown one otherwise.
bool ZamAbstractMatrix::cellBBox(std::uint16_t column, std::uint16_t row, ZamRect& rect,
                                 const ZamTransformer* transformer) const {
  ZamMatrixAreas areas;
  computeAreas(areas, transformer);
  bool fixedColumn = column < fixedColumnCount_, fixedRow = row < fixedRowCount_;
  const ZamRect& area =
      fixedColumn ? (fixedRow ? areas.corner : areas.fixedColumns) : (fixedRow ? areas.fixedRows : areas.scrolled);
  return table_->cellRect(area, fixedColumn ? 0 : firstColumn_, fixedRow ? 0 : firstRow_, column, row, rect);
}

bool ZamAbstractMatrix::pointToCell(const ZamPoint& point, std::uint16_t& column, std::uint16_t& row,
                                    const ZamTransformer* transformer) const {
  ZamMatrixAreas areas;
  computeAreas(areas, transformer);
  std::uint16_t columns = columnCount(), rows = rowCount();
  // The index ranges passed for the four areas must match those drawCells uses, or a point would
  // find another cell than the one drawn there.
  if (table_->pointToCell(areas.scrolled, point, firstColumn_, firstRow_, columns, rows, column, row)) return true;
  if (fixedColumnCount_ != 0 && fixedRowCount_ != 0 &&
      table_->pointToCell(areas.corner, point, 0, 0, fixedColumnCount_, fixedRowCount_, column, row))
    return true;
  if (fixedColumnCount_ != 0 &&
      table_->pointToCell(areas.fixedColumns, point, 0, firstRow_, fixedColumnCount_, rows, column, row))
    return true;
  return fixedRowCount_ != 0 &&
         table_->pointToCell(areas.fixedRows, point, firstColumn_, 0, columns, fixedRowCount_, column, row);
}

// Here each cell covers just itself, so the first cell of the span is the cell asked for.
void ZamAbstractMatrix::cellSpan(std::uint16_t column, std::uint16_t row, std::uint16_t& firstColumn,
                                 std::uint16_t& firstRow, std::uint16_t& columnSpan, std::uint16_t& rowSpan) const {
  firstColumn = column;
  firstRow = row;
  columnSpan = 1;
  rowSpan = 1;
}

// The position counts pixels from the start of index 0, fixed ones included. An empty matrix gives
// 0xFFFF, a position before the start gives 0, and one past the end gives the last index.
std::uint16_t ZamAbstractMatrix::indexAtPosition(bool rows, std::int64_t position) const {
  std::uint16_t count = rows ? rowCount() : columnCount();
  if (count == 0) return 0xFFFF;
  if (rows ? sameRowHeights() : sameColumnWidths()) {
    // Equal sizes need one division: position 45 with size 20 gives index 2. A size of 0 would
    // divide by zero and gives index 0 instead.
    std::uint32_t size = rows ? rowHeight(0) : columnWidth(0);
    std::int64_t index = size == 0 ? 0 : position / size;
    return std::uint16_t(std::clamp<std::int64_t>(index, 0, count - 1));
  }
  std::int64_t sum = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    sum += rows ? rowHeight(std::uint16_t(i)) : columnWidth(std::uint16_t(i));
    // A position on a border belongs to the later index: with sizes 10, 30 and 20, position 10
    // gives index 1.
    if (sum > position) return std::uint16_t(i);
  }
  return std::uint16_t(count - 1);
}

// The first index that shows index at the end of an extent of that size.
std::uint16_t ZamAbstractMatrix::firstToShow(bool rows, std::uint16_t index, std::int64_t extent) const {
  std::uint16_t first = rows ? firstRow_ : firstColumn_;
  // An index before the first shown one is simply made the first.
  if (index <= first) return index;
  std::uint16_t count = rows ? rowCount() : columnCount();
  std::uint16_t fixed = rows ? fixedRowCount_ : fixedColumnCount_;
  auto run = [&](std::uint16_t a, std::uint16_t b) { return rows ? rowsHeight(a, b) : columnsWidth(a, b); };
  // d is how far the fixed part and the run up to index stick out of the extent; leading indexes
  // are dropped until it is used up. With sizes of 20, 1 fixed, first 1, index 6 and an extent of
  // 100, d is 120 - 100 + 20 = 40, so two are dropped and the result is 3.
  std::int64_t d = std::int64_t(run(first, std::uint16_t(index + 1))) - extent + run(0, fixed);
  std::uint32_t candidate = first;
  while (d > 0 && candidate < count) {
    d -= rows ? rowHeight(std::uint16_t(candidate)) : columnWidth(std::uint16_t(candidate));
    ++candidate;
  }
  return std::uint16_t(std::min<std::uint32_t>(candidate, 0xFFFF));
}

void ZamAbstractMatrix::setFirstOrScroll(std::uint16_t column, std::uint16_t row, bool redraw) {
  if (column >= columnCount() || row >= rowCount()) return;
  // A fixed column is always in view, so it stands for no change in that direction; the same goes
  // for rows.
  if (column < fixedColumnCount_) column = firstColumn_;
  if (row < fixedRowCount_) row = firstRow_;
  if (redraw)
    scrollTo(column, row);
  else
    setFirstCell(column, row);
  adjustScrollBars();
}

void ZamAbstractMatrix::ensureVisible(std::uint16_t column, std::uint16_t row, bool redraw) {
  if (row >= rowCount() || column >= columnCount()) return;
  ZamRect inner;
  innerRect(inner, getTransformer());
  // Each direction is worked out on its own, so a cell already in view one way moves only the
  // other way.
  setFirstOrScroll(firstToShow(false, column, inner.width), firstToShow(true, row, inner.height), redraw);
}

// The first index after the fixed ones that keeps the empty space after
// the last index below one whole index.
std::uint16_t ZamAbstractMatrix::fitFirst(bool rows, std::int64_t extent) const {
  std::uint16_t count = rows ? rowCount() : columnCount();
  std::uint16_t fixed = rows ? fixedRowCount_ : fixedColumnCount_;
  std::uint16_t first = rows ? firstRow_ : firstColumn_;
  // The first index may lie past the end after cells were removed, so it starts again from the
  // last one.
  if (first >= count) first = std::max<std::int32_t>(fixed, count - 1);
  auto run = [&](std::uint16_t a, std::uint16_t b) { return rows ? rowsHeight(a, b) : columnsWidth(a, b); };
  // A negative d is the empty space after the last index. With 10 rows of 20 pixels, none fixed,
  // first 8 and an extent of 90, d runs -50, -30, -10 while first goes to 6; the next step would
  // make it 10 and is not taken.
  std::int64_t d = std::int64_t(run(first, count)) - extent + run(0, fixed);
  while (d < 0 && first > fixed) {
    d += rows ? rowHeight(std::uint16_t(first - 1)) : columnWidth(std::uint16_t(first - 1));
    if (d < 0)
      --first;
    else
      break;
  }
  return first;
}

void ZamAbstractMatrix::fitFirstCell(bool redraw) {
  if (columnCount() == 0 || rowCount() == 0) return;
  ZamRect inner;
  innerRect(inner, getTransformer());
  setFirstOrScroll(fitFirst(false, inner.width), fitFirst(true, inner.height), redraw);
}

// Brings the wanted cell into range and returns whether it differs from the present first cell.
// With 10 columns, 2 of them fixed, and firstColumn_ 4, column 15 becomes 9 and column 1 becomes
// 4.
bool ZamAbstractMatrix::scrollTarget(std::uint16_t& column, std::uint16_t& row) const {
  std::uint16_t columns = columnCount(), rows = rowCount();
  if (column >= columns) column = std::uint16_t(std::max<std::int32_t>(fixedColumnCount_, std::int16_t(columns - 1)));
  // With all columns fixed, the line above gives the column count itself. This pulls it back to a
  // fixed column, which then becomes firstColumn_, meaning no change.
  if (column >= columns) column = std::uint16_t(columns - 1);
  if (row >= rows) row = std::uint16_t(std::max<std::int32_t>(fixedRowCount_, std::int16_t(rows - 1)));
  if (row >= rows) row = std::uint16_t(rows - 1);
  if (column < fixedColumnCount_) column = firstColumn_;
  if (row < fixedRowCount_) row = firstRow_;
  return column != firstColumn_ || row != firstRow_;
}

void ZamAbstractMatrix::scrollTo(std::uint16_t column, std::uint16_t row) {
  if (!scrollTarget(column, row)) return;
  ZamMatrixAreas areas;
  computeAreas(areas, getTransformer());
  std::uint16_t oldColumn = firstColumn_, oldRow = firstRow_;
  // The new first cell is set before the table scrolls, so code that asks the matrix while drawing
  // gets the new position. The old one was saved above because the table needs both.
  setFirstCell(column, row);
  if (ZamAbstractPort* port = getPort()) {
    // Fixed rows move only sideways, fixed columns only up and down, and the corner not at all.
    // These calls take rows before columns, the reverse of the table's draw.
    if (column != oldColumn) table_->scrollTo(port, 0, oldColumn, 0, column, areas.fixedRows);
    if (row != oldRow) table_->scrollTo(port, oldRow, 0, row, 0, areas.fixedColumns);
    table_->scrollTo(port, oldRow, oldColumn, row, column, areas.scrolled);
  }
  adjustScrollBars();
  for (ZamScrollBar* bar : {getScrollBar(ZamScrollBar::kVertical), getScrollBar(ZamScrollBar::kHorizontal)})
    if (bar) bar->reDraw();
}
