// In-place editing driven by keys and clicks.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/MatrixBoard.h"
#include "zamvistra/menus/MatrixInput.h"
#include "zamvistra/menus/matrix/ZamGadgetMatrixItem.h"
#include "zamvistra/menus/matrix/ZamIntMatrixItem.h"
#include "zamvistra/menus/ModifierMasks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sends keys and clicks to a matrix through MatrixInput and checks in-place editing: when a text
// field opens over a cell, which input commits or discards its text, where the cursor goes and
// which callbacks run. Most tests start from editable(), attach a MatrixInput to that matrix, send
// input, then read the cell back with labelOf() and the position with input.cursor(). The
// remaining ones build a plain matrix and check selection, cursor movement or a gadget cell. The
// counter below outlives a single test, so the tests that register countItem set it to zero before
// sending input.
int itemCalls = 0;
// Ignores its arguments, so a test learns how often the callback ran but not for which cell; the
// tests attach it to (1, 1) alone.
void countItem(ZamMatrix*, std::uint16_t, std::uint16_t, void*) { ++itemCalls; }

// An empty cell and an item with a null label both read as "(none)". The null check matters
// because a std::string must not be built from a null pointer.
std::string labelOf(const ZamMatrix& m, std::uint16_t column, std::uint16_t row) {
  ZamAbstractMatrixItem* item = m.getItem(column, row);
  return item && item->getLabel() ? item->getLabel() : "(none)";
}

// A 3 x 3 matrix with 42 in an integer cell at (1, 1), the cursor there,
// typing allowed, edits moving down.
std::unique_ptr<ZamMatrix> editable(MatrixBoard& board) {
  auto m = board.matrix(3, 3, ZamRect{0, 0, 60, 30});
  m->set(1, 1, new ZamIntMatrixItem(42));
  m->setDirectEdition(true);
  // With this direction a Return that commits at (1, 1) leaves the cursor at (1, 2), the position
  // the tests below expect.
  m->setEditionDirection(8);
  // Typed keys act on the cursor's cell, so the cursor has to be on the integer cell before a test
  // sends anything.
  m->goToCell(1, 1);
  return m;
}

}  // namespace

TEST(ZamMatrixEditionTest, TypedEditsCommitOrCancelByKey) {
  static const struct {
    const char* name;
    // Sent one at a time. In {'5', '6', ZamKeyPageDown} the 5 replaces the old 42, the 6 is added
    // after it and Page Down commits "56".
    std::vector<std::uint16_t> keys;
    // Decides who hears of a commit: with a callback on the cell itemCalls becomes 1, without one
    // input.secondary does.
    bool itemCallback;
    // What the cell holds, not what the open field shows: after '1', '2' with no commit it is
    // still "42".
    const char* label;
    // Column first, then row, so "2,1" is one step right of the starting cell.
    const char* cursor;
    int itemCalls, secondary;
    bool editing;
  } cases[] = {
      {"typed then Return", {'7', ZamKeyReturn}, true, "7", "1,2", 1, 0, false},
      {"Return without a cell callback", {'7', ZamKeyReturn}, false, "7", "1,2", 0, 1, false},
      {"Escape", {'7', ZamKeyEscape}, true, "42", "1,1", 0, 0, false},
      {"Right commits and moves", {'7', ZamKeyRightArrow}, true, "7", "2,1", 1, 0, false},
      {"Home commits and goes home", {'9', ZamKeyHome}, true, "9", "0,1", 1, 0, false},
      {"Page Down commits and stays", {'5', '6', ZamKeyPageDown}, true, "56", "1,1", 1, 0, false},
      {"Up commits and moves", {'3', ZamKeyUpArrow}, true, "3", "1,0", 1, 0, false},
      {"a letter reads as 0", {'a', ZamKeyReturn}, true, "0", "1,2", 1, 0, false},
      {"still typing", {'1', '2'}, true, "42", "1,1", 0, 0, true},
  };
  // The committed text has to become a number because the cell holds an integer item, hence the
  // label "0" for the letter 'a'.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MatrixBoard board;
    auto m = editable(board);
    MatrixInput input(*m);
    if (c.itemCallback) m->setItemCallback(1, 1, countItem, nullptr);
    // The count would otherwise carry over from the row before.
    itemCalls = 0;
    for (std::uint16_t key : c.keys) input.stroke(key);
    EXPECT_EQ(c.label, labelOf(*m, 1, 1));
    EXPECT_EQ(c.cursor, input.cursor());
    EXPECT_EQ(c.itemCalls, itemCalls);
    EXPECT_EQ(c.secondary, input.secondary);
    EXPECT_EQ(c.editing, m->getTextField() != nullptr);
  }
}

