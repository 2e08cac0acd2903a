// The matrix's column widths and row heights: the position tables, resizing
// one column or row, fitting them to the gadget, the boxes of cells and
// items, and re-dimensioning the store.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

#include <algorithm>
#include <cmath>

std::uint32_t ZamMatrix::columnSize(std::uint16_t i) const {
  // The table holds the edges between columns, one more than there are columns. Edges 0, 20, 50
  // give column 1 a width of 50 - 20 = 30; a column outside the store has width 0.
  return i < columnCount_ ? columnPositions_[i + 1u] - columnPositions_[i] : 0;
}

std::uint32_t ZamMatrix::rowSize(std::uint16_t i) const {
  return i < rowCount_ ? rowPositions_[i + 1u] - rowPositions_[i] : 0;
}

std::uint32_t ZamMatrix::columnsWidth(std::uint16_t from, std::uint16_t to) const {
  to = std::min(to, columnCount_);
  // The range leaves out its end, which is first cut to the store. With edges 0, 20, 50, the range
  // from 0 to 2 is 50 wide; a reversed or empty one gives 0 instead of an unsigned wrap.
  return from < to ? columnPositions_[to] - columnPositions_[from] : 0;
}

std::uint32_t ZamMatrix::rowsHeight(std::uint16_t from, std::uint16_t to) const {
  to = std::min(to, rowCount_);
  return from < to ? rowPositions_[to] - rowPositions_[from] : 0;
}

// The bars follow too: a subclass may place them by the sizes of its cells.
void ZamMatrix::updateLayout() {
  fitFirstCell(false);
  moveBars();
  adjustScrollBars();
}

// Both bars stand outside the rectangle before the as-needed pass runs: a
// pass between the two would make the second bar itself, inside the
// rectangle, and a matrix read back would lose that bar's size each time.
void ZamMatrix::addBars(bool vertical, bool horizontal) {
  if (vertical && attachScrollBar(ZamScrollBar::kVertical) && ZamGetRightToLeft()) {
    ZamRect rect = getRect();
    // The matrix moves right by the width of its new bar. Writing subtracts the same width, so a
    // matrix written and read back keeps its place.
    rect.x += std::int32_t(getScrollBar(ZamScrollBar::kVertical)->getRect().width);
    setRect(rect);
  }
  if (horizontal) attachScrollBar(ZamScrollBar::kHorizontal);
  adjustScrollBars();
}

void ZamMatrix::setXgrid(std::uint32_t width) {
  // A zero width becomes 1, so equal columns keep distinct edges. When the columns differ in
  // width, the table is left alone and the value serves for columns inserted later.
  xGrid_ = width == 0 ? 1 : width;
  if (sameColumnWidth_)
    for (std::uint32_t i = 0; i <= columnCount_; ++i) columnPositions_[i] = i * xGrid_;
  updateLayout();
}

void ZamMatrix::setYgrid(std::uint32_t height) {
  yGrid_ = height == 0 ? 1 : height;
  if (sameRowHeight_)
    for (std::uint32_t i = 0; i <= rowCount_; ++i) rowPositions_[i] = i * yGrid_;
  updateLayout();
}

void ZamMatrix::changeSize(bool rows, std::uint16_t index, std::uint32_t size) {
  std::vector<std::uint32_t>& positions = rows ? rowPositions_ : columnPositions_;
  std::uint32_t count = rows ? rowCount_ : columnCount_;
  // The index counts from 0, and this is the number of the line's far edge, the first one that
  // moves.
  std::uint32_t i = index + 1u;
  if (i > count) return;
  // Signed and 64 bits wide, because shrinking a line gives a negative difference of unsigned
  // sizes.
  std::int64_t delta = std::int64_t(size) - (positions[i] - positions[i - 1]);
  // Asking for the present size returns here, before the equal-size flag is cleared.
  if (delta == 0) return;
  (rows ? sameRowHeight_ : sameColumnWidth_) = false;
  bool vertical = false, horizontal = false;
  getScrollBarsAsNeeded(vertical, horizontal);
  // Lines are refitted when this direction has no bar and needs none; otherwise the total may grow
  // and be scrolled.
  bool fitting = autoFitToSize_ &&
                 getScrollBar(rows ? ZamScrollBar::kVertical : ZamScrollBar::kHorizontal) == nullptr &&
                 !(rows ? vertical : horizontal);
  // The last one gives what the resized one takes, down to nothing.
  if (fitting && adjustLast_ && delta > 0)
    delta = std::min<std::int64_t>(delta, positions[count] - positions[count - 1]);
  for (std::uint32_t k = i; k <= count; ++k) positions[k] = std::uint32_t(std::int64_t(positions[k]) + delta);
  if (fitting) fitToExtent(rows);
}

