/*
 * Does the geometry and painting of a table of cells: it turns pixel offsets into indexes and
 * back, finds the visible cells, and carries out a scroll as a pixel copy plus a repaint of what
 * the copy uncovers. It keeps no scroll position; callers pass the area and the first shown column
 * and row each time. Column offsets are counted from the edge where reading starts, and xOffset
 * and xOf mirror them for right to left. Painting narrows the clip to a range of cells, then draws
 * the grid and the cells of that range.
 */
#include "zamvistra/menus/internal/ZamTable.h"

#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamPalette.h"

#include <algorithm>

namespace {

// Works on its own copy, so the caller's rectangle is unchanged.
ZamRect clipped(ZamRect rect, const ZamRect& area) {
  rect.intersection(area);
  return rect;
}

std::uint32_t nonNegative(std::int64_t value) { return value > 0 ? std::uint32_t(value) : 0u; }

}  // namespace

std::uint32_t ZamTable::columnsWidth(std::uint16_t from, std::uint16_t to) const {
  // The run stops before the column to: a cell's width is asked for as column to column + span.
  // Equal widths are flagged so that the run need not be added up column by column.
  return runSize(sameColumnWidths(), from, to, [this](std::uint16_t i) { return columnWidth(i); });
}

std::uint32_t ZamTable::rowsHeight(std::uint16_t from, std::uint16_t to) const {
  return runSize(sameRowHeights(), from, to, [this](std::uint16_t i) { return rowHeight(i); });
}

void ZamTable::cellSpan(std::uint16_t column, std::uint16_t row, std::uint16_t& firstColumn, std::uint16_t& firstRow,
                        std::uint16_t& columnSpan, std::uint16_t& rowSpan) const {
  // By default each cell stands alone, as its own first cell with a span of 1 by 1.
  firstColumn = column;
  firstRow = row;
  columnSpan = 1;
  rowSpan = 1;
}

std::uint16_t ZamTable::indexAt(bool rows, std::int64_t offset, std::uint16_t from, std::uint16_t to) const {
  if (sameSizes(rows)) {
    std::uint32_t size = sizeOf(rows, 0);
    // Sizes of nothing: every offset lies past them.
    if (size == 0) return to;
    // With size 20, offset 45 and from 3 this gives 2 + 3 = 5. The result is not held to the
    // argument to and may pass it, so callers compare or limit it themselves.
    return std::uint16_t(offset / std::int64_t(size) + from);
  }
  std::int64_t sum = 0;
  for (std::uint32_t i = from; i < to; ++i) {
    sum += sizeOf(rows, std::uint16_t(i));
    // An offset equal to the sum belongs to the next cell: with sizes 10 and 30, offset 9 is in
    // the first and offset 10 in the second.
    if (offset < sum) return std::uint16_t(i);
  }
  return to;
}

std::uint16_t ZamTable::columnAt(std::int64_t offset, std::uint16_t from, std::uint16_t to) const {
  return indexAt(false, offset, from, to);
}

std::uint16_t ZamTable::rowAt(std::int64_t offset, std::uint16_t from, std::uint16_t to) const {
  return indexAt(true, offset, from, to);
}

std::int32_t ZamTable::lastVisible(bool rows, std::uint16_t first, std::uint32_t extent, std::uint16_t count) const {
  if (sameSizes(rows)) {
    std::uint32_t size = sizeOf(rows, 0);
    if (size == 0) return std::int32_t(count) - 1;
    // With size 20 and first 2, an extent of 90 gives 2 + 4 = 6, a cell cut by the edge. An extent
    // of 100 gives 7 with no remainder, and cell 7 would start right at the edge, so the answer is
    // again 6. The count is not looked at here; visibleRange applies it.
    std::int32_t last = std::int32_t(first + extent / size);
    return extent % size == 0 ? last - 1 : last;
  }
  std::uint64_t sum = 0;
  for (std::uint32_t i = first; i < count; ++i) {
    sum += sizeOf(rows, std::uint16_t(i));
    // A cell that ends exactly at the extent is the last one, which agrees with the step back
    // taken for equal sizes.
    if (sum >= extent) return std::int32_t(i);
  }
  return std::int32_t(count) - 1;
}

