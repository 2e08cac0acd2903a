/*
 * Tests the cell arithmetic that ZamTable offers its subclasses: finding the cell at an offset or
 * point, the rectangle of a cell, the visible range, scrolling and clipped drawing, left to right
 * and mirrored. SizedTable supplies row and column sizes from two vectors and records the cells,
 * copies and redraws requested of it, so most results are compared as numbers or short strings
 * without looking at pixels. The grid test is the exception and reads lines back from a bitmap. A
 * GadgetBoard supplies the port and collects the warnings that scrolling may raise.
 */
#include "zamvistra/menus/internal/ZamTable.h"

#include "zamvistra/gadgets/GadgetBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A table of given sizes that records what its algorithms ask of it.
class SizedTable : public ZamTable {
 public:
  // Both vectors are taken by value and moved in, so the table owns its sizes and a test can pass
  // brace lists.
  SizedTable(std::vector<std::uint32_t> widths, std::vector<std::uint32_t> heights)
      : widths_(std::move(widths)), heights_(std::move(heights)) {}

  // The switches are public so that a test can flip them between calls on one table; the virtual
  // functions below read them afresh.
  bool grid = false;
  bool sameWidths = false;
  bool rightToLeft = false;
  bool refuseCopies = false;
  struct Copy {
    ZamRect source;
    ZamPoint destination;
  };
  struct Cell {
    std::uint16_t column, row;
    ZamRect rect;
  };
  // Records only grow and are never cleared, so the scrolling and drawing tests make a new table
  // for each case.
  std::vector<Copy> copies;
  std::vector<ZamRect> redraws;
  std::vector<Cell> cells;

  bool showGrid() const override { return grid; }
  // Rows are always measured one by one, so the shortcut for equal sizes is exercised through the
  // columns alone.
  bool sameRowHeights() const override { return false; }
  bool sameColumnWidths() const override { return sameWidths; }
  // An index past the end answers 0 instead of reading outside the vector. scrollTo, for one, is
  // given no row or column count to stop at.
  std::uint32_t rowHeight(std::uint16_t row) const override { return row < heights_.size() ? heights_[row] : 0; }
  std::uint32_t columnWidth(std::uint16_t column) const override {
    return column < widths_.size() ? widths_[column] : 0;
  }
  bool cellMode() const override { return false; }
  void drawCell(ZamAbstractPort*, std::uint16_t column, std::uint16_t row, const ZamRect& rect,
                const ZamRegion*) override {
    cells.push_back({column, row, rect});
  }
  void reDrawRect(ZamAbstractPort*, const ZamRect& rect) override { redraws.push_back(rect); }
  // The request is recorded even when it is refused, and the answer tells scrollTo whether the
  // pixels moved. No pixels are copied here.
  bool copyArea(ZamAbstractPort*, const ZamRect& source, const ZamPoint& destination) override {
    copies.push_back({source, destination});
    return !refuseCopies;
  }
  bool isRightToLeft() const override { return rightToLeft; }

 private:
  std::vector<std::uint32_t> widths_;
  std::vector<std::uint32_t> heights_;
};

// Turns a rectangle into a form such as "0,30 60x10", which keeps the case tables short and a
// failed comparison readable.
std::string text(const ZamRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

// The copies "source>x,y", then the redrawn rectangles.
std::vector<std::string> scrolling(const SizedTable& table) {
  // Copies and redraws are kept in separate lists, so the result shows the order within each kind
  // but not whether a redraw came before a copy.
  std::vector<std::string> got;
  for (const auto& copy : table.copies)
    got.push_back(text(copy.source) + ">" + std::to_string(copy.destination.x) + "," +
                  std::to_string(copy.destination.y));
  for (const ZamRect& strip : table.redraws) got.push_back(text(strip));
  return got;
}

}  // namespace

