// The matrix's selection as the keyboard and the mouse change it: one cell
// with its row or column, a range extended from the anchor, and clearing
// it, each drawing again only what changed.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/menus/internal/ZamGraphicMatrixItem.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

#include <algorithm>

namespace {

// The ends may come in either order, because a range can run backwards from its anchor; both ends
// count as inside.
bool between(std::uint32_t value, std::uint32_t a, std::uint32_t b) {
  return value >= std::min(a, b) && value <= std::max(a, b);
}

// The cells from an anchor to an end: along the rows (orientation 32),
// along the columns (64), or the rectangle between the two.
struct Extent {
  int orientation;
  std::uint16_t columns, rows;
  std::uint16_t anchorColumn, anchorRow, endColumn, endRow;

  bool linear() const { return orientation == 32 || orientation == 64; }
  // Numbers the cells in one run, row after row or column after column. With 5 columns and 4 rows,
  // column 2 of row 1 is 1 * 5 + 2 = 7 along the rows and 2 * 4 + 1 = 9 along the columns.
  std::uint32_t index(std::uint16_t c, std::uint16_t r) const {
    return orientation == 32 ? std::uint32_t(r) * columns + c : std::uint32_t(c) * rows + r;
  }
  bool contains(std::uint16_t c, std::uint16_t r) const {
    if (!linear()) return between(c, anchorColumn, endColumn) && between(r, anchorRow, endRow);
    // A linear range wraps from line to line. With 5 columns, anchor (3, 0) and end (1, 1) give
    // the numbers 3 to 6, so (4, 0) and (0, 1) are inside while (2, 1), number 7, is not.
    return between(index(c, r), index(anchorColumn, anchorRow), index(endColumn, endRow));
  }
  // Walks from the anchor towards the end.
  template <typename Visit>
  void forEach(Visit visit) const {
    if (linear()) {
      std::uint32_t from = index(anchorColumn, anchorRow), to = index(endColumn, endRow);
      // The loop has no end condition because the end cell must be visited too. The return after
      // the visit comes before the step, so an anchor equal to the end gives one visit and a walk
      // down to 0 does not wrap.
      for (std::uint32_t i = from;; i = from < to ? i + 1 : i - 1) {
        if (orientation == 32)
          visit(std::uint16_t(i % columns), std::uint16_t(i / columns));
        else
          visit(std::uint16_t(i / rows), std::uint16_t(i % rows));
        if (i == to) return;
      }
    }
    // Signed steps and counters let the walk go up or left; each loop stops by equality with its
    // end, after visiting it.
    int rowStep = anchorRow <= endRow ? 1 : -1, columnStep = anchorColumn <= endColumn ? 1 : -1;
    for (int r = anchorRow;; r += rowStep) {
      for (int c = anchorColumn;; c += columnStep) {
        visit(std::uint16_t(c), std::uint16_t(r));
        if (c == endColumn) break;
      }
      if (r == endRow) return;
    }
  }
};

}  // namespace

void ZamMatrix::reDrawArea(const ZamRect& area) {
  if (area.isEmpty()) return;
  // The area is clipped to the inner rectangle, so cell boxes that reach beyond it cause no
  // drawing there.
  ZamRect inner, rect = area;
  innerRect(inner, getTransformer());
  rect.intersection(inner);
  reDrawRect(rect);
}

void ZamMatrix::deSelectAllAndRedraw() {
  ZamRect area, box;
  for (std::uint16_t c = 0; c < columnCount_; ++c)
    for (std::uint16_t r = 0; r < rowCount_; ++r) {
      // The flag goes whether or not the cell has a box; a cell without one just adds nothing to
      // the area to draw.
      if (!isItemSelected(c, r)) continue;
      putFlag(c, r, kSelected, false);
      if (itemBBox(c, r, box, getTransformer())) area.add(box);
    }
  reDrawArea(area);
}

// The selectable cells of one row or column.
void ZamMatrix::selectLineCells(bool rows, std::uint16_t index, bool select, ZamRect& area) {
  if (index >= (rows ? rowCount_ : columnCount_)) return;
  ZamRect box;
  std::uint16_t count = rows ? columnCount_ : rowCount_;
  for (std::uint16_t i = 0; i < count; ++i) {
    std::uint16_t c = rows ? i : index, r = rows ? index : i;
    // Cells already in the wanted state are skipped, so the area grows by real changes alone. A
    // cell that is not selectable keeps its flag in both directions.
    if (!isSelectable(c, r) || isItemSelected(c, r) == select) continue;
    putFlag(c, r, kSelected, select);
    if (itemBBox(c, r, box, getTransformer())) area.add(box);
  }
}

void ZamMatrix::selectRowCells(std::uint16_t row, bool select, ZamRect& area) {
  selectLineCells(true, row, select, area);
}