// Escape in an edit throws the typing away and is used up, so that a window binding Escape
// (a dialog's or a wizard's cancel) is not closed with it; the next Escape, with no edit
// open, is left to that window.
TEST(ZamMatrixEditionTest, EscapeInAnEditCancelsTheTypingOnly) {
  // Both ways of opening are tried because an edit opened by the mouse treats some keys
  // differently, such as Left and Right.
  for (bool byTyping : {true, false}) {
    SCOPED_TRACE(byTyping ? "opened by typing" : "opened by a click");
    MatrixBoard board;
    auto m = editable(board);
    MatrixInput input(*m);
    m->setItemCallback(1, 1, countItem, nullptr);
    itemCalls = 0;
    if (byTyping) {
      // Here the 7 itself opens the field; in the other branch the click has opened it already and
      // the 7 is only typed into it.
      input.stroke('7');
    } else {
      input.click(1, 1);
      input.stroke('7');
    }
    ASSERT_NE(nullptr, m->getTextField());
    EXPECT_TRUE(input.key(ZamKeyEscape)) << "the Escape that cancelled the typing went on";
    EXPECT_EQ(nullptr, m->getTextField());
    EXPECT_EQ("42", labelOf(*m, 1, 1));
    EXPECT_EQ(0, itemCalls);
    EXPECT_EQ("1,1", input.cursor());
    // No field is open any more, so the same key now comes back unhandled.
    EXPECT_FALSE(input.key(ZamKeyEscape)) << "the second Escape was kept from the window";
  }
}

TEST(ZamMatrixEditionTest, TypingOpensTheFieldOverTheWholeOldText) {
  MatrixBoard board;
  auto m = editable(board);
  MatrixInput input(*m);
  EXPECT_TRUE(input.key('7'));
  ZamTextField* field = m->getTextField();
  ASSERT_NE(nullptr, field);
  // The result is "7" and not "427" because the old text is replaced as a whole by the first
  // character.
  EXPECT_STREQ("7", field->getLabel()) << "the typed character replaced the old text";
  EXPECT_FALSE(m->isEditedByMouse());
  EXPECT_EQ(1, m->getEditedColumn());
  EXPECT_EQ(1, m->getEditedRow());
  m->setDirectEdition(false);
  // The edit opened above has to go first: with a field still open, the next 7 would have an edit
  // to go to and the null check below could not hold.
  m->cancelEdition();
  EXPECT_FALSE(input.key('7')) << "typing does nothing without direct edition";
  EXPECT_EQ(nullptr, m->getTextField());
  // Each condition is restored before the next is broken, so every refusal has a single cause.
  m->setDirectEdition(true);
  m->setItemReadOnly(1, 1, true);
  EXPECT_FALSE(input.key('7')) << "nor on a read-only cell";
  m->setItemReadOnly(1, 1, false);
  m->setAllowEdition(false);
  EXPECT_FALSE(input.key('7')) << "nor when edits are not allowed";
  m->setAllowEdition(true);
  // Everything is permitted again at this point, which leaves the modifier as the only reason to
  // refuse the 7.
  EXPECT_FALSE(input.key('7', ZamAltMask)) << "nor with Alt";
  EXPECT_FALSE(input.key(0x08)) << "nor with a control character";
}

TEST(ZamMatrixEditionTest, AClickOnTheSelectedCellOpensAnEditThatKeepsLeftAndRight) {
  MatrixBoard board;
  auto m = editable(board);
  MatrixInput input(*m);
  m->setItemCallback(1, 1, countItem, nullptr);
  itemCalls = 0;
  // editable() left the cursor on this cell, so the click lands on a cell that is already selected
  // and opens the editor at once.
  input.click(1, 1);
  ASSERT_NE(nullptr, m->getTextField());
  EXPECT_TRUE(m->isEditedByMouse());
  EXPECT_EQ(1, input.generic) << "every release fires the Generic callbacks";
  // In an edit opened by typing, Right would commit and move to (2, 1); here both arrows stay
  // inside the text.
  EXPECT_TRUE(input.key(ZamKeyLeftArrow));
  EXPECT_TRUE(input.key(ZamKeyRightArrow));
  ASSERT_NE(nullptr, m->getTextField()) << "Left and Right move in the text";
  EXPECT_EQ("1,1", input.cursor());
  // Left then Right put the insertion point back at the end of "42", so Backspace leaves "4" and
  // the 5 makes "45".
  input.key(ZamKeyBackSpace);
  input.key('5');
  input.stroke(ZamKeyReturn);
  EXPECT_EQ("45", labelOf(*m, 1, 1));
  EXPECT_EQ(1, itemCalls) << "the commit fires once";
  EXPECT_EQ("1,2", input.cursor());
}

