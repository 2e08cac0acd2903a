/*
 * Exercises the undo history of a manager: what is recorded, how undo takes it back and what
 * repeat can build on. The history owns its commands and drops the oldest when it is full. Undo
 * reverts the latest command; repeat asks it for a copy, which is carried out and recorded in
 * turn, and a command that gives no copy cannot be repeated. Objects are compared by address after
 * an undo, which shows that commands give back the originals and not copies.
 */
#include "zamvistra/graphics/internal/ZamManagerCommandHistory.h"

#include "zamvistra/graphics/ManagerBoard.h"
#include "zamvistra/graphics/ZamGraphicSet.h"
#include "zamvistra/graphics/internal/ZamManagerCommands.h"
#include "zamvistra/graphics/manager/ZamManagerLayer.h"

namespace {

ZamRect boundingBoxOf(const ZamGraphic* object) {
  ZamRect box;
  object->boundingBox(box, nullptr);
  return box;
}

// Counts how many of its kind are alive.
struct Counted : ZamManagerCommand {
  // Needs no manager, since the history here only stores and deletes it.
  explicit Counted(int* alive) : ZamManagerCommand(nullptr), alive(alive) { ++*alive; }
  ~Counted() override { --*alive; }
  ZamManagerCommand* copy() const override { return nullptr; }
  int* alive;
};

}  // namespace

TEST(ZamManagerHistoryTest, The101stCommandDropsTheOldest) {
  int alive = 0;
  {
    // The inner scope ends the history before the last check, which shows that it deletes the
    // commands it still holds.
    ZamManagerCommandHistory history(100);
    std::vector<ZamManagerCommand*> pushed;
    for (int i = 0; i < 101; ++i) {
      pushed.push_back(new Counted(&alive));
      history.push(pushed.back());
    }
    EXPECT_EQ(history.count(), 100u);
    EXPECT_EQ(alive, 100);
    // pushed[0] has been deleted by now, so its slot in the vector must not be followed.
    EXPECT_EQ(history.at(0), pushed[1]);
    EXPECT_EQ(history.last(), pushed[100]);
  }
  EXPECT_EQ(alive, 0);
}

TEST(ZamManagerHistoryTest, UndoAndRepeatOnAnEmptyHistoryDoNothing) {
  ManagerBoard board;
  EXPECT_FALSE(board.manager->unDo());
  EXPECT_FALSE(board.manager->repeat());
}

TEST(ZamManagerHistoryTest, RepeatingADuplicationAddsAnotherCopyThatUndoRemoves) {
  ManagerBoard board;
  ZamFilledRectangle* shape = board.box(ZamRect{10, 10, 10, 10});
  board.manager->addObject(shape, false, 1);
  board.manager->select(shape, false);
  board.manager->duplicate(10, 10);
  ASSERT_EQ(board.manager->getCardinal(), 2u);
  ZamGraphic* copy = board.manager->getSelectedObjects().at(0);
  EXPECT_EQ(boundingBoxOf(copy), (ZamRect{20, 20, 10, 10}));
  EXPECT_EQ(board.manager->getLayer(copy), 1);
  // Works from the copy at 20,20 with the same offset, so the new one lies at 30,30. The
  // repetition is a command of its own, which is why two undos are needed to get back to one
  // object.
  EXPECT_TRUE(board.manager->repeat());
  ASSERT_EQ(board.manager->getCardinal(), 3u);
  std::vector<ZamGraphic*> objects = board.manager->getObjects(1);
  EXPECT_EQ(boundingBoxOf(objects.back()), (ZamRect{30, 30, 10, 10}));
  EXPECT_TRUE(board.inked(35, 35));
  EXPECT_TRUE(board.manager->unDo());
  EXPECT_EQ(board.manager->getCardinal(), 2u);
  EXPECT_TRUE(board.inked(25, 25));
  EXPECT_FALSE(board.inked(35, 35));
  EXPECT_TRUE(board.manager->unDo());
  EXPECT_EQ(board.manager->getCardinal(), 1u);
  EXPECT_TRUE(board.inked(15, 15));
  EXPECT_FALSE(board.inked(25, 25));
}

TEST(ZamManagerHistoryTest, UndoingADeletionGivesTheObjectBackToItsLayer) {
  ManagerBoard board;
  ZamFilledRectangle* shape = board.box(ZamRect{10, 10, 10, 10});
  board.manager->addObject(shape, true, 0);
  board.manager->select(shape, true);
  board.manager->deleteSelections(true);
  EXPECT_FALSE(board.manager->isManaged(shape));
  EXPECT_FALSE(board.inked(15, 15));
  // A deletion cannot be repeated. The failed attempt leaves the history alone, as the undo that
  // follows still finds the deletion.
  EXPECT_FALSE(board.manager->repeat());
  EXPECT_TRUE(board.manager->unDo());
  // The command has kept the deleted object itself, so the old pointer is valid again after the
  // undo.
  EXPECT_TRUE(board.manager->isManaged(shape));
  EXPECT_EQ(board.manager->getLayer(shape), 0);
  EXPECT_TRUE(board.inked(15, 15));
}

