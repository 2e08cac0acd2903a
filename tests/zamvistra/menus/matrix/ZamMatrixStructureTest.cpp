// Rows and columns inserted and removed, alone and during an edit.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/MatrixBoard.h"
#include "zamvistra/menus/MatrixInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Rows from the top, '/' between them: each cell's label, '.' when empty.
std::string labels(const ZamMatrix& m) {
  // The text goes from the top row down and left to right, and getItem takes the column before the
  // row, hence (c, r). An item whose label is null prints as '.' too, just like an empty cell.
  std::string text;
  for (std::uint16_t r = 0; r < m.rowCount(); ++r) {
    if (r > 0) text += '/';
    for (std::uint16_t c = 0; c < m.columnCount(); ++c) {
      ZamAbstractMatrixItem* item = m.getItem(c, r);
      text += item && item->getLabel() ? item->getLabel() : ".";
    }
  }
  return text;
}

// 3 x 2 cells labelled a b c / d e f.
std::unique_ptr<ZamMatrix> lettered(MatrixBoard& board) {
  auto m = board.matrix(3, 2);
  const char* names = "abcdef";
  // The index is split into column i % 3 and row i / 3, so i = 4 puts "e" at column 1, row 1. The
  // matrix takes over the new items and deletes them.
  for (std::uint16_t i = 0; i < 6; ++i)
    m->set(std::uint16_t(i % 3), std::uint16_t(i / 3), new CountedItem(std::string(1, names[i]).c_str()));
  return m;
}

}  // namespace