void ZamTable::visibleRange(const ZamRect& area, std::uint16_t firstColumn, std::uint16_t firstRow,
                            std::uint16_t columnCount, std::uint16_t rowCount, std::uint16_t& fromColumn,
                            std::uint16_t& toColumn, std::uint16_t& fromRow, std::uint16_t& toRow) const {
  std::int32_t lastColumn = std::min(lastVisible(false, firstColumn, area.width, columnCount), columnCount - 1);
  std::int32_t lastRow = std::min(lastVisible(true, firstRow, area.height, rowCount), rowCount - 1);
  toColumn = std::uint16_t(lastColumn);
  toRow = std::uint16_t(lastRow);
  // Keeps the start from passing the end: with 5 columns and a first column of 8, both become 4.
  fromColumn = std::uint16_t(std::min<std::int32_t>(firstColumn, lastColumn));
  fromRow = std::uint16_t(std::min<std::int32_t>(firstRow, lastRow));
}

std::int64_t ZamTable::xOffset(const ZamRect& area, std::int64_t x) const {
  // Right to left, the area's last pixel is offset 0, as cellRect lays it out.
  return isRightToLeft() ? area.right() - 1 - x : x - area.x;
}

std::int64_t ZamTable::xOf(const ZamRect& area, std::int64_t offset, std::int64_t width) const {
  // The width is needed for right to left because a cell's x is its left side: with the area's
  // right at 200, offset 0 and width 50 give 150.
  return isRightToLeft() ? area.right() - offset - width : area.x + offset;
}

bool ZamTable::cellRect(const ZamRect& area, std::uint16_t firstColumn, std::uint16_t firstRow, std::uint16_t column,
                        std::uint16_t row, ZamRect& rect) const {
  std::uint16_t spanColumns = 1, spanRows = 1;
  // In cell mode column and row are replaced by the first cell of the span, so everything below
  // measures the whole span whichever of its cells was asked for.
  if (cellMode()) cellSpan(column, row, column, row, spanColumns, spanRows);
  // Refuses a span only when its last cell also lies before the first shown one. A span of 3
  // starting at column 1 reaches column 3, so with first column 3 it is kept, and its offset is
  // minus the width of columns 1 and 2.
  if (std::int32_t(column) + spanColumns - 1 < firstColumn || std::int32_t(row) + spanRows - 1 < firstRow) return false;
  std::int64_t dx = column >= firstColumn ? std::int64_t(columnsWidth(firstColumn, column))
                                          : -std::int64_t(columnsWidth(column, firstColumn));
  std::int64_t dy =
      row >= firstRow ? std::int64_t(rowsHeight(firstRow, row)) : -std::int64_t(rowsHeight(row, firstRow));
  rect.width = columnsWidth(column, std::uint16_t(column + spanColumns));
  rect.height = rowsHeight(row, std::uint16_t(row + spanRows));
  rect.x = std::int32_t(xOf(area, dx, rect.width));
  rect.y = std::int32_t(area.y + dy);
  // A cell that starts exactly on the right or bottom limit still counts as inside.
  return rect.x <= area.right() && rect.y <= area.bottom();
}

bool ZamTable::pointToCell(const ZamRect& area, const ZamPoint& point, std::uint16_t firstColumn,
                           std::uint16_t firstRow, std::uint16_t columnCount, std::uint16_t rowCount,
                           std::uint16_t& column, std::uint16_t& row) const {
  if (point.x < area.x || point.x > area.right() || point.y < area.y || point.y > area.bottom()) return false;
  if (columnCount == 0 || rowCount == 0) return false;
  column = columnAt(xOffset(area, point.x), firstColumn, columnCount);
  row = rowAt(std::int64_t(point.y) - area.y, firstRow, rowCount);
  // The index can lie past the last cell when the cells do not fill the area. In that case column
  // and row have been written although the result is false, so callers should test the result
  // first.
  return row <= rowCount - 1 && column <= columnCount - 1;
}