TEST(ZamManagerHistoryTest, MovesAndViewChangesAreUndoneInReverseOrder) {
  ManagerBoard board;
  ZamFilledRectangle* a = board.box(ZamRect{10, 10, 10, 10});
  ZamFilledRectangle* b = board.box(ZamRect{50, 10, 10, 10});
  board.manager->addObject(a, false);
  board.manager->addObject(b, false);
  board.manager->select(a, false);
  board.manager->select(b, false);
  board.manager->align(4, true);  // tops already equal: b moves to y 10
  // Aligns the left sides: b goes from x 50 to x 10, on top of a.
  board.manager->align(1, true);
  EXPECT_EQ(boundingBoxOf(b), (ZamRect{10, 10, 10, 10}));
  board.manager->zoomView(board.view.get(), ZamPoint{0, 0}, 2, 2, true);
  // The distance is given in the view's coordinates. With the zoom of 2, 6 across is 3 for the
  // objects, so a goes from 10 to 13.
  board.manager->moveSelection(6, 0, *board.manager->getView(board.view.get()));
  EXPECT_EQ(boundingBoxOf(a), (ZamRect{13, 10, 10, 10}));
  EXPECT_TRUE(board.manager->unDo());
  EXPECT_TRUE(board.manager->unDo());
  EXPECT_EQ(boundingBoxOf(a), (ZamRect{10, 10, 10, 10}));
  EXPECT_TRUE(board.manager->unDo());
  // The view is back to having no transformer, as before the zoom, and not to an identity one.
  EXPECT_EQ(board.manager->getTransformer(board.view.get()), nullptr);
  EXPECT_TRUE(board.manager->unDo());
  EXPECT_EQ(boundingBoxOf(b), (ZamRect{50, 10, 10, 10}));
}

TEST(ZamManagerHistoryTest, ARepeatedReshapeScalesByTheRatioOfTheChange) {
  ManagerBoard board;
  ZamFilledRectangle* shape = board.box(ZamRect{0, 0, 10, 20});
  board.manager->addObject(shape, false);
  ZamRect bigger{0, 0, 20, 30};
  // The command has to be made before the reshape, because it takes the old box from the shape.
  // From 10 by 20 to 20 by 30 the factors are 2 and 1.5, so the repeat makes 40 by 45.
  board.manager->addCommand(new ZamReshapeObjectCommand(board.manager.get(), shape, bigger));
  board.manager->reshapeObject(shape, bigger, false);
  EXPECT_TRUE(board.manager->repeat());
  EXPECT_EQ(boundingBoxOf(shape), (ZamRect{0, 0, 40, 45}));
}

TEST(ZamManagerHistoryTest, AReshapeFromAWidthOf0HasNothingToRepeat) {
  ManagerBoard board;
  ZamFilledRectangle* shape = board.box(ZamRect{0, 0, 10, 20});
  board.manager->addObject(shape, false);
  struct Row {
    ZamRect old;
  };
  const Row rows[] = {{{0, 0, 0, 20}}, {{0, 0, 10, 0}}};
  for (const Row& row : rows) {
    ZamReshapeObjectCommand command(board.manager.get(), shape, ZamRect{0, 0, 20, 30}, &row.old);
    // The factors are the new size divided by the old, so an old width or height of 0 leaves none
    // to compute, and copy() returns null.
    EXPECT_EQ(command.copy(), nullptr);
  }
  // With no old box given the command uses the shape's own, 10 by 20, and the copy exists. The
  // caller owns it.
  ZamReshapeObjectCommand command(board.manager.get(), shape, ZamRect{0, 0, 20, 30}, nullptr);
  std::unique_ptr<ZamManagerCommand> copy(command.copy());
  EXPECT_NE(copy, nullptr);
}

TEST(ZamManagerHistoryTest, UndoOfACommandWhoseObjectWasDestroyedDoesNothing) {
  ManagerBoard board;
  ZamFilledRectangle* shape = board.box(ZamRect{10, 10, 10, 10});
  board.manager->addObject(shape, false);
  board.manager->select(shape, false);
  board.manager->moveSelection(5, 5, *board.manager->getView(board.view.get()));
  board.manager->removeObject(shape, false, true);
  // True, because there was a command to undo, though its object is gone and nothing changes.
  EXPECT_TRUE(board.manager->unDo());
  EXPECT_EQ(board.manager->getCardinal(), 0u);
  EXPECT_TRUE(board.errors.lines.empty());
}

TEST(ZamManagerHistoryTest, GroupingAndUngroupingAreUndone) {
  ManagerBoard board;
  ZamFilledRectangle* a = board.box(ZamRect{10, 10, 10, 10});
  ZamFilledRectangle* b = board.box(ZamRect{30, 10, 10, 10});
  board.manager->addObject(a, false, 1);
  board.manager->addObject(b, false, 1);
  ZamGraphicSet* group = board.manager->makeGroup({a, b});
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(board.manager->getCardinal(), 1u);
  // The group goes into the layer its members came from.
  EXPECT_EQ(board.manager->getLayer(group), 1);
  EXPECT_TRUE(board.manager->unDo());
  EXPECT_EQ(board.manager->getCardinal(), 2u);
  EXPECT_TRUE(board.manager->isManaged(a));
  group = board.manager->makeGroup({a, b});
  board.manager->unGroup(group, true);
  EXPECT_EQ(board.manager->getCardinal(), 2u);
  EXPECT_TRUE(board.manager->unDo());
  ASSERT_EQ(board.manager->getCardinal(), 1u);
  // The undo brings back the very set that was dissolved, with both members in it, and selects it.
  EXPECT_EQ(board.manager->getSelectedObjects(), std::vector<ZamGraphic*>{group});
  EXPECT_EQ(group->getCardinal(), 2u);
}
