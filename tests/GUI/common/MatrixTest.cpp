/*
 * Drives a Matrix of 3 columns and 30 rows with hand-made key and button events, then checks which
 * cell ends up selected and how often the callback ran. The tests share one fixture, which puts
 * the table in a host window, clears the selection before choosing a cell and passes events
 * straight to handleEvent(). Other tests compare the page step with the rows in sight, and take
 * the table through its written form and a copy to see that the step survives.
 */
#include "GUI/common/Matrix.h"

#include "GUI/GuiDisplay.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <memory>
#include <sstream>
#include <string>

namespace {

// A table of 3 columns and 30 rows of 22 pixels, one fixed row and one fixed column, in a
// window of its own, with its main callbacks counted.
struct MatrixPanel {
  explicit MatrixPanel(std::uint16_t fixedRows = 1, bool lines = false) {
    host = std::make_unique<ZamGadgetContainer>(d.display.get(), "host", "", ZamRect{0, 0, 400, 300}, 0, true, 0);
    table = new Matrix(d.display.get(), ZamRect{10, 10, 260, 200}, 3, 30, 80, 22, 2, false, true);
    table->setFixedRowCount(fixedRows);
    table->setFixedColumnCount(1);
    table->setAutoLineSelection(lines);
    host->addObject("Table", table, false);
    // The callback gets the address of this object's own counter, so a panel has to stay where it
    // was built for as long as its table can call back.
    table->setCallback(ZamGraphicSymbols::get().genericCallback, counted, ZamToWord(&calls));
  }
  static void counted(ZamGraphic*, ZamWord data) { ++*ZamFromWord<int>(data); }
  // Clears the table first, because selected() reports the first selected cell and one left from
  // before could hide the new one.
  void select(std::uint16_t column, std::uint16_t row) {
    table->deSelectAll();
    table->selectItem(column, row, true);
  }
  bool key(std::uint16_t code) {
    ZamEvent event;
    event.type = ZamKeyDown;
    event.detail = code;
    return table->handleEvent(event);
  }
  // Columns and rows are unsigned, so the pair -1, -1 for an empty selection can't be mistaken for
  // a cell.
  std::pair<int, int> selected() const {
    std::uint16_t column = 0, row = 0;
    if (!table->getFirstSelected(column, row)) return {-1, -1};
    return {column, row};
  }
  // Declared before the host, so it is built first and destroyed after it: the host and the table
  // are made on this display.
  GuiDisplay d;
  std::unique_ptr<ZamGadgetContainer> host;
  Matrix* table = nullptr;
  int calls = 0;
};

}  // namespace