TEST(ZamTableTest, ColumnAtSkipsEmptyColumnsAndAnswersTheEndPastTheLast) {
  SizedTable table({10, 20, 0, 30}, {10});
  // Offsets count from the left edge of the column given as from. With from 1, offset 25 passes
  // the 20 of column 1 and the empty column 2 and lands 5 pixels into column 3. Offset 60 is the
  // total width and yields the end, 4.
  static const struct {
    std::int64_t offset;
    std::uint16_t from, column;
  } cases[] = {{0, 0, 0}, {9, 0, 0}, {10, 0, 1}, {29, 0, 1}, {30, 0, 3}, {59, 0, 3}, {60, 0, 4}, {25, 1, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(c.column, table.columnAt(c.offset, c.from, 4));
  }
  // With equal widths the answer comes from one division, using column 0's width of 10: 35 / 10 =
  // 3 columns past 4 is 7, although the end given is 5.
  table.sameWidths = true;
  EXPECT_EQ(7, table.columnAt(35, 4, 5)) << "same widths divide and are not limited by the end";
}

// Right to left a point maps to the cell that cellRect draws under it.
TEST(ZamTableTest, PointToCellCountsTheAreaEdgesInsideBothWays) {
  SizedTable table({20, 20, 20}, {10, 10, 10, 10});
  const ZamRect area{10, 20, 60, 40};
  // The area covers x 10 to 69 and y 20 to 59, but a point on its far edge still counts as inside.
  // So 70,20 is not found yet reports column 3, one past the last, while 69,61 is rejected before
  // anything is set. Right to left the offset is 69 - x: 50 gives 19, column 0, and 49 gives 20,
  // column 1.
  static const struct {
    bool rightToLeft;
    ZamPoint point;
    std::uint16_t firstColumn;
    bool found;
    std::uint16_t column, row;
  } cases[] = {
      {false, {10, 20}, 0, true, 0, 0},  {false, {9, 20}, 0, false, 0, 0},  {false, {69, 59}, 0, true, 2, 3},
      {false, {70, 20}, 0, false, 3, 0}, {false, {69, 60}, 0, false, 2, 4}, {false, {69, 61}, 0, false, 0, 0},
      {false, {10, 20}, 1, true, 1, 0},  {true, {69, 20}, 0, true, 0, 0},   {true, {11, 20}, 0, true, 2, 0},
      {true, {10, 20}, 0, true, 2, 0},   {true, {50, 25}, 0, true, 0, 0},   {true, {49, 25}, 0, true, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y) + (c.rightToLeft ? " rtl" : ""));
    table.rightToLeft = c.rightToLeft;
    // Zeroed for each case, so outputs that were left untouched read as 0,0.
    std::uint16_t column = 0, row = 0;
    EXPECT_EQ(c.found, table.pointToCell(area, c.point, c.firstColumn, 0, 3, 4, column, row));
    if (c.found || column != 0 || row != 0) {
      EXPECT_EQ(c.column, column);
      EXPECT_EQ(c.row, row);
    }
  }
  std::uint16_t column = 0, row = 0;
  EXPECT_FALSE(table.pointToCell(area, ZamPoint{10, 20}, 0, 0, 3, 0, column, row)) << "no rows";
}

TEST(ZamTableTest, CellRectMirrorsColumnsAndRefusesCellsBeforeTheFirstOrPastTheArea) {
  SizedTable table({20, 20, 20}, {10, 10, 10, 10});
  ZamRect rect;
  // After the area come the first visible column and row, then the column and row wanted. Row 1
  // starts 10 below the area's top, at y 30. Mirrored, column 0 ends at the area's right edge, so
  // its x is 70 - 20 = 50.
  ASSERT_TRUE(table.cellRect(ZamRect{10, 20, 60, 40}, 0, 0, 0, 1, rect));
  EXPECT_EQ("10,30 20x10", text(rect));
  table.rightToLeft = true;
  ASSERT_TRUE(table.cellRect(ZamRect{10, 20, 60, 40}, 0, 0, 0, 1, rect));
  EXPECT_EQ("50,30 20x10", text(rect));
  table.rightToLeft = false;
  EXPECT_FALSE(table.cellRect(ZamRect{10, 20, 60, 40}, 1, 0, 0, 0, rect)) << "scrolled out";
  // Column 2 starts 40 into the area. That is beyond a width of 30 and refused, but a width of
  // exactly 40 is accepted below, even though no pixel of the cell is inside.
  EXPECT_FALSE(table.cellRect(ZamRect{10, 20, 30, 40}, 0, 0, 2, 0, rect)) << "past the area";
  EXPECT_TRUE(table.cellRect(ZamRect{10, 20, 40, 40}, 0, 0, 2, 0, rect)) << "starts on the area's edge";
}

TEST(ZamTableTest, VisibleRangeEndsAtTheColumnThatFillsTheArea) {
  SizedTable table({20, 20, 20}, {10, 10, 10, 10});
  // The last column and row are inclusive. A width of 40 is filled exactly by two columns of 20,
  // so the last is 1, and 50 lets part of column 2 show. An area larger than the table stops at
  // the last cell, whether widths are added up or divided.
  static const struct {
    bool same;
    std::uint32_t width, height;
    std::uint16_t lastColumn, lastRow;
  } cases[] = {{false, 50, 40, 2, 3}, {false, 40, 15, 1, 1}, {false, 500, 400, 2, 3},
               {true, 40, 40, 1, 3},  {true, 50, 40, 2, 3},  {true, 500, 10, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + (c.same ? " same" : ""));
    table.sameWidths = c.same;
    // Starts at 9, which no case expects, so an output that is not written fails.
    std::uint16_t c0 = 9, c1 = 9, r0 = 9, r1 = 9;
    table.visibleRange(ZamRect{0, 0, c.width, c.height}, 0, 0, 3, 4, c0, c1, r0, r1);
    EXPECT_EQ(0, c0);
    EXPECT_EQ(c.lastColumn, c1);
    EXPECT_EQ(0, r0);
    EXPECT_EQ(c.lastRow, r1);
  }
}

