/*
 * Checks how a matrix translates between cells and points while part of it is fixed and the rest
 * scrolls. The first visible column and row are the shared state: fixed counts, scrollTo,
 * ensureVisible and a change of cell size all move them, and the point and box lookups depend on
 * them. Most cases use cells of 20 by 10 in a box of 100 by 60, so five columns and six rows are
 * in view, the fixed ones included. The closing tests reach switches and counts through named
 * values.
 */
#include "zamvistra/menus/internal/ZamAbstractMatrix.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/menus/MatrixBoard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Ten columns of 20 and ten rows of 10 in a box of 100 by 60, one fixed
// row and one fixed column.
std::unique_ptr<ZamMatrix> tenByTen(MatrixBoard& board) {
  auto m = board.matrix(10, 10);
  m->setFixedColumnCount(1);
  m->setFixedRowCount(1);
  return m;
}

// Switches are read through here as well as counts: a boolean comes back as 1 or 0.
std::uint32_t query(ZamGraphic* graphic, const char* name) {
  ZamValue value(ZamGetSymbol(name, 1));
  graphic->queryValue(value);
  return value.toUInt();
}

}  // namespace

TEST(ZamAbstractMatrixTest, FixedCountsAreClampedAndPushTheFirstCell) {
  MatrixBoard board;
  auto m = board.matrix(4, 3);
  m->setFixedColumnCount(2);
  // Nine fixed rows are asked for and three exist, so the count stops at 3. The first row follows
  // to 3, one past the last row, because nothing is left to scroll.
  m->setFixedRowCount(9);
  EXPECT_EQ(2, m->getFixedColumnCount());
  EXPECT_EQ(2, m->getFirstColumn());
  EXPECT_EQ(3, m->getFixedRowCount());
  EXPECT_EQ(3, m->getFirstRow());
}

TEST(ZamAbstractMatrixTest, PointToCellFindsTheAreaAndItsFirstShownCell) {
  MatrixBoard board;
  auto m = tenByTen(board);
  // After scrolling to column 3, row 4, the fixed column still owns x below 20 and the fixed row y
  // below 10. Beyond them counting starts at the first visible cell: x = 45 is in the second
  // scrolled column, hence 4, and y = 25 in the second scrolled row, hence 5. The point at x = 120
  // lies outside the box of 100.
  static const struct {
    ZamPoint point;
    bool found;
    std::uint16_t column, row;
  } before[] = {{{5, 5}, true, 0, 0},
                {{25, 5}, true, 1, 0},
                {{5, 15}, true, 0, 1},
                {{45, 25}, true, 2, 2},
                {{120, 5}, false, 0, 0}},
    after[] = {{{5, 5}, true, 0, 0}, {{25, 5}, true, 3, 0}, {{5, 15}, true, 0, 4}, {{45, 25}, true, 4, 5}};
  for (const auto& c : before) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
    std::uint16_t column = 0, row = 0;
    EXPECT_EQ(c.found, m->pointToCell(c.point, column, row, nullptr));
    // On a miss the two outputs are not looked at, so the zeros in that table row carry no
    // meaning.
    if (!c.found) continue;
    EXPECT_EQ(c.column, column);
    EXPECT_EQ(c.row, row);
  }
  m->scrollTo(3, 4);
  for (const auto& c : after) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y) + " scrolled");
    std::uint16_t column = 0, row = 0;
    ASSERT_TRUE(m->pointToCell(c.point, column, row, nullptr));
    EXPECT_EQ(c.column, column);
    EXPECT_EQ(c.row, row);
  }
}

TEST(ZamAbstractMatrixTest, CellBoxesOfScrolledOutCellsAreRefused) {
  MatrixBoard board;
  auto m = tenByTen(board);
  // Columns 1 and 2 and row 1 are now out of view. Column 3 follows the fixed column at x = 20,
  // and row 2 follows the fixed row at y = 10.
  m->scrollTo(3, 2);
  ZamRect rect;
  ASSERT_TRUE(m->cellBBox(0, 0, rect, nullptr));
  EXPECT_EQ((ZamRect{0, 0, 20, 10}), rect);
  ASSERT_TRUE(m->cellBBox(3, 0, rect, nullptr));
  EXPECT_EQ((ZamRect{20, 0, 20, 10}), rect);
  ASSERT_TRUE(m->cellBBox(0, 3, rect, nullptr));
  EXPECT_EQ((ZamRect{0, 20, 20, 10}), rect);
  // Column 2 is neither fixed nor scrolled into view, so it has no box.
  EXPECT_FALSE(m->cellBBox(2, 2, rect, nullptr));
  EXPECT_FALSE(m->cellBBox(9, 2, rect, nullptr)) << "row scrolled out";
  EXPECT_FALSE(m->rowBBox(1, rect, nullptr));
  ASSERT_TRUE(m->rowBBox(2, rect, nullptr));
  // A row's box spans the full width of 100, and a column's box the full height of 60, not just
  // the cells of the scrolled part.
  EXPECT_EQ((ZamRect{0, 10, 100, 10}), rect);
  ASSERT_TRUE(m->columnBBox(4, rect, nullptr));
  EXPECT_EQ((ZamRect{40, 0, 20, 60}), rect);
  // Column 8 would start at 20 + 5 * 20 = 120, beyond the width of 100.
  EXPECT_FALSE(m->columnBBox(8, rect, nullptr)) << "past the inner rectangle";
}

