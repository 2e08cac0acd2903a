/*
 * Checks the matrix's cell store: attributes, items, callbacks, selection, sizes, fitting,
 * reinitialisation and the geometry of cells. Tests build a matrix through a MatrixBoard, change
 * it by its public calls and compare the results with worked values. Cells are addressed by
 * column, then row, from zero, while resizeColumn and resizeRow count from one. The counter
 * CountedItem::alive is shared by the whole program, so a test that compares it sets it to zero
 * before making its items.
 */
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/menus/MatrixBoard.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

int matrixCalls = 0;
// Two functions with the same signature but different addresses, so a test can tell which one a
// cell's callback holds.
void called(ZamMatrix*, std::uint16_t, std::uint16_t, void*) { ++matrixCalls; }
void other(ZamMatrix*, std::uint16_t, std::uint16_t, void*) {}

// Gives columnCount() + 1 values: the left edge of each column and then the right edge of the
// last. Three columns of 20 give 0, 20, 40, 60.
std::vector<std::uint32_t> columnPositions(const ZamMatrix& m) {
  std::vector<std::uint32_t> positions;
  for (std::uint16_t i = 0; i <= m.columnCount(); ++i) positions.push_back(m.columnPosition(i));
  return positions;
}

}  // namespace

// Outside the store an attribute is neither set nor read: no word past a column's end is
// written, and a cell that does not exist never becomes the cursor.
TEST(ZamMatrixTest, EachAttributeOperationOwnsItsBitBothWaysAndRefusesCellsOutsideTheStore) {
  MatrixBoard board;
  auto m = board.matrix(2, 2);
  using Setter = std::function<void(ZamMatrix&, std::uint16_t, std::uint16_t, bool)>;
  using Query = std::function<bool(const ZamMatrix&, std::uint16_t, std::uint16_t)>;
  // Some bits are stored the other way round, so that a zero word means the usual state: filling
  // sets 0x100 when turned off, and grayed sets 0x80 when turned off. The grayed query is false
  // both times, since the cell is still sensitive and graying shows on insensitive cells.
  static const struct {
    const char* name;
    Setter set;
    Query query;
    std::uint32_t wordOn, wordOff;  // after set(true), then set(false)
    bool queryOn, queryOff;
  } cases[] = {
      {"selected", [](ZamMatrix& x, std::uint16_t c, std::uint16_t r, bool on) { x.selectItem(c, r, on); },
       [](const ZamMatrix& x, std::uint16_t c, std::uint16_t r) { return x.isItemSelected(c, r); }, 0x01, 0, true,
       false},
      {"read only", [](ZamMatrix& x, std::uint16_t c, std::uint16_t r, bool on) { x.setItemReadOnly(c, r, on); },
       [](const ZamMatrix& x, std::uint16_t c, std::uint16_t r) { return x.isItemReadOnly(c, r); }, 0x02, 0, true,
       false},
      {"relief", [](ZamMatrix& x, std::uint16_t c, std::uint16_t r, bool on) { x.setItemRelief(c, r, on); },
       [](const ZamMatrix& x, std::uint16_t c, std::uint16_t r) { return x.isItemRelief(c, r); }, 0x40, 0, true, false},
      {"sensitive", [](ZamMatrix& x, std::uint16_t c, std::uint16_t r, bool on) { x.setItemSensitive(c, r, on); },
       [](const ZamMatrix& x, std::uint16_t c, std::uint16_t r) { return x.isItemSensitive(c, r); }, 0x80, 0x20, true,
       false},
      {"filling", [](ZamMatrix& x, std::uint16_t c, std::uint16_t r, bool on) { x.setItemFillingBackground(c, r, on); },
       [](const ZamMatrix& x, std::uint16_t c, std::uint16_t r) { return x.isItemFillingBackground(c, r); }, 0, 0x100,
       true, false},
      {"grayed", [](ZamMatrix& x, std::uint16_t c, std::uint16_t r, bool on) { x.setItemGrayed(c, r, on); },
       [](const ZamMatrix& x, std::uint16_t c, std::uint16_t r) { return x.isItemGrayed(c, r); }, 0, 0x80, false,
       false},
      {"aligned right",
       [](ZamMatrix& x, std::uint16_t c, std::uint16_t r, bool on) {
         // Centred has no bit of its own, so choosing it clears the alignment bits and the word
         // returns to 0.
         x.setItemAlignment(c, r, on ? ZamMatrix::kRight : ZamMatrix::kCentre);
       },
       [](const ZamMatrix& x, std::uint16_t c, std::uint16_t r) {
         return x.getItemAlignment(c, r) == ZamMatrix::kRight;
       },
       0x10, 0, true, false},
  };
  // One past the last column, one past the last row, both at once, and the largest index the type
  // can hold.
  const std::pair<std::uint16_t, std::uint16_t> outside[] = {{2, 0}, {0, 2}, {2, 2}, {0xFFFF, 0xFFFF}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(*m, 1, 0, true);
    EXPECT_EQ(c.wordOn, m->getItemFlags(1, 0));
    EXPECT_EQ(c.queryOn, c.query(*m, 1, 0));
    c.set(*m, 1, 0, false);
    EXPECT_EQ(c.wordOff, m->getItemFlags(1, 0));
    EXPECT_EQ(c.queryOff, c.query(*m, 1, 0));
    // Joining the words with | gives zero only if the three neighbours are untouched, so one
    // comparison covers them.
    EXPECT_EQ(0u, m->getItemFlags(0, 0) | m->getItemFlags(0, 1) | m->getItemFlags(1, 1)) << "other cells";
    *m->itemFlags(1, 0) = 0;
    // Puts the cursor on a known cell and sets one bit there, so that a call outside the store
    // which moved the cursor or wrote to this word would show.
    m->selectItem(1, 1, true);
    for (const auto& [column, row] : outside) {
      SCOPED_TRACE(std::to_string(column) + ", " + std::to_string(row));
      // Both values are needed, because for some attributes it is false that sets a bit.
      for (bool on : {true, false}) {
        c.set(*m, column, row, on);
        // The comparison is with an empty word and not with false: filling reads as true on a cell
        // without attributes.
        EXPECT_EQ(c.query(*m, column, row), c.query(*m, 0, 0)) << "read as a cell without attributes";
      }
      EXPECT_EQ(0u, m->getItemFlags(0, 0) | m->getItemFlags(0, 1) | m->getItemFlags(1, 0));
      EXPECT_EQ(ZamMatrix::kSelected, m->getItemFlags(1, 1));
      std::uint16_t lastColumn = 0, lastRow = 0;
      m->getLastSelected(lastColumn, lastRow);
      EXPECT_EQ(std::make_pair(lastColumn, lastRow), std::make_pair(std::uint16_t(1), std::uint16_t(1)))
          << "the cursor stays on a cell of the store";
      EXPECT_FALSE(m->isSelectable(column, row));
    }
    // Clears the selection bit at (1, 1), or the check of the other cells would fail for the next
    // attribute.
    m->selectItem(1, 1, false);
  }
}