void ZamMatrix::changeColumnSize(std::uint16_t column, std::uint32_t size) { changeSize(false, column, size); }
void ZamMatrix::changeRowSize(std::uint16_t row, std::uint32_t size) { changeSize(true, row, size); }

void ZamMatrix::resizeColumn(std::uint16_t column, std::uint32_t size) {
  // The argument is the number of an edge, not of a column: 1 resizes column 0, and edge 0 has no
  // column before it.
  if (column == 0 || column > columnCount_) return;
  changeColumnSize(std::uint16_t(column - 1), size);
  ZamScrollBar* bar = getScrollBar(ZamScrollBar::kHorizontal);
  if (bar != nullptr && getHolder() != nullptr) getHolder()->invalidate(bar);
  updateLayout();
}

void ZamMatrix::resizeRow(std::uint16_t row, std::uint32_t size) {
  if (row == 0 || row > rowCount_) return;
  changeRowSize(std::uint16_t(row - 1), size);
  ZamScrollBar* bar = getScrollBar(ZamScrollBar::kVertical);
  if (bar != nullptr && getHolder() != nullptr) getHolder()->invalidate(bar);
  updateLayout();
}

void ZamMatrix::fitToExtent(bool rows) {
  ZamRect inner;
  innerRect(inner, nullptr);
  std::int64_t extent = rows ? inner.height : inner.width;
  std::vector<std::uint32_t>& positions = rows ? rowPositions_ : columnPositions_;
  std::uint32_t count = rows ? rowCount_ : columnCount_;
  std::uint16_t fixed = rows ? getFixedRowCount() : getFixedColumnCount();
  std::uint16_t first = rows ? getFirstRow() : getFirstColumn();
  if (rows ? sameRowHeight_ : sameColumnWidth_) {
    // One unit of the extent is held back and no line falls below 1. An extent of 101 gives 4
    // columns 25 each, while 10 columns in an extent of 3 get 1 each. The count must not be 0.
    auto size = std::uint32_t(std::max<std::int64_t>((extent - 1) / count, 1));
    (rows ? yGrid_ : xGrid_) = size;
    for (std::uint32_t i = 1; i <= count; ++i) positions[i] = i * size;
  } else {
    std::int64_t total = std::int64_t(positions[count]) + positions[fixed] - positions[first];
    // Guards the division in the scaling below.
    if (total == 0) return;
    if (adjustLast_) {
      // In that example an extent of 50 puts the last edge at 50 - 40 + 60 = 70, so the last line
      // grows from 30 to 40.
      std::int64_t target = extent - total + positions[count];
      // The last line can shrink to nothing, but its edge stays at or after the one before it.
      positions[count] = std::uint32_t(std::max<std::int64_t>(target, positions[count - 1]));
    } else {
      // The edges are scaled, not the sizes, so rounding does not add up from line to line. With
      // extent 45 and total 30, edges 10 and 30 become 15 and 45.
      for (std::uint32_t i = 1; i <= count; ++i)
        positions[i] = std::uint32_t(std::lround(double(positions[i]) * double(extent) / double(total)));
    }
  }
  // The fitted direction goes back to its first line after the fixed ones; the other keeps its
  // scrolled position.
  if (rows)
    setFirstCell(getFirstColumn(), fixed);
  else
    setFirstCell(fixed, getFirstRow());
}

void ZamMatrix::fitWidthToSize() { fitToExtent(false); }
void ZamMatrix::fitHeightToSize() { fitToExtent(true); }

void ZamMatrix::fitToSize() {
  fitWidthToSize();
  fitHeightToSize();
}