TEST(MatrixTest, TheKeysMoveTheSelectedCellOverTheCellsThatAreNotFixedAndTellTheCallbacks) {
  struct Case {
    const char* what;
    std::uint16_t step;
    int column, row;
    std::uint16_t key;
    int toColumn, toRow;
    int calls;
  };
  // Row 0 and column 0 are fixed, which leaves columns 1 to 2 and rows 1 to 29 to move in. With a
  // step of 12, Page Down from row 25 would reach 37 and stops at 29; Page Up from row 10 would
  // reach -2 and stops at 1, while from row 14 it lands on 2. Where the cell stays put, no
  // callback is expected.
  const Case cases[] = {
      {"Up on the first row below the header", 0, 1, 1, ZamKeyUpArrow, 1, 1, 0},
      {"Up", 0, 2, 5, ZamKeyUpArrow, 2, 4, 1},
      {"Down", 0, 2, 5, ZamKeyDownArrow, 2, 6, 1},
      {"Down on the last row", 0, 2, 29, ZamKeyDownArrow, 2, 29, 0},
      {"Left on the first column after the fixed one", 0, 1, 5, ZamKeyLeftArrow, 1, 5, 0},
      {"Right on the last column", 0, 2, 5, ZamKeyRightArrow, 2, 5, 0},
      {"Home", 0, 2, 7, ZamKeyHome, 1, 1, 1},
      {"End", 0, 2, 7, ZamKeyEnd, 2, 29, 1},
      {"Page Down", 12, 2, 5, ZamKeyPageDown, 2, 17, 1},
      {"Page Down stops at the last row", 12, 2, 25, ZamKeyPageDown, 2, 29, 1},
      {"Page Up", 12, 2, 17, ZamKeyPageUp, 2, 5, 1},
      {"Page Up within a step of the header", 12, 2, 10, ZamKeyPageUp, 2, 1, 1},
      {"Page Up one past a step from the header", 12, 2, 14, ZamKeyPageUp, 2, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MatrixPanel p;
    p.table->setPageStep(c.step);
    p.select(std::uint16_t(c.column), std::uint16_t(c.row));
    // A key that can't move the cell any further is still taken by the table.
    EXPECT_TRUE(p.key(c.key));
    EXPECT_EQ(p.selected(), std::make_pair(c.toColumn, c.toRow));
    EXPECT_EQ(p.calls, c.calls);
  }
}

TEST(MatrixTest, SelectingWholeRowsTheRowMovesWithTheCell) {
  MatrixPanel p(1, true);
  p.table->selectRow(5, true);
  p.select(2, 5);
  // select() has just cleared the table down to one cell, so the row is selected again to have all
  // of row 5 marked before the key.
  p.table->selectRow(5, true);
  p.key(ZamKeyDownArrow);
  for (std::uint16_t column = 0; column < 3; ++column) {
    SCOPED_TRACE(column);
    EXPECT_FALSE(p.table->isItemSelected(column, 5));
    EXPECT_TRUE(p.table->isItemSelected(column, 6));
  }
  p.key(ZamKeyHome);
  // Home takes a single cell to column 1, so finding column 2 selected shows that the whole of row
  // 1 came with it.
  EXPECT_TRUE(p.table->isItemSelected(2, 1));
  EXPECT_FALSE(p.table->isItemSelected(2, 6));
}

TEST(MatrixTest, APageStepOfNothingIsTheRowsInSight) {
  MatrixPanel p;
  std::uint16_t firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
  p.table->visibleCells(firstColumn, lastColumn, firstRow, lastRow, nullptr);
  // Without this, a table with a single row in sight would pass the next check with a step of 0.
  EXPECT_GT(lastRow, firstRow);
  EXPECT_EQ(p.table->pageStep(), lastRow - firstRow);
  p.table->setPageStep(12);
  EXPECT_EQ(p.table->pageStep(), 12);
}

TEST(MatrixTest, PressesOnTheLastFixedRowOrColumnDoNothing) {
  struct Case {
    std::uint16_t fixedRows;
    int row;
    bool swallowed;
  };
  // With two fixed rows only the second is passed over; the first goes to the matrix.
  const Case cases[] = {{1, 0, true}, {2, 1, true}, {2, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fixedRows) + " fixed rows, row " + std::to_string(c.row));
    MatrixPanel p(c.fixedRows);
    p.select(2, 5);
    ZamRect cell;
    ASSERT_TRUE(p.table->cellBBox(2, std::uint16_t(c.row), cell, nullptr));
    ZamEvent press;
    press.type = ZamButtonDown;
    press.detail = 1;
    press.x = cell.x + 5;
    press.y = cell.y + 5;
    const bool taken = p.table->handleEvent(press);
    // For the press that is not swallowed, the result and the selection are left open; the
    // callback count is checked either way.
    if (c.swallowed) {
      EXPECT_TRUE(taken);
      EXPECT_EQ(p.selected(), std::make_pair(2, 5));
    }
    EXPECT_EQ(p.calls, 0);
  }
}

TEST(MatrixTest, TheClassIsRegisteredByNameAndKeepsItsPageStepInItsPanelForm) {
  ZamGraphicClassInfo* record = ZamGraphicClassInfo::find("Matrix");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record, Matrix::classInfo());
  EXPECT_EQ(record->getSuperclass(), ZamScrolledMatrix::classInfo());
  MatrixPanel p;
  p.table->setPageStep(12);
  std::ostringstream out;
  ZamOutputFile output(out, nullptr);
  p.table->write(output);
  // The closing brace is added by the test, after what write() put out, to end the text the reader
  // gets.
  std::istringstream in(out.str() + " }");
  ZamInputFile input(p.d.display.get(), in, nullptr);
  std::unique_ptr<ZamGraphic> read(record->getReadFactory()(input, p.d.display->getDefaultPalette()));
  auto* again = dynamic_cast<Matrix*>(read.get());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->pageStep(), 12);
  EXPECT_EQ(again->rowCount(), 30);
  EXPECT_EQ(again->getFixedRowCount(), 1);
  std::unique_ptr<ZamGraphic> twin(p.table->copy());
  auto* copied = dynamic_cast<Matrix*>(twin.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->pageStep(), 12);
}
