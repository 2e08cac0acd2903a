// The next-cell rule, the cursor moves and extended selection.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/menus/MatrixBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows from the top, '/' between them: '1' selected, '0' not.
std::string selection(const ZamMatrix& m) {
  std::string text;
  // Rows form the outer loop so that the text reads like the matrix on screen, although the cell
  // calls take the column first.
  for (std::uint16_t r = 0; r < m.rowCount(); ++r) {
    if (r > 0) text += '/';
    for (std::uint16_t c = 0; c < m.columnCount(); ++c) text += m.isItemSelected(c, r) ? '1' : '0';
  }
  return text;
}

// Same form: '0' marks an insensitive cell.
void setSensitivity(ZamMatrix& m, const std::string& mask) {
  std::uint16_t c = 0, r = 0;
  for (char ch : mask) {
    if (ch == '/') {
      ++r;
      c = 0;
      continue;
    }
    // Any character but '0' makes the cell sensitive again, so a full mask replaces an earlier one
    // on the same matrix. Cells the mask does not reach keep their state.
    m.setItemSensitive(c++, r, ch != '0');
  }
}

// One bit for each direction, passed to the matrix as plain numbers, so they must agree with the
// values it expects. The 0 and 16 used below are none of these.
enum : int { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };

}  // namespace