TEST(ZamMatrixTest, AnInsensitiveCellIsGrayedUntilToldOtherwise) {
  MatrixBoard board;
  auto m = board.matrix(2, 2);
  m->setItemSensitive(1, 1, false);
  EXPECT_FALSE(m->isItemSensitive(1, 1));
  EXPECT_TRUE(m->isItemGrayed(1, 1));
  // The word goes from 0x20, insensitive, to 0xA0, where 0x80 holds the graying back. The order
  // matters: setItemSensitive(false) clears 0x80 again, so a call to setItemGrayed(false) made
  // before it would be lost.
  m->setItemGrayed(1, 1, false);
  EXPECT_FALSE(m->isItemSensitive(1, 1));
  EXPECT_FALSE(m->isItemGrayed(1, 1));
  EXPECT_EQ(0xA0u, m->getItemFlags(1, 1));
  m->setItemSensitive(1, 1, true);
  EXPECT_TRUE(m->isItemSensitive(1, 1));
  EXPECT_FALSE(m->isItemGrayed(1, 1));
  EXPECT_FALSE(m->isItemGrayed(0, 0)) << "a sensitive cell is never grayed";
}

TEST(ZamMatrixTest, AlignmentIsLeftRightOrElseCentred) {
  MatrixBoard board;
  auto m = board.matrix(1, 1);
  static const struct {
    int set;
    std::uint32_t word;
    int got;
  } cases[] = {{1, 0x08, 1}, {2, 0x10, 2}, {16, 0, 16}, {5, 0, 16}, {0, 0, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    // Starts from right aligned, so a setter that added the new bit without clearing the old one
    // would leave 0x18 instead of 0x08 in the first case.
    m->setItemAlignment(0, 0, 2);
    m->setItemAlignment(0, 0, c.set);
    EXPECT_EQ(c.word, m->getItemFlags(0, 0));
    EXPECT_EQ(c.got, m->getItemAlignment(0, 0));
  }
}

TEST(ZamMatrixTest, EmptyCountsGiveOneCell) {
  MatrixBoard board;
  auto m = board.matrix(0, 0);
  EXPECT_EQ(1, m->columnCount());
  EXPECT_EQ(1, m->rowCount());
  // Growing first shows that the next call with zero counts really shrinks the store to one cell.
  m->reinitialize(3, 2);
  EXPECT_EQ(3, m->columnCount());
  m->reinitialize(0, 0);
  EXPECT_EQ(1, m->columnCount());
  EXPECT_EQ(1, m->rowCount());
}

TEST(ZamMatrixTest, SetKeepsTheSameItemDeletesAnotherAndRefusesCellsOutside) {
  MatrixBoard board;
  CountedItem::alive = 0;
  {
    auto m = board.matrix(2, 2);
    auto* item = new CountedItem;
    m->set(1, 1, item);
    m->setItemCallback(1, 1, called, nullptr);
    // Putting in the item that is already there must not delete it, or the cell would hold a
    // dangling pointer. It still passes through removal, which costs it its callback.
    m->set(1, 1, item);
    EXPECT_EQ(item, m->getItem(1, 1));
    EXPECT_EQ(1, CountedItem::alive);
    EXPECT_EQ(nullptr, m->getItemCallback(1, 1)) << "taken out and put back: its callback is gone";
    m->set(1, 1, nullptr);
    EXPECT_EQ(0, CountedItem::alive);
    auto* outside = new CountedItem;
    // A refused item is neither stored nor deleted and stays with the caller. That is why the same
    // pointer can be offered twice and is deleted by the test.
    m->set(2, 0, outside);
    m->set(0, 2, outside);
    EXPECT_EQ(nullptr, m->getItem(2, 0));
    EXPECT_EQ(nullptr, m->getItem(0, 2));
    delete outside;
    // These two are left in place, so that the end of the scope shows the destructor deleting
    // them.
    m->set(0, 0, new CountedItem);
    m->set(0, 1, new CountedItem);
  }
  EXPECT_EQ(0, CountedItem::alive) << "the matrix deletes its items";
}

TEST(ZamMatrixTest, AddFillsColumnsFirstAndStopsWhenFull) {
  MatrixBoard board;
  auto m = board.matrix(2, 2);
  m->set(0, 0, new ZamLabelMatrixItem("a"));
  *m->itemFlags(0, 1) = 0x40;
  // The first empty cell is sought down column 0 before column 1, so the order after (0, 0) is (0,
  // 1), (1, 0), (1, 1).
  m->add(new ZamLabelMatrixItem("b"));
  EXPECT_STREQ("b", m->getItem(0, 1)->getLabel());
  EXPECT_EQ(0u, m->getItemFlags(0, 1)) << "the added cell's attributes are cleared";
  m->add(new ZamLabelMatrixItem("c"));
  EXPECT_STREQ("c", m->getItem(1, 0)->getLabel());
  m->add(new ZamLabelMatrixItem("d"));
  CountedItem::alive = 0;
  auto* extra = new CountedItem;
  // The store is full, so the item stays with the caller, who has to delete it.
  m->add(extra);
  EXPECT_EQ(nullptr, m->getItem(1, 1) == extra ? extra : nullptr) << "full: nothing stored";
  EXPECT_STREQ("d", m->getItem(1, 1)->getLabel());
  delete extra;
}

TEST(ZamMatrixTest, RemoveDropsTheCallbackAndDeletesOnlyWhenAsked) {
  MatrixBoard board;
  auto m = board.matrix(2, 2);
  CountedItem::alive = 0;
  auto* item = new CountedItem;
  m->set(0, 1, item);
  m->setItemCallback(0, 1, called, &matrixCalls);
  ASSERT_NE(nullptr, m->getItemCallback(0, 1));
  EXPECT_EQ(&matrixCalls, m->getItemCallback(0, 1)->argument);
  m->setItemCallback(0, 1, other, nullptr);
  EXPECT_EQ(other, m->getItemCallback(0, 1)->function) << "updated in place";
  // With false the item leaves the cell but stays alive and passes to the caller, so the same
  // pointer can be set again below.
  EXPECT_TRUE(m->remove(0, 1, false));
  EXPECT_EQ(1, CountedItem::alive);
  EXPECT_FALSE(m->remove(0, 1, true)) << "empty cell";
  m->set(0, 1, item);
  EXPECT_EQ(nullptr, m->getItemCallback(0, 1));
  m->setItemCallback(0, 1, called, nullptr);
  // A callback entry goes when both its function and its argument are null.
  m->setItemCallback(0, 1, nullptr, nullptr);
  EXPECT_EQ(nullptr, m->getItemCallback(0, 1)) << "both none: dropped";
  m->setItemCallback(1, 1, called, nullptr);
  EXPECT_EQ(nullptr, m->getItemCallback(1, 1)) << "an empty cell takes no callback";
  EXPECT_TRUE(m->remove(0, 1, true));
  EXPECT_EQ(0, CountedItem::alive);
}

TEST(ZamMatrixTest, SelectionByCellRowAndColumnFoundColumnFirst) {
  MatrixBoard board;
  auto m = board.matrix(3, 3);
  // Both start at 9, outside the 3 x 3 store, so results of 0 and 2 must have been written by the
  // search.
  std::uint16_t column = 9, row = 9;
  EXPECT_FALSE(m->getFirstSelected(column, row));
  // Row 2 and column 1 cross at (1, 2). Going down column 0 first finds (0, 2), whereas a search
  // along the rows would find (1, 0). The calls with index 3 lie past the end and change nothing.
  m->selectRow(2, true);
  m->selectColumn(1, true);
  m->selectRow(3, true);
  m->selectColumn(3, true);
  EXPECT_TRUE(m->getFirstSelected(column, row));
  EXPECT_EQ(0, column);
  EXPECT_EQ(2, row);
  EXPECT_TRUE(m->isItemSelected(1, 0));
  EXPECT_TRUE(m->isItemSelected(2, 2));
  EXPECT_FALSE(m->isItemSelected(2, 1));
  m->set(0, 2, new ZamLabelMatrixItem("first"));
  EXPECT_STREQ("first", m->getFirstSelectedItem(column, row)->getLabel());
  m->selectItem(2, 1, true);
  m->getLastSelected(column, row);
  EXPECT_EQ(2, column);
  EXPECT_EQ(1, row);
  // Selecting (2, 1) moved the cursor there; clearing another cell's bit must leave it in place.
  m->selectItem(0, 0, false);
  m->getLastSelected(column, row);
  EXPECT_EQ(2, column) << "deselecting moves no cursor";
  m->deSelectAll();
  EXPECT_FALSE(m->getFirstSelected(column, row));
  EXPECT_EQ(nullptr, m->getFirstSelectedItem(column, row));
}

TEST(ZamMatrixTest, ResizeColumnCountsFromOneAndLeavesEqualSizesAlone) {
  MatrixBoard board;
  auto m = board.matrix(3, 2);
  // Columns 0 and 4 do not exist when counting from one, and column 2 already has width 20. None
  // of the three calls may switch the matrix from a common width to individual ones.
  m->resizeColumn(0, 50);
  m->resizeColumn(4, 50);
  m->resizeColumn(2, 20);
  EXPECT_TRUE(m->sameColumnWidths());
  EXPECT_EQ((std::vector<std::uint32_t>{0, 20, 40, 60}), columnPositions(*m));
  m->resizeColumn(1, 35);
  EXPECT_FALSE(m->sameColumnWidths());
  EXPECT_EQ((std::vector<std::uint32_t>{0, 35, 55, 75}), columnPositions(*m));
  EXPECT_EQ(35u, m->columnSize(0));
  EXPECT_EQ(0u, m->columnSize(3));
  // The end index is excluded: columns 1 and 2 give 20 + 20 = 40. Likewise rows 0 and 1 give 10 +
  // 4 = 14 below.
  EXPECT_EQ(40u, m->columnsWidth(1, 3));
  m->resizeRow(2, 4);
  EXPECT_EQ(4u, m->rowSize(1));
  EXPECT_EQ(14u, m->rowsHeight(0, 2));
  // A grid step of zero is raised to 1. The widths no longer follow the step once a column has its
  // own, so column 0 keeps 35.
  m->setXgrid(0);
  EXPECT_EQ(1u, m->getXgrid());
  EXPECT_EQ(35u, m->columnSize(0)) << "individual widths stay";
}

TEST(ZamMatrixTest, FittingWithAdjustLastGivesTheLastColumnWhatIsLeftNeverLessThanNothing) {
  static const struct {
    std::uint16_t columns;
    std::uint32_t last;
  } cases[] = {{4, 10}, {5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.columns);
    MatrixBoard board;
    auto m = board.matrix(c.columns, 2, ZamRect{0, 0, 100, 40});
    for (std::uint16_t i = 1; i <= c.columns; ++i) m->resizeColumn(i, 30);
    m->setAdjustLast(true);
    m->fitWidthToSize();
    EXPECT_EQ(c.last, m->columnSize(std::uint16_t(c.columns - 1)));
    EXPECT_EQ(30u, m->columnSize(0));
  }
}

TEST(ZamMatrixTest, FittingScalesColumnsToTheWidthOrSharesItEvenly) {
  MatrixBoard board;
  auto m = board.matrix(4, 2, ZamRect{0, 0, 101, 40});
  m->fitWidthToSize();
  EXPECT_EQ(25u, m->getXgrid()) << "(101 - 1) / 4";
  EXPECT_EQ(100u, m->columnPosition(4));
  // One differing width changes how fitting works: it now scales the individual widths instead of
  // setting a common step. The old edges 50, 75, 100, 125 become 40.4, 60.6, 80.8 and 101.
  // Rounding edges rather than widths keeps the errors from adding up, and the last edge lands
  // exactly on 101.
  m->resizeColumn(1, 50);
  m->fitWidthToSize();
  // 50 25 25 25 scaled by 101 / 125, each position rounded.
  EXPECT_EQ((std::vector<std::uint32_t>{0, 40, 61, 81, 101}), columnPositions(*m));
}

TEST(ZamMatrixTest, ReinitializeKeepsCellsInsideAndDropsTheOthersWithTheirCallbacks) {
  MatrixBoard board;
  auto m = board.matrix(3, 3);
  CountedItem::alive = 0;
  m->set(0, 0, new CountedItem("kept"));
  m->set(2, 2, new CountedItem("dropped"));
  m->set(1, 2, new CountedItem("dropped too"));
  m->setItemCallback(0, 0, called, nullptr);
  m->setItemCallback(2, 2, called, nullptr);
  m->setItemRelief(0, 0, true);
  m->resizeColumn(1, 70);
  // Only (0, 0) lies inside the new 2 x 2 store, so two of the three items are deleted and the
  // callback on (2, 2) goes with its cell.
  m->reinitialize(2, 2);
  EXPECT_EQ(1, CountedItem::alive);
  EXPECT_STREQ("kept", m->getItem(0, 0)->getLabel());
  EXPECT_TRUE(m->isItemRelief(0, 0));
  ASSERT_NE(nullptr, m->getItemCallback(0, 0));
  EXPECT_EQ(called, m->getItemCallback(0, 0)->function);
  EXPECT_EQ(20u, m->columnSize(0)) << "sizes back to the default";
  EXPECT_TRUE(m->sameColumnWidths());
  // Growing again must give blank cells: nothing of the dropped item at (2, 2) may come back.
  m->reinitialize(4, 4);
  EXPECT_EQ(nullptr, m->getItem(2, 2));
  EXPECT_EQ(0u, m->getItemFlags(3, 3));
}

TEST(ZamMatrixTest, ReinitializeKeepsTheAttributesOfEveryCellInsideFilledOrEmpty) {
  struct Case {
    std::uint16_t column, row;
    // Attributes belong to the cell and not to its item, so empty cells are tested beside filled
    // ones.
    bool filled;
    bool kept;
  };
  const Case cases[] = {{0, 0, true, true}, {1, 0, false, true},  {0, 1, false, true},
                        {1, 1, true, true}, {2, 0, false, false}, {2, 2, true, false}};
  MatrixBoard board;
  auto m = board.matrix(3, 3);
  for (const Case& c : cases) {
    if (c.filled) m->set(c.column, c.row, new CountedItem());
    m->selectItem(c.column, c.row, true);
    m->setItemSensitive(c.column, c.row, false);
  }
  m->reinitialize(2, 2);
  // Growing back makes the dropped cells readable again, so that their attributes can be seen to
  // have been reset and not just hidden. A kept cell is selected and insensitive, a new one
  // neither.
  m->reinitialize(3, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
    EXPECT_EQ(m->isItemSelected(c.column, c.row), c.kept);
    EXPECT_EQ(m->isItemSensitive(c.column, c.row), !c.kept);
  }
}

TEST(ZamMatrixTest, ChangeHooksRunAfterEveryStoreInitialisation) {
  MatrixBoard board;
  auto m = board.matrix(2, 2);
  // A static can be used in the lambda without a capture. It is initialised once per process, so
  // it is set to zero again in case the test is repeated.
  static int runs = 0;
  runs = 0;
  // The store was first set up before the hook was added, so just the two calls below are counted.
  m->addHook([](ZamMatrix*) { ++runs; });
  m->reinitialize(3, 3);
  m->reinitialize(1, 1);
  EXPECT_EQ(2, runs);
}

TEST(ZamMatrixTest, ItemBoxesLeaveTheSpacingAndTheGridLine) {
  MatrixBoard board;
  auto m = board.matrix(3, 3, ZamRect{10, 20, 100, 60});
  ZamRect rect;
  ASSERT_TRUE(m->cellBBox(1, 1, rect, nullptr));
  // The matrix starts at (10, 20) with columns of 20 and rows of 10, so cell (1, 1) starts at 10 +
  // 20 and 20 + 10.
  EXPECT_EQ((ZamRect{30, 30, 20, 10}), rect);
  ASSERT_TRUE(m->itemBBox(1, 1, rect, nullptr));
  EXPECT_EQ((ZamRect{31, 31, 18, 8}), rect);
  m->setShowGrid(true);
  m->setSpacing(2);
  // Spacing 2 and a grid line of 1 move the corner by 3, to 33. The width is 20 - 2 * 2 - 1 = 15
  // and the height 10 - 4 - 1 = 5. With spacing 5 the height would be 10 - 10 - 1 = -1, so it is
  // held at 0.
  ASSERT_TRUE(m->itemBBox(1, 1, rect, nullptr));
  EXPECT_EQ((ZamRect{33, 33, 15, 5}), rect);
  m->setSpacing(5);
  ASSERT_TRUE(m->itemBBox(1, 1, rect, nullptr));
  EXPECT_EQ(0u, rect.height) << "never below nothing";
}

TEST(ZamMatrixTest, PointToItemAnswersTheItemUnderThePoint) {
  MatrixBoard board;
  auto m = board.matrix(3, 3, ZamRect{10, 20, 100, 60});
  m->set(2, 1, new ZamLabelMatrixItem("here"));
  std::uint16_t column = 0, row = 0;
  // Cell (2, 1) covers x from 50 to 70 and y from 30 to 40, so (55, 35) falls inside it. Below,
  // (15, 25) lies in the empty cell (0, 0), and x = 5 is left of the matrix.
  ZamAbstractMatrixItem* item = m->pointToItem(ZamPoint{55, 35}, column, row, nullptr);
  ASSERT_NE(nullptr, item);
  EXPECT_STREQ("here", item->getLabel());
  EXPECT_EQ(nullptr, m->pointToItem(ZamPoint{15, 25}, column, row, nullptr)) << "an empty cell";
  EXPECT_EQ(nullptr, m->pointToItem(ZamPoint{5, 25}, column, row, nullptr)) << "outside";
}