void ZamTable::scrollTo(ZamAbstractPort* port, std::uint16_t oldRow, std::uint16_t oldColumn, std::uint16_t newRow,
                        std::uint16_t newColumn, const ZamRect& area) {
  if (port == nullptr || area.isEmpty()) return;
  // Distances are taken from the smaller index to the larger and are thus the same in both
  // directions; the two flags below carry the direction.
  auto dy = std::int32_t(rowsHeight(std::min(oldRow, newRow), std::max(oldRow, newRow)));
  auto dx = std::int32_t(columnsWidth(std::min(oldColumn, newColumn), std::max(oldColumn, newColumn)));
  bool rowsForward = newRow > oldRow;
  bool columnsForward = newColumn > oldColumn;
  if (dx != 0 || dy != 0) {
    // Right to left, columns going forward move the contents right.
    bool sourceShifted = isRightToLeft() ? !columnsForward : columnsForward;
    // In an area at x 0, 200 wide, going forward by 50 left to right copies the 150 pixels from x
    // 50 to x 0. Going back copies from x 0 to x 50. A scroll as large as the area leaves an empty
    // source, so there is no copy and the strips cover everything.
    ZamRect source{area.x + (sourceShifted ? dx : 0), area.y + (rowsForward ? dy : 0),
                   nonNegative(std::int64_t(area.width) - dx), nonNegative(std::int64_t(area.height) - dy)};
    ZamPoint destination{area.x + (sourceShifted ? 0 : dx), area.y + (rowsForward ? 0 : dy)};
    source = clipped(source, area);
    if (!source.isEmpty() && !copyArea(port, source, destination)) {
      // If the pixels could not be copied, nothing on screen can be reused and the whole area is
      // repainted.
      reDrawRect(port, area);
      return;
    }
  }
  exposeStrips(port, area, dx, dy, rowsForward, columnsForward);
}

void ZamTable::exposeStrips(ZamAbstractPort* port, const ZamRect& area, std::int32_t dx, std::int32_t dy,
                            bool rowsForward, bool columnsForward) {
  // The strip for the rows takes the full width and the one for the columns only the height left
  // over, so their shared corner is painted once. For an area of 200 by 100 at 0, 0, moving
  // forward by dx 50 and dy 30 left to right, the strips are 200 by 30 at y 70 and 50 by 70 at x
  // 150.
  std::uint32_t height = std::min<std::uint32_t>(std::uint32_t(dy), area.height);
  // Going forward over rows whose heights add up to nothing only gives a warning; the columns are
  // still handled.
  if (rowsForward && dy == 0) ZamWarning("ZamTable::scrollTo: sizey == 0");
  if (dy != 0) {
    std::int64_t y = rowsForward ? area.bottom() - dy : area.y;
    reDrawRect(port, clipped(ZamRect{area.x, std::int32_t(y), area.width, std::uint32_t(dy)}, area));
  }
  std::uint32_t restHeight = area.height - height;
  std::int32_t restY = rowsForward ? area.y : area.y + std::int32_t(height);
  if (columnsForward && dx == 0) {
    ZamWarning("ZamTable::scrollTo: sizex == 0");
    return;
  }
  // A vertical scroll of the whole height has already repainted everything, so no second strip
  // remains.
  if (dx == 0 || restHeight == 0) return;
  // Forward exposes the far edge: the right one, or the left one right to left.
  bool rightEdge = columnsForward != isRightToLeft();
  std::int64_t x = rightEdge ? area.right() - dx : area.x;
  reDrawRect(port, clipped(ZamRect{std::int32_t(x), restY, std::uint32_t(dx), restHeight}, area));
}

void ZamTable::draw(ZamAbstractPort* port, std::uint16_t firstColumn, std::uint16_t firstRow, std::uint16_t endColumn,
                    std::uint16_t endRow, ZamPalette* gridPalette, const ZamRect& area, const ZamRect& clip) {
  if (endColumn == 0 || endRow == 0 || firstColumn >= endColumn || firstRow >= endRow) return;
  ZamRect visible = clipped(clip, area);
  if (visible.isEmpty()) return;
  // Offsets of the clip's first and last pixels, from the far edge right to left.
  std::int64_t low = isRightToLeft() ? area.right() - visible.right() : visible.x - area.x;
  std::int64_t high = isRightToLeft() ? area.right() - 1 - visible.x : visible.right() - 1 - area.x;
  Range range{};
  // The index may lie past the end when the clip reaches beyond the cells, so it is held to the
  // last column. The first is then held between firstColumn and that limit, which keeps the range
  // in order; both its ends are included.
  range.lastColumn = std::min<std::uint16_t>(columnAt(std::max<std::int64_t>(high, 0), firstColumn, endColumn),
                                             std::uint16_t(endColumn - 1));
  range.firstColumn = std::min(std::max(columnAt(std::max<std::int64_t>(low, 0), firstColumn, endColumn), firstColumn),
                               range.lastColumn);
  range.lastRow = std::min<std::uint16_t>(
      rowAt(std::max<std::int64_t>(visible.bottom() - 1 - area.y, 0), firstRow, endRow), std::uint16_t(endRow - 1));
  range.firstRow = std::min(std::max(rowAt(std::max<std::int64_t>(visible.y - area.y, 0), firstRow, endRow), firstRow),
                            range.lastRow);
  // The grid goes first, so that cells are painted over it and not crossed by it.
  if (showGrid() && gridPalette != nullptr)
    drawGrid(port, gridPalette, area, visible, firstColumn, firstRow, endColumn, endRow, range);
  drawCells(port, area, visible, firstColumn, firstRow, range);
}