TEST(ZamMatrixEditionTest, AClickOnAnotherCellCommitsAndSelectsIt) {
  MatrixBoard board;
  auto m = editable(board);
  m->setBrowseSelect(false);
  MatrixInput input(*m);
  // Opens an edit that is still uncommitted when the click arrives; the click on (2, 0) is what
  // stores the 8.
  input.key('8');
  input.click(2, 0);
  EXPECT_EQ("8", labelOf(*m, 1, 1));
  EXPECT_EQ(nullptr, m->getTextField()) << "the first click on a cell selects it only";
  EXPECT_TRUE(m->isItemSelected(2, 0));
  EXPECT_FALSE(m->isItemSelected(1, 1));
}

TEST(ZamMatrixEditionTest, CommittingOnAnEmptyCellMakesALabel) {
  MatrixBoard board;
  auto m = editable(board);
  MatrixInput input(*m);
  // editable() fills only (1, 1), so this cell has no item that could read the text as a number,
  // and the letters are kept.
  m->goToCell(0, 2);
  // The casts give the braced list one element type; a bare 'x' is a char and would not deduce
  // together with ZamKeyReturn.
  for (std::uint16_t key : {std::uint16_t('x'), std::uint16_t('y'), ZamKeyReturn}) input.stroke(key);
  EXPECT_EQ("xy", labelOf(*m, 0, 2));
  EXPECT_EQ(1, m->getItem(0, 2)->getType());
}

TEST(ZamMatrixEditionTest, ExclusiveClicksAndShiftedArrowsKeepOneCell) {
  MatrixBoard board;
  auto m = editable(board);
  MatrixInput input(*m);
  m->setExclusive(true);
  m->setBrowseSelect(false);
  // Shift would normally be the way to extend a selection. In exclusive mode the arrow moves it
  // instead, from (1, 1) to (2, 1).
  input.stroke(ZamKeyRightArrow, kShift);
  EXPECT_EQ("2,1", input.cursor());
  EXPECT_FALSE(m->isItemSelected(1, 1)) << "the single selection moved";
  // The arrow has just selected this cell, so this counts as a click on the selected cell.
  input.click(2, 1);
  EXPECT_NE(nullptr, m->getTextField()) << "a click on the selected cell still opens the editor";
}