TEST(ZamAbstractMatrixTest, ScrollToClampsPastTheEndAndKeepsThePositionInsideTheFixedBlock) {
  MatrixBoard board;
  auto m = tenByTen(board);
  // The cases run in order on one matrix, and each starts from the position the last one left.
  // Column and row are handled separately: 0 lies in the fixed block and keeps the old position on
  // that axis, so {4, 0} moves the column to 4 and leaves the row at 9. Values past the end stop
  // at 9.
  static const struct {
    std::uint16_t column, row;
    std::uint16_t firstColumn, firstRow;
  } cases[] = {{99, 99, 9, 9}, {0, 0, 9, 9}, {4, 0, 4, 9}, {1, 1, 1, 1}, {1, 65535, 1, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
    m->scrollTo(c.column, c.row);
    EXPECT_EQ(c.firstColumn, m->getFirstColumn());
    EXPECT_EQ(c.firstRow, m->getFirstRow());
  }
}

TEST(ZamAbstractMatrixTest, EnsureVisibleBringsTheCellToTheFarEdgeAndFitFirstCellFillsTheSpaceAfter) {
  MatrixBoard board;
  auto m = tenByTen(board);
  m->ensureVisible(9, 9, false);
  // The fixed column leaves 80 of the width, enough for columns 6 to 9. The fixed row leaves 50 of
  // the height, enough for rows 5 to 9.
  EXPECT_EQ(6, m->getFirstColumn());
  EXPECT_EQ(5, m->getFirstRow());
  m->ensureVisible(2, 10, false);
  EXPECT_EQ(6, m->getFirstColumn()) << "a row outside: nothing";
  // This cell lies before the visible part, so it becomes the first cell itself and not the last
  // one.
  m->ensureVisible(2, 3, false);
  EXPECT_EQ(2, m->getFirstColumn());
  EXPECT_EQ(3, m->getFirstRow());
  // The position has to be far along before the columns are narrowed: with 6 as first column,
  // widths of 10 fill just 50 of 100, and the gap draws earlier columns back into view.
  m->ensureVisible(9, 9, false);
  m->setXgrid(10);
  // Columns 2..9 and the fixed one take 90 of 100: column 1 would only just
  // fit, so it stays scrolled out.
  EXPECT_EQ(2, m->getFirstColumn());
  // Rows 5 to 9 and the fixed row fill the 60 exactly, so there is no gap to close on this axis.
  EXPECT_EQ(5, m->getFirstRow());
}

TEST(ZamAbstractMatrixTest, AccessorsReadAndSetTheSwitchesAndCounts) {
  MatrixBoard board;
  auto m = board.matrix(5, 4);
  EXPECT_EQ(4u, query(m.get(), "rowCount"));
  EXPECT_EQ(5u, query(m.get(), "columnCount"));
  EXPECT_EQ(1u, query(m.get(), "fillBackground"));
  EXPECT_EQ(0u, query(m.get(), "useRelief"));
  static const char* const names[] = {"allowCellMode", "showGrid", "useRelief", "fillBackground"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    // Each switch is turned on and then off, so both directions are seen whatever its default was.
    for (bool on : {true, false}) {
      ZamValue value(ZamGetSymbol(name, 1));
      value = on;
      EXPECT_TRUE(m->applyValue(value));
      EXPECT_EQ(on ? 1u : 0u, query(m.get(), name));
    }
  }
  ZamValue fixed(ZamGetSymbol("fixedRowCount", 1));
  // More than the four rows there are: the value is accepted and then clamped, so applyValue still
  // returns true.
  fixed = std::uint32_t(7);
  EXPECT_TRUE(m->applyValue(fixed));
  EXPECT_EQ(4u, query(m.get(), "fixedRowCount"));
}

TEST(ZamAbstractMatrixTest, PropertiesReadSetAndReadAgain) {
  MatrixBoard board;
  auto m = board.matrix(5, 4);
  expectAccessorsInOrder(*m, {"rowCount", "columnCount", "allowCellMode", "showGrid", "useRelief", "fillBackground",
                              "fixedColumnCount", "fixedRowCount", "verticalScrollbar", "horizontalScrollbar",
                              "verticalScrollbarAsNeeded", "horizontalScrollbarAsNeeded"});
  // The fixed counts stay within the 5 columns and 4 rows; a larger one would be clamped and come
  // back as a different text.
  expectPropertiesRoundTrip(*m, &board.display,
                            {{"rowCount", nullptr},
                             {"columnCount", nullptr},
                             {"allowCellMode", "true"},
                             {"showGrid", "true"},
                             {"useRelief", "true"},
                             {"fillBackground", "false"},
                             {"fixedColumnCount", "2"},
                             {"fixedRowCount", "3"},
                             {"verticalScrollbar", "true"},
                             {"horizontalScrollbar", "true"},
                             {"verticalScrollbarAsNeeded", "true"},
                             {"horizontalScrollbarAsNeeded", "true"}});
  expectUnknownNameRefused(*m);
  ZamValue point;
  // The wrong type for a switch, which the table above sets with "true".
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(*m, "showGrid", point);
}