void ZamMatrix::selectColumnCells(std::uint16_t column, bool select, ZamRect& area) {
  selectLineCells(false, column, select, area);
}

void ZamMatrix::autoSelectCell(std::uint16_t column, std::uint16_t row, bool redraw) {
  if (column >= columnCount_ || row >= rowCount_ || !isItemSensitive(column, row)) return;
  ZamRect area, box;
  if (autoLineSelection_) selectRowCells(row, true, area);
  if (autoColumnSelection_) selectColumnCells(column, true, area);
  // This test has to come before selectItem, which would hide that the cell changed. A cell
  // already taken with its row or column has had its box added there.
  if (!isItemSelected(column, row) && itemBBox(column, row, box, getTransformer())) area.add(box);
  selectItem(column, row, true);
  // Without redraw the selection still changes, and the drawing is left to the caller.
  if (redraw) reDrawArea(area);
}

void ZamMatrix::takeCell(std::uint16_t column, std::uint16_t row, ZamRect& area) {
  if (!inStore(column, row) || !isItemSensitive(column, row)) return;
  ZamAbstractMatrixItem* item = getItem(column, row);
  // A cell that shows a gadget takes the focus instead of the selected flag, so a range passing
  // over it leaves it unselected.
  if (ZamGraphicMatrixItem::gadgetOf(item) != nullptr) {
    setFocusItem(item, column, row);
    return;
  }
  ZamRect box;
  if (!isItemSelected(column, row) && itemBBox(column, row, box, getTransformer())) area.add(box);
  putFlag(column, row, kSelected, true);
}

// Whole rows (columns) from the anchor's to the target; those of the
// previous range left out are deselected.
void ZamMatrix::extendLines(bool rows, std::uint16_t target, ZamRect& area) {
  std::uint16_t count = rows ? rowCount_ : columnCount_;
  std::uint16_t anchor = rows ? anchorRow_ : anchorColumn_;
  // The previous end can lie beyond a store that has since become smaller, so it is brought back
  // to the last line. The count must be at least 1, which the bounds test in extendSelection
  // ensures.
  std::uint16_t old = std::min<std::uint16_t>(rows ? lastRow_ : lastColumn_, count - 1);
  auto select = [&](std::uint16_t i, bool on) { selectLineCells(rows, i, on, area); };
  for (std::uint32_t i = std::min(anchor, target); i <= std::max(anchor, target); ++i) select(std::uint16_t(i), true);
  for (std::uint32_t i = std::min(anchor, old); i <= std::max(anchor, old); ++i)
    if (!between(i, anchor, target)) select(std::uint16_t(i), false);
  (rows ? lastRow_ : lastColumn_) = target;
}

void ZamMatrix::extendCells(std::uint16_t column, std::uint16_t row, ZamRect& area) {
  Extent now{extendedSelectionOrientation_, columnCount_, rowCount_, anchorColumn_, anchorRow_, column, row};
  // Both ranges share the anchor and the orientation and differ in their end alone, so the cells
  // to give up are those of the old range that the new one does not contain.
  Extent before = now;
  before.endColumn = std::min<std::uint16_t>(lastColumn_, columnCount_ - 1);
  before.endRow = std::min<std::uint16_t>(lastRow_, rowCount_ - 1);
  now.forEach([&](std::uint16_t c, std::uint16_t r) { takeCell(c, r, area); });
  ZamRect box;
  before.forEach([&](std::uint16_t c, std::uint16_t r) {
    // Cells common to both ranges stay as takeCell left them, without being switched off and on
    // again.
    if (now.contains(c, r) || !isItemSelected(c, r)) return;
    putFlag(c, r, kSelected, false);
    if (itemBBox(c, r, box, getTransformer())) area.add(box);
  });
  // The next extension compares itself with this end.
  lastColumn_ = column;
  lastRow_ = row;
}

void ZamMatrix::extendSelection(std::uint16_t column, std::uint16_t row) {
  if (column >= columnCount_ || row >= rowCount_) return;
  // The store may have shrunk since the anchor was set, and the test below needs a cell that
  // exists.
  anchorColumn_ = std::min<std::uint16_t>(anchorColumn_, columnCount_ - 1);
  anchorRow_ = std::min<std::uint16_t>(anchorRow_, rowCount_ - 1);
  // A range grows from a selected anchor; without one the call changes nothing, not even the
  // remembered end.
  if (!isItemSelected(anchorColumn_, anchorRow_)) return;
  ZamRect area;
  if (autoLineSelection_)
    extendLines(true, row, area);
  else if (autoColumnSelection_)
    extendLines(false, column, area);
  else
    extendCells(column, row, area);
  reDrawArea(area);
  // A target inside the fixed block asks for the first cell after it on that axis: with 2 fixed
  // columns, column 0 becomes column 2.
  ensureVisible(std::max(column, getFixedColumnCount()), std::max(row, getFixedRowCount()), true);
}
