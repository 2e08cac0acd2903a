// Gadget items taking the keyboard focus from the matrix.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/menus/MatrixBoard.h"
#include "zamvistra/menus/MatrixInput.h"
#include "zamvistra/menus/matrix/ZamGadgetMatrixItem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The cell dispatch, for the tests.
class DispatchingMatrix : public ZamMatrix {
 public:
  using ZamMatrix::sendToGadget;
  using ZamMatrix::ZamMatrix;
};

}  // namespace

TEST(ZamMatrixFocusTest, FocusInGoesOnlyToAGadgetInTheFirstFilledCell) {
  static const struct {
    const char* name;
    bool labelFirst, interactive;
    bool focused;
  } cases[] = {
      {"gadget first", false, true, true},
      {"label first", true, true, false},
      {"gadget not interactive", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MatrixBoard board;
    auto m = board.matrix(3, 2);
    // Row 0 is searched before row 1, so a label at (2, 0) comes ahead of the gadget at (0, 1)
    // although it stands further right.
    if (c.labelFirst) m->set(2, 0, new ZamLabelMatrixItem("label"));
    auto* item = new ZamGadgetMatrixItem(new RecordingGadget(&board.display));
    item->setInteractive(c.interactive);
    m->set(0, 1, item);
    m->focusIn();
    EXPECT_EQ(c.focused ? item : nullptr, m->getFocusedItem());
    EXPECT_EQ(c.focused, item->hasFocus());
    EXPECT_EQ(c.focused, m->isItemSelected(0, 1));
    if (!c.focused) continue;
    // The item remembers the cell it was focused in, column 0 and row 1 here.
    EXPECT_EQ(0, item->getFocusColumn());
    EXPECT_EQ(1, item->getFocusRow());
    m->focusOut();
    EXPECT_FALSE(item->hasFocus());
    EXPECT_EQ(item, m->getFocusedItem()) << "the item keeps its place for the next focus in";
    m->focusIn();
    EXPECT_TRUE(item->hasFocus());
  }
}

TEST(ZamMatrixFocusTest, TheFocusMovesBetweenGadgetItemsAndIsNotGivenTwice) {
  MatrixBoard board;
  auto m = board.matrix(3, 2);
  auto* first = new ZamGadgetMatrixItem(new RecordingGadget(&board.display));
  auto* second = new ZamGadgetMatrixItem(new RecordingGadget(&board.display));
  m->set(0, 0, first);
  m->set(2, 1, second);
  m->setFocusItem(first, 0, 0);
  // Handing the focus on takes both the focus and the selection away from the first item before
  // the checks below.
  m->setFocusItem(second, 2, 1);
  EXPECT_FALSE(first->hasFocus());
  EXPECT_FALSE(m->isItemSelected(0, 0));
  EXPECT_TRUE(second->hasFocus());
  EXPECT_TRUE(m->isItemSelected(2, 1));
  // Clears the selection as a probe: a second setFocusItem() that did its work again would select
  // (2, 1) once more.
  m->deSelectAll();
  m->setFocusItem(second, 2, 1);
  EXPECT_FALSE(m->isItemSelected(2, 1)) << "already focused: nothing done";
  // A null item takes the focus away without giving it to another one.
  m->setFocusItem(nullptr, 0, 0);
  EXPECT_EQ(nullptr, m->getFocusedItem());
  EXPECT_FALSE(second->hasFocus());
  m->moveCursor(2);
  EXPECT_EQ(first, m->getFocusedItem()) << "the cursor moved onto a gadget gives it the focus";
  EXPECT_TRUE(m->isItemSelected(0, 0));
}

TEST(ZamMatrixFocusTest, APressOutsideTheItemBoxIsNotSentToItsGadget) {
  MatrixBoard board;
  // Built directly and not by the board, because the using-declaration in DispatchingMatrix is
  // what lets the test call sendToGadget().
  DispatchingMatrix m(&board.display, ZamRect{0, 0, 100, 60}, 3, 2, 20, 10, 1, nullptr);
  m.setUseRelief(false);
  auto* gadget = new RecordingGadget(&board.display);
  auto* item = new ZamGadgetMatrixItem(gadget);
  m.set(1, 1, item);
  ZamRect box;
  // Fills box, from which every press position below is computed, so the test stops here if it
  // fails.
  ASSERT_TRUE(m.itemBBox(1, 1, box, nullptr));
  static const struct {
    // Offsets from the top left corner of the box. Its far edges still count as inside: an offset
    // of exactly (width, height) is sent, while one pixel left of the box or one below height is
    // not.
    std::int32_t dx, dy;
    bool sent;
  } cases[] = {{0, 0, true},
               {std::int32_t(box.width), std::int32_t(box.height), true},
               {-1, 0, false},
               {0, std::int32_t(box.height) + 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    // Leaves the count below at 1 for a press that was sent and 0 for one that was not.
    gadget->events.clear();
    ZamEvent press;
    press.type = ZamButtonDown;
    press.x = box.x + c.dx;
    press.y = box.y + c.dy;
    EXPECT_EQ(c.sent, m.sendToGadget(item, 1, 1, press, true));
    EXPECT_EQ(c.sent ? 1u : 0u, gadget->events.size());
  }
  EXPECT_EQ(box, gadget->getRect()) << "the gadget lies on its cell";
  ZamEvent key;
  key.type = ZamKeyDown;
  // A press this far left could miss the box, but a key is not tested against it.
  key.x = -50;
  EXPECT_TRUE(m.sendToGadget(item, 1, 1, key, true)) << "keys go wherever the pointer is";
  // The same key is now refused, so the active state is the only thing that changed the answer.
  gadget->setActive(false);
  EXPECT_FALSE(m.sendToGadget(item, 1, 1, key, true));
}