TEST(ZamMatrixCursorTest, NextCellWrapsAndPassesOverWhatCannotBeSelected) {
  // A step off the end of a row goes on in the next row, and a step off the end of a column in the
  // next column: down from (0, 1) gives (1, 0). With automatic row selection, a row counts as
  // reachable if it has any sensitive cell. In "111/011", down from (0, 0) meets an insensitive
  // cell, stays in row 1 and settles on column 1; in "111/000" the whole row is passed.
  static const struct {
    const char* name;
    const char* sensitivity;  // 3 columns, 2 rows
    bool autoLine, autoColumn;
    std::uint16_t column, row;
    int direction;
    std::uint16_t nextColumn, nextRow;
  } cases[] = {
      {"right from the last cell", "111/111", false, false, 2, 1, kRight, 0, 0},
      {"left from the first cell", "111/111", false, false, 0, 0, kLeft, 2, 1},
      {"right at a row end", "111/111", false, false, 2, 0, kRight, 0, 1},
      {"down at a column end", "111/111", false, false, 0, 1, kDown, 1, 0},
      {"up from the first cell", "111/111", false, false, 0, 0, kUp, 2, 1},
      {"up inside a column", "111/111", false, false, 1, 1, kUp, 1, 0},
      {"over an insensitive cell", "101/111", false, false, 0, 0, kRight, 2, 0},
      {"all insensitive", "000/000", false, false, 1, 1, kRight, 1, 1},
      {"no direction", "111/111", false, false, 1, 1, 0, 1, 1},
      {"centre is no direction", "111/111", false, false, 1, 0, 16, 1, 0},
      {"rows: a dead row passed", "111/000", true, false, 0, 0, kDown, 1, 0},
      {"rows: the search moves along", "111/011", true, false, 0, 0, kDown, 1, 1},
      {"rows: insensitive alone not passed", "101/111", true, false, 0, 0, kRight, 2, 0},
      {"columns: a dead column passed", "101/101", false, true, 0, 0, kRight, 2, 0},
      {"columns: all dead comes back", "000/000", false, true, 0, 0, kRight, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new matrix for every case, so that sensitivity and selection modes do not carry over.
    MatrixBoard board;
    auto m = board.matrix(3, 2);
    setSensitivity(*m, c.sensitivity);
    m->setAutoLineSelection(c.autoLine);
    m->setAutoColumnSelection(c.autoColumn);
    // 99 lies outside the matrix, so an output left unwritten cannot pass, even where the answer
    // is the starting cell.
    std::uint16_t column = 99, row = 99;
    m->nextCell(c.column, c.row, c.direction, column, row);
    EXPECT_EQ(c.nextColumn, column);
    EXPECT_EQ(c.nextRow, row);
  }
}

TEST(ZamMatrixCursorTest, TheSearchAlongALineSkipsTheFirstCellOnlyBackwards) {
  MatrixBoard board;
  auto m = board.matrix(4, 1);
  setSensitivity(*m, "1000");
  std::uint16_t column = 2;
  // The second argument is both the start and the result. From column 2 the search looks at 2 and
  // 3, then back at 1, and ends before column 0, the one sensitive cell.
  EXPECT_FALSE(m->findSelectableInRow(0, column)) << "column 0 is not visited backwards";
  column = 0;
  EXPECT_TRUE(m->findSelectableInRow(0, column));
  EXPECT_EQ(0, column);
  setSensitivity(*m, "0100");
  column = 3;
  // Nothing at column 3, so the search turns back over 2 and finds 1.
  EXPECT_TRUE(m->findSelectableInRow(0, column));
  EXPECT_EQ(1, column);
  auto tall = board.matrix(1, 4);
  setSensitivity(*tall, "0/0/0/1");
  std::uint16_t row = 1;
  EXPECT_TRUE(tall->findSelectableInColumn(0, row));
  EXPECT_EQ(3, row);
}

TEST(ZamMatrixCursorTest, GoingToACellSelectsItAloneOrItsRowAndMakesItTheAnchor) {
  static const struct {
    const char* name;
    const char* sensitivity;  // 3 columns, 2 rows
    bool autoLine, autoColumn;
    std::uint16_t column, row;
    const char* selected;
  } cases[] = {
      {"one cell", "111/111", false, false, 2, 1, "000/001"},
      {"its row", "111/111", true, false, 1, 1, "000/111"},
      {"its column", "111/111", false, true, 1, 0, "010/010"},
      {"insensitive: nothing", "111/101", false, false, 1, 1, "100/000"},
      {"insensitive: the row searched", "111/011", true, false, 0, 1, "000/011"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MatrixBoard board;
    auto m = board.matrix(3, 2);
    setSensitivity(*m, c.sensitivity);
    // An older selection, there to show whether goToCell drops it. It goes when the target can be
    // selected and stays, as "100/000", when it cannot.
    m->selectItem(0, 0, true);
    m->setAutoLineSelection(c.autoLine);
    m->setAutoColumnSelection(c.autoColumn);
    // In row mode an insensitive target is no obstacle as long as its row has a sensitive cell:
    // (0, 1) under "111/011" selects columns 1 and 2.
    m->goToCell(c.column, c.row);
    EXPECT_EQ(c.selected, selection(*m));
  }
  MatrixBoard board;
  auto m = board.matrix(3, 2);
  m->goToCell(2, 1);
  std::uint16_t column = 0, row = 0;
  m->getAnchor(column, row);
  EXPECT_EQ(2, column);
  EXPECT_EQ(1, row);
  m->getLastSelected(column, row);
  EXPECT_EQ(2, column);
  EXPECT_EQ(1, row);
}

TEST(ZamMatrixCursorTest, MovingTheCursorSelectsTheNextCellOrLeavesTheSelectionAlone) {
  MatrixBoard board;
  auto m = board.matrix(3, 2);
  m->goToCell(2, 0);
  m->moveCursor(kRight);
  // Right from the end of row 0 wraps to the start of row 1, and the cell left behind is
  // deselected.
  EXPECT_EQ("000/100", selection(*m));
  m->setEditionDirection(kUp);
  // Takes the stored direction, up, from the current cell (0, 1).
  m->moveInEditionDirection();
  EXPECT_EQ("100/000", selection(*m));
  m->moveInEditionDirection();
  EXPECT_EQ("000/001", selection(*m)) << "up from the first row: the last row of the column before";
  setSensitivity(*m, "000/000");
  // Selecting directly works on an insensitive cell, and it adds to the selection; it is the
  // search for a next cell that sensitivity rules out.
  m->selectItem(1, 1, true);
  m->moveCursor(kLeft);
  EXPECT_EQ("000/011", selection(*m)) << "nowhere to go: nothing changes";
}

TEST(ZamMatrixCursorTest, ExtendedSelectionWalksByOrientationAndTakesBackWhatItLeaves) {
  // From (1, 0) to (2, 1), orientation 32 runs in reading order: columns 1 to 3 of row 0, then 0
  // to 2 of row 1. 64 runs down the columns: all of column 1, then rows 0 and 1 of column 2. 0
  // takes the rectangle between the two cells.
  static const struct {
    const char* name;
    int orientation;
    std::uint16_t anchorColumn, anchorRow, column, row;
    const char* selected;  // 4 columns, 3 rows
  } cases[] = {
      {"along the rows", 32, 1, 0, 2, 1, "0111/1110/0000"},
      {"along the rows backwards", 32, 2, 1, 0, 0, "1111/1110/0000"},
      {"along the columns", 64, 1, 0, 2, 1, "0110/0110/0100"},
      {"the rectangle", 0, 1, 0, 2, 1, "0110/0110/0000"},
      {"the rectangle backwards", 0, 2, 2, 1, 1, "0000/0110/0110"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MatrixBoard board;
    auto m = board.matrix(4, 3);
    m->setExtendedSelectionOrientation(c.orientation);
    m->goToCell(c.anchorColumn, c.anchorRow);
    // First out to the last cell, then to the wanted one, so the second call must also deselect
    // what the first had added beyond it.
    m->extendSelection(3, 2);
    m->extendSelection(c.column, c.row);
    EXPECT_EQ(c.selected, selection(*m));
    std::uint16_t column = 0, row = 0;
    m->getLastSelected(column, row);
    EXPECT_EQ(c.column, column);
    EXPECT_EQ(c.row, row);
  }
}

TEST(ZamMatrixCursorTest, ExtendedSelectionTakesWholeRowsOrColumnsAndNeedsASelectedAnchor) {
  MatrixBoard board;
  auto m = board.matrix(3, 4);
  m->setAutoLineSelection(true);
  m->goToCell(1, 1);
  m->extendSelection(0, 3);
  EXPECT_EQ("000/111/111/111", selection(*m));
  // The anchor stays in row 1. Turning to row 0 keeps the anchor's row and takes back rows 2 and
  // 3.
  m->extendSelection(2, 0);
  EXPECT_EQ("111/111/000/000", selection(*m));
  m->setAutoLineSelection(false);
  m->setAutoColumnSelection(true);
  m->goToCell(2, 0);
  m->extendSelection(1, 3);
  EXPECT_EQ("011/011/011/011", selection(*m));
  // Deselecting leaves no selected cell at the anchor, and without one extending does nothing.
  m->deSelectAll();
  m->extendSelection(0, 0);
  EXPECT_EQ("000/000/000/000", selection(*m)) << "the anchor cell is no longer selected";
}

TEST(ZamMatrixCursorTest, TheCursorIsTheLastCellReachedAndStaysInsideAShrunkStore) {
  MatrixBoard board;
  auto m = board.matrix(4, 4);
  // Values outside the 4 by 4 matrix, so that the zeros expected next must have been written by
  // getCursor.
  std::uint16_t column = 9, row = 9;
  m->getCursor(column, row);
  EXPECT_EQ(0, column);
  EXPECT_EQ(0, row);
  m->goToCell(3, 2);
  m->getCursor(column, row);
  EXPECT_EQ(3, column);
  EXPECT_EQ(2, row);
  m->moveCursor(kUp);
  m->getCursor(column, row);
  EXPECT_EQ(3, column);
  EXPECT_EQ(1, row);
  m->selectItem(1, 3, true);
  m->getCursor(column, row);
  EXPECT_EQ(1, column) << "a selected cell carries the cursor";
  EXPECT_EQ(3, row);
  // One column and two rows remain. The cursor at (1, 3) is outside them and is brought to the
  // nearest cell, (0, 1).
  m->reinitialize(1, 2);
  m->getCursor(column, row);
  EXPECT_EQ(0, column);
  EXPECT_EQ(1, row);
}
