/*
 * Checks how the antenna table treats its headers: row 0 always, and column 0 unless the table is
 * made with that column open. Keys and presses are handed straight to the table's event handler,
 * while the focus is moved through the window that holds it. The cursor cell is selected only
 * while the table has the focus, so the tests put the focus there first and then read the cursor
 * and the selection.
 */
#include "GUI/antennas/AntMatrix.h"

#include "GUI/GuiDisplay.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/matrix/ZamLabelMatrixItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// A table of 4 columns and 5 rows with a label in every cell, in a window of its own, and a
// button beside it to take the focus away.
struct AntMatrixPanel {
  // With column0Open the cells of column 0 can be reached like the others; row 0 stays a header
  // either way. Columns run from 0 to 3 and rows from 0 to 4, and the edge cases below rely on
  // these bounds.
  explicit AntMatrixPanel(bool column0Open = false) {
    host = std::make_unique<ZamGadgetContainer>(d.display.get(), "host", "", ZamRect{0, 0, 500, 300}, 0, true, 0);
    table = new AntMatrix(d.display.get(), ZamRect{10, 10, 300, 150}, column0Open, 4, 5, 60, 20, 2);
    for (std::uint16_t c = 0; c < 4; ++c)
      for (std::uint16_t r = 0; r < 5; ++r) table->set(c, r, new ZamLabelMatrixItem("1.5"));
    host->addObject("Table", table, false);
    other = new ZamGadget(d.display.get(), ZamRect{400, 10, 50, 20}, 1, nullptr);
    other->setFocusable(true);
    host->addObject("Other", other, false);
  }
  // Returns whether the table took the key. The event carries nothing but its type and key code.
  bool key(std::uint16_t code) {
    ZamEvent event;
    event.type = ZamKeyDown;
    event.detail = code;
    return table->handleEvent(event);
  }
  // Aims 5 pixels inside the cell's top left corner, from the box the table itself gives, so the
  // press lands in the cell wherever the table has placed it.
  bool press(std::uint16_t column, std::uint16_t row, std::uint32_t type = ZamButtonDown) {
    ZamRect cell;
    EXPECT_TRUE(table->cellBBox(column, row, cell, nullptr));
    ZamEvent event;
    event.type = type;
    event.detail = 1;
    event.x = cell.x + 5;
    event.y = cell.y + 5;
    return table->handleEvent(event);
  }
  // Puts the cursor on a cell and gives the table the focus.
  void focusOn(std::uint16_t column, std::uint16_t row) {
    // The selection is cleared between placing the cursor and giving the focus, so that a cell
    // found selected afterwards was selected by the focus and not by goToCell().
    table->goToCell(column, row);
    table->deSelectAll();
    host->setFocus(table);
  }
  // Gives {-1, -1} when nothing is selected, a pair no cell can have.
  std::pair<int, int> selected() const {
    std::uint16_t column = 0, row = 0;
    if (!table->getFirstSelected(column, row)) return {-1, -1};
    return {column, row};
  }
  // The display is declared first, so it is destroyed after the window and the gadgets made on it.
  GuiDisplay d;
  std::unique_ptr<ZamGadgetContainer> host;
  AntMatrix* table = nullptr;
  ZamGadget* other = nullptr;
};

}  // namespace