TEST(ZamMatrixEditionTest, HomeAndEndWithCtrlGoToTheCorners) {
  static const struct {
    const char* name;
    std::uint16_t key, modifiers;
    const char* cursor;
    bool handled;
  } cases[] = {
      {"Home", ZamKeyHome, 0, "1,2", true},
      {"Ctrl+Home", ZamKeyHome, kCtrl, "1,1", true},
      {"End", ZamKeyEnd, 0, "3,2", true},
      {"Ctrl+End", ZamKeyEnd, kCtrl, "3,3", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MatrixBoard board;
    auto m = board.matrix(4, 4);
    // With one fixed column and one fixed row, the first cell the cursor may reach is (1, 1) and
    // not (0, 0). From (2, 2), Home therefore stops at "1,2" and Ctrl+Home at "1,1".
    m->setFixedColumnCount(1);
    m->setFixedRowCount(1);
    m->goToCell(2, 2);
    MatrixInput input(*m);
    EXPECT_EQ(c.handled, input.key(c.key, c.modifiers));
    EXPECT_EQ(c.cursor, input.cursor());
    EXPECT_EQ(1, input.generic);
  }
}

TEST(ZamMatrixEditionTest, OtherButtonsDeselectOnlyWhileBrowsing) {
  for (bool browse : {true, false}) {
    SCOPED_TRACE(browse);
    MatrixBoard board;
    auto m = board.matrix(3, 3);
    m->setBrowseSelect(browse);
    m->goToCell(1, 1);
    MatrixInput input(*m);
    input.pointer(ZamButtonDown, 1, 1, 2);
    // goToCell() selected the cell; the press with button 2 clears it when browse is true and
    // leaves it selected when browse is false.
    EXPECT_EQ(!browse, m->isItemSelected(1, 1));
  }
}

TEST(ZamMatrixEditionTest, MouseSelectionFollowsCtrlShiftAndDrags) {
  MatrixBoard board;
  auto m = board.matrix(3, 3);
  m->setBrowseSelect(false);
  MatrixInput input(*m);
  input.click(0, 0);
  // Extends from the first click to the block (0, 0) to (2, 1), which takes in (1, 0) although it
  // was never clicked.
  input.click(2, 1, 1, kShift);
  EXPECT_TRUE(m->isItemSelected(1, 0));
  EXPECT_TRUE(m->isItemSelected(2, 1));
  input.click(1, 0, 1, kCtrl);
  EXPECT_FALSE(m->isItemSelected(1, 0)) << "Ctrl toggles";
  input.pointer(ZamButtonDown, 0, 2);
  EXPECT_FALSE(m->isItemSelected(0, 0)) << "a plain press starts again";
  // A drag carries the held button in the modifier mask, not in the button argument, which is 0.
  input.pointer(ZamButtonDragged, 1, 2, 0, ZamLeftButtonMask);
  input.pointer(ZamButtonUp, 1, 2);
  EXPECT_TRUE(m->isItemSelected(0, 2));
  EXPECT_TRUE(m->isItemSelected(1, 2));
  EXPECT_EQ(nullptr, m->getTextField()) << "a drag does not open the editor";
}

TEST(ZamMatrixEditionTest, CtrlReturnGivesTheKeysToTheGadgetOfTheCellAndBack) {
  MatrixBoard board;
  auto m = board.matrix(3, 3);
  auto* gadget = new RecordingGadget(&board.display);
  m->set(1, 1, new ZamGadgetMatrixItem(gadget));
  MatrixInput input(*m);
  input.key(0, 0, ZamFocusOut);
  // Starts one row above the gadget, so that the Down below brings the cursor onto it.
  m->goToCell(1, 0);
  input.stroke(ZamKeyDownArrow);
  ASSERT_EQ(m->getItem(1, 1), m->getFocusedItem()) << "the cursor gave the gadget the focus";
  EXPECT_TRUE(input.key(ZamKeyReturn, kCtrl));
  input.key(ZamKeyReturn, kCtrl, ZamKeyUp);
  // The comparison below wants exactly one event, so whatever the focus and Ctrl+Return left in
  // the record is dropped first.
  gadget->events.clear();
  EXPECT_TRUE(input.key(ZamKeyRightArrow));
  EXPECT_EQ(std::vector<std::uint32_t>{ZamKeyDown}, gadget->events) << "the gadget has the keys";
  EXPECT_EQ("1,1", input.cursor());
  // The same key switches back: the next Right moves the cursor to (2, 1) and reaches no gadget.
  input.stroke(ZamKeyReturn, kCtrl);
  gadget->events.clear();
  input.stroke(ZamKeyRightArrow);
  EXPECT_TRUE(gadget->events.empty()) << "the matrix has them back";
  EXPECT_EQ("2,1", input.cursor());
}

TEST(ZamMatrixEditionTest, EditingACellOpensItsWholeTextUnlessItCannotBeEdited) {
  static const struct {
    const char* name;
    std::uint16_t column, row;
    bool readOnly, sensitive, allowed;
    bool opened;
  } cases[] = {
      {"an ordinary cell", 1, 1, false, true, true, true},
      {"the last cell", 2, 2, false, true, true, true},
      {"one column past the store", 3, 1, false, true, true, false},
      {"one row past the store", 1, 3, false, true, true, false},
      {"a read-only cell", 1, 1, true, true, true, false},
      {"an insensitive cell", 1, 1, false, false, true, false},
      {"edits not allowed", 1, 1, false, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MatrixBoard board;
    auto m = editable(board);
    // A second 42, so the last cell can be checked against the same old text as (1, 1).
    m->set(2, 2, new ZamIntMatrixItem(42));
    // The rows at column 3 or row 3 lie outside the 3 x 3 store; they have no cell to put flags
    // on, and editCell() alone must refuse them.
    if (c.column < 3 && c.row < 3) {
      m->setItemReadOnly(c.column, c.row, c.readOnly);
      m->setItemSensitive(c.column, c.row, c.sensitive);
    }
    m->setAllowEdition(c.allowed);
    EXPECT_EQ(c.opened, m->editCell(c.column, c.row));
    ZamTextField* field = m->getTextField();
    EXPECT_EQ(c.opened, field != nullptr);
    if (field == nullptr) continue;
    EXPECT_STREQ("42", field->getLabel());
    EXPECT_EQ(c.column, m->getEditedColumn());
    EXPECT_EQ(c.row, m->getEditedRow());
    // Opening from code counts as a typed edit.
    EXPECT_FALSE(m->isEditedByMouse());
    MatrixInput input(*m);
    input.stroke('5');
    input.stroke(ZamKeyReturn);
    EXPECT_EQ("5", labelOf(*m, c.column, c.row)) << "the edit commits as a typed one";
  }
}