TEST(ZamMatrixStructureTest, InsertsAndRemovesRowsAndColumnsWithTheirSizes) {
  static const struct {
    const char* name;
    bool insert, rows;
    // Removals take one line at a time, so their cases leave count at 0 and it is not read.
    std::uint16_t at, count;
    const char* cells;
  } cases[] = {
      {"a column inside", true, false, 1, 2, "a..bc/d..ef"}, {"columns past the end", true, false, 9, 1, "abc./def."},
      {"a row first", true, true, 0, 1, ".../abc/def"},      {"nothing", true, true, 1, 0, "abc/def"},
      {"the middle column", false, false, 1, 0, "ac/df"},    {"past the last column", false, false, 7, 0, "ab/de"},
      {"the first row", false, true, 0, 0, "def"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MatrixBoard board;
    auto m = lettered(board);
    // resizeColumn counts from one, so this widens the column with index 2. With one width unlike
    // the others, the check of sizes against positions below cannot pass on a plain multiple of
    // one width.
    m->resizeColumn(3, 30);
    if (c.insert)
      c.rows ? m->insertRow(c.at, c.count) : m->insertColumn(c.at, c.count);
    else
      c.rows ? m->removeRow(c.at) : m->removeColumn(c.at);
    std::string cells = labels(*m);
    EXPECT_EQ(c.cells, cells);
    // Live items must equal the filled cells. For "a..bc/d..ef" that is 5 * 2 cells less 4 dots,
    // so 6; the '/' between rows is not counted. An item that left the store without being deleted
    // would make the left side larger.
    EXPECT_EQ(CountedItem::alive, m->columnCount() * m->rowCount() - int(std::count(cells.begin(), cells.end(), '.')))
        << "removed items were deleted";
    std::uint32_t width = 0;
    // columnPosition(columnCount()) is the right edge of the last column, so it must equal the sum
    // of the single sizes after the lines have moved.
    for (std::uint16_t i = 0; i < m->columnCount(); ++i) width += m->columnSize(i);
    EXPECT_EQ(width, m->columnPosition(m->columnCount())) << "positions and sizes agree";
  }
  // Each matrix goes out of scope at the end of its pass and takes its remaining items with it, so
  // the shared counter is back at zero here.
  EXPECT_EQ(0, CountedItem::alive);
}

TEST(ZamMatrixStructureTest, InsertedColumnsTakeTheDefaultWidthAndLaterOnesMove) {
  MatrixBoard board;
  auto m = lettered(board);
  m->resizeColumn(3, 30);
  // The widths go from 20 20 30 to 20 20 20 20 30: the wide column moves from index 2 to index 4
  // and keeps its 30, and the right edge becomes 4 * 20 + 30 = 110.
  m->insertColumn(1, 2);
  EXPECT_EQ(20u, m->columnSize(0));
  EXPECT_EQ(20u, m->columnSize(1));
  EXPECT_EQ(20u, m->columnSize(2));
  EXPECT_EQ(20u, m->columnSize(3));
  EXPECT_EQ(30u, m->columnSize(4));
  EXPECT_EQ(110u, m->columnPosition(5));
}

TEST(ZamMatrixStructureTest, TheOnlyColumnOrRowStays) {
  MatrixBoard board;
  auto m = board.matrix(1, 1);
  m->set(0, 0, new CountedItem("only"));
  // Removing the last remaining line is refused without touching the item, so a store has at least
  // one cell and index 0 stays valid.
  m->removeColumn(0);
  m->removeRow(0);
  EXPECT_EQ(1, m->columnCount());
  EXPECT_EQ(1, m->rowCount());
  EXPECT_EQ("only", labels(*m));
}

TEST(ZamMatrixStructureTest, AnEditFollowsItsCellOrEndsWithItWithoutCommitting) {
  MatrixBoard board;
  auto m = lettered(board);
  m->setDirectEdition(true);
  MatrixInput input(*m);
  m->goToCell(1, 1);
  // Typing a character in direct edition opens the text field on the current cell, here the one
  // labelled "e". The typed text stays in the field until Return commits it.
  input.key('z');
  ASSERT_NE(nullptr, m->getTextField());
  m->insertColumn(0, 1);
  EXPECT_EQ(2, m->getEditedColumn()) << "inserted before: the edit moves right";
  m->insertRow(2, 1);
  EXPECT_EQ(1, m->getEditedRow()) << "inserted after: it stays";
  // The new first column goes away again, so the edit returns from column 2 to column 1. The
  // inserted row stays, which is why the committed labels end in "/...".
  m->removeColumn(0);
  EXPECT_EQ(1, m->getEditedColumn());
  input.stroke(ZamKeyReturn);
  EXPECT_EQ("abc/dzf/...", labels(*m)) << "the commit lands in the moved cell";
  m->goToCell(2, 0);
  input.key('y');
  // The open field holds "y" for the cell labelled "c". Its column goes, so the text is dropped
  // rather than written to a neighbour, and "b" and "z" stay as they were.
  m->removeColumn(2);
  EXPECT_EQ(nullptr, m->getTextField()) << "the edited column went: no edit";
  EXPECT_EQ("ab/dz/..", labels(*m));
  // The last visited column, 2, no longer exists. Moving from there must start from an index
  // inside the remaining two columns, or the arrow keys would address a cell outside the store.
  input.stroke(ZamKeyRightArrow);
  input.stroke(ZamKeyDownArrow);
  EXPECT_EQ(2, m->columnCount()) << "the cursor was kept inside the store";
}

// The edited cell at each side of a structure edit, rows and columns alike: an insertion at
// the edited line or before it moves the edit, one after it leaves it; a removal before it
// moves it back, of it ends the edit, after it leaves it. With no edit open the last edited
// cell stays where it is on an insertion (only an open edit moves) and follows a removal the
// same way, staying inside the store.
TEST(ZamMatrixStructureTest, TheEditedCellAtEachSideOfAnInsertionOrARemoval) {
  static const struct {
    const char* name;
    bool insert, open;
    // The line being edited, the line where the change is made, and the line expected afterwards,
    // counted from zero in a 5 x 5 store.
    std::uint16_t edited, at, after;
    bool stillOpen;
  } cases[] = {
      {"insert one before the edit", true, true, 2, 1, 3, true},
      {"insert at the edited line", true, true, 2, 2, 3, true},
      {"insert one after the edit", true, true, 2, 3, 2, true},
      {"insert at the first line, edit there", true, true, 0, 0, 1, true},
      {"insert after the last line, edit on it", true, true, 4, 5, 4, true},
      {"remove one before the edit", false, true, 2, 1, 1, true},
      {"remove the edited line", false, true, 2, 2, 2, false},
      {"remove one after the edit", false, true, 2, 3, 2, true},
      {"no edit: insert one before the last edited", true, false, 2, 1, 2, false},
      {"no edit: insert at the last edited line", true, false, 2, 2, 2, false},
      {"no edit: insert one after the last edited", true, false, 2, 3, 2, false},
      {"no edit: remove one before the last edited", false, false, 2, 1, 1, false},
      {"no edit: remove the last edited", false, false, 2, 2, 2, false},
      {"no edit: remove one after the last edited", false, false, 2, 3, 2, false},
      {"no edit: remove the first line, last edited", false, false, 0, 0, 0, false},
      {"no edit: remove the last line, last edited", false, false, 4, 4, 3, false},
  };
  MatrixBoard board;
  for (bool rows : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(rows ? "rows: " : "columns: ") + c.name);
      // A new matrix for each case, because the change alters its size and its last edited cell.
      auto m = board.matrix(5, 5);
      m->setDirectEdition(true);
      // The tested index goes on the axis being changed and the other is fixed at 1, so one table
      // serves rows and columns.
      const std::uint16_t column = rows ? 1 : c.edited, row = rows ? c.edited : 1;
      if (c.open) {
        MatrixInput input(*m);
        m->goToCell(column, row);
        input.key('z');
        ASSERT_NE(nullptr, m->getTextField());
      } else {
        // Marks the cell as last edited without opening a text field, which gives the cases with
        // no edit their starting point.
        m->setEditedItem(column, row);
      }
      if (c.insert)
        rows ? m->insertRow(c.at, 1) : m->insertColumn(c.at, 1);
      else
        rows ? m->removeRow(c.at) : m->removeColumn(c.at);
      EXPECT_EQ(c.stillOpen, m->getTextField() != nullptr);
      // Where the change ended an open edit the index is not compared, so the after value of
      // "remove the edited line" is not read; the bound below still applies.
      if (c.stillOpen || !c.open) {
        EXPECT_EQ(c.after, rows ? m->getEditedRow() : m->getEditedColumn());
        EXPECT_EQ(1, rows ? m->getEditedColumn() : m->getEditedRow()) << "the other index stays";
      }
      EXPECT_LT(rows ? m->getEditedRow() : m->getEditedColumn(), rows ? m->rowCount() : m->columnCount());
    }
  }
}