void ZamTable::drawGrid(ZamAbstractPort* port, ZamPalette* palette, const ZamRect& area, const ZamRect& clip,
                        std::uint16_t firstColumn, std::uint16_t firstRow, std::uint16_t endColumn,
                        std::uint16_t endRow, const Range& range) const {
  // Right to left, the lines stand one unit inside the mirrored boundary.
  auto lineX = [&](std::uint16_t column) {
    std::int64_t width = columnsWidth(firstColumn, column);
    return std::int32_t(isRightToLeft() ? area.right() - width - 1 : area.x + width);
  };
  auto lineY = [&](std::uint16_t row) { return std::int32_t(area.y + rowsHeight(firstRow, row)); };
  std::int32_t xs = lineX(range.firstColumn), xe = lineX(std::uint16_t(range.lastColumn + 1));
  std::int32_t ys = lineY(range.firstRow), ye = lineY(std::uint16_t(range.lastRow + 1));
  // The palette belongs to the caller, so the clip set here has to be reset after the last line.
  palette->setClip(&clip);
  for (std::uint32_t r = range.firstRow; r <= std::uint32_t(range.lastRow) + 1 && r <= endRow; ++r) {
    std::int32_t y = lineY(std::uint16_t(r));
    port->drawLine(palette, ZamPoint{xs, y}, ZamPoint{xe, y});
  }
  for (std::uint32_t c = range.firstColumn; c <= std::uint32_t(range.lastColumn) + 1 && c <= endColumn; ++c) {
    std::int32_t x = lineX(std::uint16_t(c));
    port->drawLine(palette, ZamPoint{x, ys}, ZamPoint{x, ye});
  }
  palette->resetClip();
}

void ZamTable::drawCells(ZamAbstractPort* port, const ZamRect& area, const ZamRect& clip, std::uint16_t firstColumn,
                         std::uint16_t firstRow, const Range& range) {
  ZamRegion region(clip);
  // Starts at the offset of the first cell in the range, then grows by one width or height per
  // step, so the sizes before it are added up only once.
  std::int64_t dx = columnsWidth(firstColumn, range.firstColumn);
  for (std::uint32_t c = range.firstColumn; c <= range.lastColumn; ++c) {
    auto column = std::uint16_t(c);
    std::uint32_t width = columnWidth(column);
    std::int64_t dy = rowsHeight(firstRow, range.firstRow);
    for (std::uint32_t r = range.firstRow; r <= range.lastRow; ++r) {
      auto row = std::uint16_t(r);
      std::uint32_t height = rowHeight(row);
      ZamRect rect{std::int32_t(xOf(area, dx, width)), std::int32_t(area.y + dy), width, height};
      // Advanced before the test for spans, since a covered cell that is skipped still takes up
      // its height.
      dy += height;
      if (cellMode()) {
        std::uint16_t spanColumn = column, spanRow = row, columns = 1, rows = 1;
        cellSpan(column, row, spanColumn, spanRow, columns, rows);
        // A cell covered by another's span is drawn with that cell.
        if (spanColumn != column || spanRow != row) continue;
        rect.width = columnsWidth(column, std::uint16_t(column + columns));
        rect.height = rowsHeight(row, std::uint16_t(row + rows));
        // Right to left, x depends on the width and must follow the span: with the area's right at
        // 200 and offset 0, growing from 50 to 100 wide moves x from 150 to 100.
        rect.x = std::int32_t(xOf(area, dx, rect.width));
      }
      drawCell(port, column, row, rect, &region);
    }
    dx += width;
  }
}