TEST(AntMatrixTest, TheFocusSelectsTheCursorCellOffTheHeadersAndTakingItAwayHidesIt) {
  struct Case {
    const char* what;
    bool column0Open;
    std::uint16_t column, row;
    std::pair<int, int> selected;
  };
  // A cursor on a header is moved to the nearest open cell: from (0, 0) to (1, 1), or to (0, 1)
  // when column 0 is open, since only the row has to change then.
  const Case cases[] = {
      {"the corner", false, 0, 0, {1, 1}},
      {"the corner, column 0 open", true, 0, 0, {0, 1}},
      {"the header row", false, 2, 0, {2, 1}},
      {"the header column", false, 0, 3, {1, 3}},
      {"column 0 open keeps column 0", true, 0, 3, {0, 3}},
      {"an ordinary cell", false, 3, 4, {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AntMatrixPanel p(c.column0Open);
    p.focusOn(c.column, c.row);
    EXPECT_EQ(p.host->getFocus(), p.table);
    EXPECT_EQ(p.selected(), c.selected);
    // The selection goes but the cursor keeps its place, which is why the same cell is selected
    // again two lines below.
    p.host->setFocus(p.other);
    EXPECT_EQ(p.selected(), std::make_pair(-1, -1)) << "no selection is shown without the focus";
    p.host->setFocus(p.table);
    EXPECT_EQ(p.selected(), c.selected) << "the same cell comes back with the focus";
  }
}

TEST(AntMatrixTest, TheArrowsStopAtTheHeadersAndTheEdgesAndMoveElsewhere) {
  struct Case {
    const char* what;
    bool column0Open;
    std::uint16_t column, row;
    std::uint16_t key;
    // True in each case, even where the cursor cannot move: a key pressed at a header or an edge
    // is used up by the table, not passed on.
    bool taken;
    std::pair<int, int> cursor;
  };
  // Each limit is tried from the cell that touches it and from the one before it. Up on row 1
  // stays at (2, 1), as does Left on column 1 at (1, 2), but with column 0 open Left goes on to
  // (0, 2).
  const Case cases[] = {
      {"Up on row 1", false, 2, 1, ZamKeyUpArrow, true, {2, 1}},
      {"Up on row 2", false, 2, 2, ZamKeyUpArrow, true, {2, 1}},
      {"Left on column 1", false, 1, 2, ZamKeyLeftArrow, true, {1, 2}},
      {"Left on column 1, column 0 open", true, 1, 2, ZamKeyLeftArrow, true, {0, 2}},
      {"Left on column 0, column 0 open", true, 0, 2, ZamKeyLeftArrow, true, {0, 2}},
      {"Left on column 2", false, 2, 2, ZamKeyLeftArrow, true, {1, 2}},
      {"Down on the last row", false, 2, 4, ZamKeyDownArrow, true, {2, 4}},
      {"Down on the row before it", false, 2, 3, ZamKeyDownArrow, true, {2, 4}},
      {"Right on the last column", false, 3, 2, ZamKeyRightArrow, true, {3, 2}},
      {"Right on the column before it", false, 2, 2, ZamKeyRightArrow, true, {3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AntMatrixPanel p(c.column0Open);
    p.focusOn(c.column, c.row);
    EXPECT_EQ(p.key(c.key), c.taken);
    std::uint16_t column = 0, row = 0;
    p.table->getCursor(column, row);
    EXPECT_EQ(std::make_pair(int(column), int(row)), c.cursor);
    // The selection must follow the cursor, or the user would see one cell marked while the keys
    // act on another.
    EXPECT_EQ(p.selected(), c.cursor);
  }
}

TEST(AntMatrixTest, ReturnOpensTheCursorCellForTypingUnlessItIsReadOnly) {
  for (bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only" : "editable");
    AntMatrixPanel p;
    p.focusOn(2, 3);
    // Only this one cell is locked, after the cursor was placed on it; the rest of the table stays
    // open.
    p.table->setItemReadOnly(2, 3, readOnly);
    p.key(ZamKeyReturn);
    ZamTextField* field = p.table->getTextField();
    EXPECT_EQ(field != nullptr, !readOnly);
    // No field was opened on the read-only cell, so there is no edit to check.
    if (field == nullptr) continue;
    EXPECT_EQ(p.table->getEditedColumn(), 2);
    EXPECT_EQ(p.table->getEditedRow(), 3);
    EXPECT_STREQ(field->getLabel(), "1.5");
    // While a cell is open the keys are the sheet's: Up commits the edit and moves.
    field->setLabel("7");
    // The typed 7 must be stored in the cell being left, (2, 3), and the field closed by the same
    // key.
    EXPECT_TRUE(p.key(ZamKeyUpArrow));
    EXPECT_EQ(p.table->getTextField(), nullptr);
    EXPECT_STREQ(p.table->getItem(2, 3)->getLabel(), "7");
  }
}

TEST(AntMatrixTest, PressesOnTheHeadersAreSwallowedAndOthersSelect) {
  struct Case {
    const char* what;
    bool column0Open;
    std::uint16_t column, row;
    std::uint32_t type;
    bool swallowed;
  };
  const Case cases[] = {
      {"the header row", false, 2, 0, ZamButtonDown, true},
      {"the header row, dragged", false, 2, 0, ZamButtonDragged, true},
      {"the header row, column 0 open", true, 2, 0, ZamButtonDown, true},
      {"the header column", false, 0, 2, ZamButtonDown, true},
      {"column 0 open", true, 0, 2, ZamButtonDown, false},
      {"an ordinary cell", false, 3, 2, ZamButtonDown, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AntMatrixPanel p(c.column0Open);
    // Starts from a known selection, (1, 1), so a swallowed press can be told from one that
    // selects: the selection must still be there afterwards.
    p.focusOn(1, 1);
    const bool taken = p.press(c.column, c.row, c.type);
    if (c.swallowed) {
      EXPECT_TRUE(taken);
      EXPECT_EQ(p.selected(), std::make_pair(1, 1));
    } else {
      // What the handler returns is left open here; only the cell selected counts for a press that
      // is not swallowed.
      EXPECT_EQ(p.selected(), std::make_pair(int(c.column), int(c.row)));
    }
  }
}

TEST(AntMatrixTest, TheTableKeepsItsRectangleAndShowsBothScrollBars) {
  AntMatrixPanel p;
  // The rectangle given at construction must come back unchanged, with the scroll bars present.
  EXPECT_EQ(p.table->getRect(), (ZamRect{10, 10, 300, 150}));
  EXPECT_NE(p.table->getScrollBar(64), nullptr);
  EXPECT_NE(p.table->getScrollBar(0), nullptr);
  EXPECT_TRUE(p.table->isDirectEdition());
  EXPECT_TRUE(p.table->isExclusive());
  // Only the header row is fixed.
  EXPECT_EQ(p.table->getFixedRowCount(), 1);
}