void ZamMatrix::applyTransform(const ZamTransformer& transformer) {
  // The base class comes first, because the fitting below measures the inner rectangle of the
  // transformed matrix.
  ZamAbstractMatrix::applyTransform(transformer);
  if (autoFitToSize_) {
    bool vertical = false, horizontal = false;
    getScrollBarsAsNeeded(vertical, horizontal);
    if (getScrollBar(ZamScrollBar::kVertical) == nullptr && !vertical) fitHeightToSize();
    if (getScrollBar(ZamScrollBar::kHorizontal) == nullptr && !horizontal) fitWidthToSize();
  }
  updateLayout();
}

bool ZamMatrix::itemBBox(std::uint16_t column, std::uint16_t row, ZamRect& rect,
                         const ZamTransformer* transformer) const {
  if (!cellBBox(column, row, rect, transformer)) return false;
  // With the grid shown and a spacing of 2, a cell 40 wide gives an item box 40 - 5 = 35 wide,
  // starting 3 in from the left, or 2 in when the layout runs right to left.
  std::uint32_t line = getShowGrid() ? 1 : 0;
  std::int32_t lead = spacing_ + std::int32_t(line);
  rect.x += ZamGetRightToLeft() ? spacing_ : lead;
  rect.y += lead;
  std::uint32_t inset = 2u * spacing_ + line;
  // A cell smaller than its margins gets a zero size instead of a wrapped unsigned one.
  rect.width = rect.width > inset ? rect.width - inset : 0;
  rect.height = rect.height > inset ? rect.height - inset : 0;
  return true;
}

bool ZamMatrix::rangeBBox(std::uint16_t column1, std::uint16_t row1, std::uint16_t column2, std::uint16_t row2,
                          ZamRect& rect, const ZamTransformer* transformer) const {
  ZamRect first, second;
  bool one = cellBBox(column1, row1, first, transformer), two = cellBBox(column2, row2, second, transformer);
  // If one corner cell has no box, the other's stands for the range; if neither has, the result is
  // false and the rectangle is not to be used.
  rect = one ? first : second;
  if (one && two) rect.add(second);
  return one || two;
}

ZamAbstractMatrixItem* ZamMatrix::pointToItem(const ZamPoint& point, std::uint16_t& column, std::uint16_t& row,
                                              const ZamTransformer* transformer) const {
  // Null can mean no cell at the point or a cell without an item; callers that must tell them
  // apart need pointToCell.
  return pointToCell(point, column, row, transformer) ? getItem(column, row) : nullptr;
}

void ZamMatrix::reDrawItem(std::uint16_t column, std::uint16_t row, const ZamTransformer* transformer) {
  ZamRect rect;
  if (itemBBox(column, row, rect, transformer) && !rect.isEmpty()) reDrawRect(rect);
}

void ZamMatrix::reinitialize(std::uint16_t columns, std::uint16_t rows) {
  // The old cells, counts and callbacks are set aside before initStore, which builds the new store
  // in the same members.
  std::vector<Column> old = std::move(columns_);
  std::uint16_t oldColumns = columnCount_, oldRows = rowCount_;
  auto oldCallbacks = std::move(callbacks_);
  // A moved-from map has no promised content, so it is emptied before records are put back.
  callbacks_.clear();
  initStore(columns, rows);
  sameColumnWidth_ = sameRowHeight_ = true;
  for (std::uint16_t c = 0; c < oldColumns; ++c)
    for (std::uint16_t r = 0; r < oldRows; ++r) {
      ZamAbstractMatrixItem* item = old[c].items[r];
      const bool kept = c < columnCount_ && r < rowCount_;
      // An empty cell keeps its attributes too (a selection, an insensitive
      // cell waiting for its item).
      if (kept) columns_[c].flags[r] = old[c].flags[r];
      if (item == nullptr) continue;
      auto record = oldCallbacks.find(item);
      // Kept items move by pointer and take their callback records with them; the others fall
      // through to be destroyed.
      if (kept) {
        columns_[c].items[r] = item;
        if (record != oldCallbacks.end()) callbacks_[item] = record->second;
        continue;
      }
      // The gadget is detached and the matrix forgets the item before the delete, so that neither
      // step works on a dead pointer.
      attachGadget(item, false);
      forgetItem(item);
      delete item;
    }
  // The fixed blocks cannot outgrow the new store.
  setFixedColumnCount(getFixedColumnCount());
  setFixedRowCount(getFixedRowCount());
  // Uses the fixed counts after they were cut to the new store, so it has to follow those two
  // calls.
  setFirstCell(getFixedColumnCount(), getFixedRowCount());
  updateLayout();
}