TEST(ZamTableTest, ScrollToCopiesWhatStaysAndRedrawsTheExposedStrips) {
  GadgetBoard board;
  // The area is 60 x 40 with cells of 20 x 10. One row forward moves the lower 30 pixels up by 10
  // and exposes 10 at the bottom. When both directions move, the row strip takes the full width
  // and the column strip just the remaining 30 of height, so the corner is not drawn twice. Row 5
  // lies 50 away, more than the height, so nothing is worth copying.
  static const struct {
    const char* name;
    bool rightToLeft;
    std::uint16_t oldRow, oldColumn, newRow, newColumn;
    std::vector<std::string> expected;  // copy "source>x,y", then the strips
  } cases[] = {
      {"rows forward", false, 0, 0, 1, 0, {"0,10 60x30>0,0", "0,30 60x10"}},
      {"rows back", false, 1, 0, 0, 0, {"0,0 60x30>0,10", "0,0 60x10"}},
      {"columns forward", false, 0, 0, 0, 1, {"20,0 40x40>0,0", "40,0 20x40"}},
      {"columns back", false, 0, 1, 0, 0, {"0,0 40x40>20,0", "0,0 20x40"}},
      {"columns forward rtl", true, 0, 0, 0, 1, {"0,0 40x40>20,0", "0,0 20x40"}},
      {"columns back rtl", true, 0, 1, 0, 0, {"20,0 40x40>0,0", "40,0 20x40"}},
      {"both forward", false, 0, 0, 1, 1, {"20,10 40x30>0,0", "0,30 60x10", "40,0 20x30"}},
      {"both back", false, 1, 1, 0, 0, {"0,0 40x30>20,10", "0,0 60x10", "0,10 20x30"}},
      {"past the area", false, 0, 0, 5, 0, {"0,0 60x40"}},
      {"unchanged", false, 2, 1, 2, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SizedTable table({20, 20, 20, 20}, {10, 10, 10, 10, 10, 10});
    table.rightToLeft = c.rightToLeft;
    // Rows come before columns here, the opposite of the sheet's scrollTo.
    table.scrollTo(board.bitmap, c.oldRow, c.oldColumn, c.newRow, c.newColumn, ZamRect{0, 0, 60, 40});
    EXPECT_EQ(c.expected, scrolling(table));
  }
  EXPECT_TRUE(board.errors.lines.empty());
}

// A copy the port refuses (its source partly hidden) moves nothing: every
// cell of the area is drawn again, not only the exposed strips.
TEST(ZamTableTest, ScrollToRedrawsTheWholeAreaWhenTheCopyIsRefused) {
  GadgetBoard board;
  static const struct {
    const char* name;
    std::uint16_t oldRow, oldColumn, newRow, newColumn;
    std::vector<std::string> expected;  // copy "source>x,y", then the redraws
  } cases[] = {
      {"rows forward", 0, 0, 1, 0, {"0,10 60x30>0,0", "0,0 60x40"}},
      {"both back", 1, 1, 0, 0, {"0,0 40x30>20,10", "0,0 60x40"}},
      {"past the area", 0, 0, 5, 0, {"0,0 60x40"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SizedTable table({20, 20, 20, 20}, {10, 10, 10, 10, 10, 10});
    // The refused copy still heads the list because it was attempted; the single redraw of the
    // whole area then takes the place of the strips. Past the area no copy is tried.
    table.refuseCopies = true;
    table.scrollTo(board.bitmap, c.oldRow, c.oldColumn, c.newRow, c.newColumn, ZamRect{0, 0, 60, 40});
    EXPECT_EQ(c.expected, scrolling(table));
  }
  EXPECT_TRUE(board.errors.lines.empty());
}

TEST(ZamTableTest, ScrollToWarnsWhenItMovesOverRowsOrColumnsWithoutSize) {
  GadgetBoard board;
  // Row 0 and column 0 have no size, so moving from index 0 to 1 is a move of 0 pixels. scrollTo
  // then warns and neither copies nor redraws.
  SizedTable table({0, 20}, {0, 10});
  table.scrollTo(board.bitmap, 0, 0, 1, 0, ZamRect{0, 0, 60, 40});
  table.scrollTo(board.bitmap, 0, 0, 0, 1, ZamRect{0, 0, 60, 40});
  EXPECT_TRUE(table.copies.empty());
  EXPECT_TRUE(table.redraws.empty());
  std::vector<std::string> expected = {"W:ZamTable::scrollTo: sizey == 0", "W:ZamTable::scrollTo: sizex == 0"};
  EXPECT_EQ(expected, board.errors.lines);
  // This is the same move that warned above, so the unchanged count shows that a null port ends
  // the call before the sizes are looked at.
  table.scrollTo(nullptr, 0, 0, 1, 0, ZamRect{0, 0, 60, 40});
  EXPECT_EQ(2u, board.errors.lines.size()) << "no port, no scrolling";
}

TEST(ZamTableTest, DrawVisitsOnlyTheCellsUnderTheClipMirroredRightToLeft) {
  GadgetBoard board;
  // A clip selects cells but does not trim them: one of 10 x 5 at 25,12 lies within cell 1,1,
  // which is handed over at its full 20 x 10. The clip at 15,35 reaches below the area and touches
  // row 3 in columns 0 and 1. Mirrored, x 5 belongs to column 2.
  static const struct {
    bool rightToLeft;
    ZamRect clip;
    std::vector<std::string> cells;
  } cases[] = {
      {false, {25, 12, 10, 5}, {"1,1 20,10 20x10"}},
      {false, {5, 0, 5, 5}, {"0,0 0,0 20x10"}},
      {true, {5, 0, 5, 5}, {"2,0 0,0 20x10"}},
      {false, {15, 35, 10, 20}, {"0,3 0,30 20x10", "1,3 20,30 20x10"}},
      {false, {70, 0, 5, 5}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(text(c.clip) + (c.rightToLeft ? " rtl" : ""));
    SizedTable table({20, 20, 20}, {10, 10, 10, 10});
    table.rightToLeft = c.rightToLeft;
    table.draw(board.bitmap, 0, 0, 3, 4, nullptr, ZamRect{0, 0, 60, 40}, c.clip);
    std::vector<std::string> got;
    for (const auto& cell : table.cells)
      got.push_back(std::to_string(cell.column) + "," + std::to_string(cell.row) + " " + text(cell.rect));
    EXPECT_EQ(c.cells, got);
  }
}

TEST(ZamTableTest, GridLinesStandOnCellEdgesAndOneUnitInsideRightToLeft) {
  for (bool rightToLeft : {false, true}) {
    SCOPED_TRACE(rightToLeft ? "rtl" : "ltr");
    GadgetBoard board;
    // The palette is released with unLock at the end of each pass, after the pixels have been
    // read.
    ZamPalette* ink = board.palette("white", "black");
    SizedTable table({20, 20, 20}, {10, 10, 10});
    table.grid = true;
    table.rightToLeft = rightToLeft;
    // The clip is larger than the area, so it does not cut off any line.
    table.draw(board.bitmap, 0, 0, 3, 3, ink, ZamRect{0, 0, 60, 30}, ZamRect{0, 0, 120, 80});
    const plat::ColorRef black = DrawingDisplay::rgbOf("black"), white = DrawingDisplay::rgbOf("white");
    // Columns 0 and 1 meet at x 20 left to right and at x 40 mirrored. The mirrored line is drawn
    // one pixel before that, at 39, so 40 must still be white. Sampling at y 5 and at x 30 keeps
    // clear of the crossing lines.
    int line = rightToLeft ? 39 : 20;
    EXPECT_EQ(black, board.at(line, 5)) << "column edge";
    EXPECT_EQ(white, board.at(rightToLeft ? 40 : 21, 5));
    EXPECT_EQ(black, board.at(30, 10)) << "row edge";
    EXPECT_EQ(white, board.at(30, 11));
    ink->unLock();
  }
}

TEST(ZamTableTest, SameSizesOfNothingLieBeforeEveryOffset) {
  // Equal widths of 0 would make the usual division divide by zero. The table instead treats every
  // column as lying before the offset, so columnAt yields the end, 3, the visible range runs to
  // the last column, 2, and no point hits a cell.
  SizedTable table({0, 0, 0}, {0, 0});
  table.sameWidths = true;
  EXPECT_EQ(3, table.columnAt(5, 0, 3));
  std::uint16_t c0 = 9, c1 = 9, r0 = 9, r1 = 9;
  table.visibleRange(ZamRect{0, 0, 50, 50}, 0, 0, 3, 2, c0, c1, r0, r1);
  EXPECT_EQ(2, c1);
  std::uint16_t column = 0, row = 0;
  EXPECT_FALSE(table.pointToCell(ZamRect{0, 0, 50, 50}, ZamPoint{5, 5}, 0, 0, 3, 2, column, row));
}
