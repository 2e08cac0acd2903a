/*
 * Checks what a manager keeps in step when objects are added, named, selected, moved, restacked or
 * deleted. An object belongs to one layer of one manager, and its name, selection and place in the
 * quadtree must follow each change. The tests act through the manager and then look it up again by
 * name, by layer or by the point under the pointer. Small list limits are used where a quadtree
 * layer is wanted. Selection hooks are watched for paired begin and end calls.
 */
#include "zamvistra/graphics/ManagerBoard.h"
#include "zamvistra/graphics/internal/ZamDrawSelection.h"
#include "zamvistra/graphics/internal/ZamManagerSelectionHook.h"
#include "zamvistra/graphics/manager/ZamManagerLayer.h"
#include "zamvistra/graphics/shapes/ZamRectangle.h"

namespace {

// Begins and ends are counted apart so that an unclosed change would show. The flags are kept in
// order, true for selected and false for deselected.
struct CountingSelectionHook : ZamManagerSelectionHook {
  void beginSelectionChange() override { ++begins; }
  void endSelectionChange() override { ++ends; }
  void objectSelectionChanged(ZamGraphic*, bool selected) override { changes.push_back(selected); }
  int begins = 0, ends = 0;
  std::vector<bool> changes;
};

}  // namespace

TEST(ZamManagerObjectsTest, ALayerAboveTheTopGrowsTheManager) {
  ManagerBoard board;
  ZamFilledRectangle* shape = board.box(ZamRect{1, 1, 5, 5});
  // Layer 7 does not exist yet, so the manager grows to layers 0 to 7 and the selection layer
  // moves up to index 8. It must also be visible there in views connected before the growth.
  board.manager->addObject(shape, false, 7);
  EXPECT_EQ(board.manager->getNumLayers(), 8);
  EXPECT_EQ(board.manager->getLayer(shape), 7);
  EXPECT_EQ(board.manager->getSelectionLayer()->index, 8);
  EXPECT_TRUE(board.manager->isVisible(board.view.get(), 8));
  ZamFilledRectangle* top = board.box(ZamRect{1, 1, 5, 5});
  // Without a layer argument the object goes to the top user layer, below the selection layer.
  board.manager->addObject(top, false);
  EXPECT_EQ(board.manager->getLayer(top), 7);
}

TEST(ZamManagerObjectsTest, AnObjectOfAnotherManagerStaysWhereItIs) {
  ManagerBoard board;
  ZamManager other(board.display.get(), 3, false);
  ZamFilledRectangle* shape = board.box(ZamRect{1, 1, 5, 5});
  other.addObject(shape, false, 1);
  // The refusal leaves the object with its first manager, in its first layer.
  board.manager->addObject(shape, false, 0);
  EXPECT_EQ(board.errors.lines,
            std::vector<std::string>{"E:ZamManager::addObject: object already in a container or manager"});
  EXPECT_EQ(other.getLayer(shape), 1);
  // Asking a manager about an object it does not hold gives -1 and logs another error, which is
  // why the next check reads the last line.
  EXPECT_EQ(board.manager->getLayer(shape), -1);
  EXPECT_EQ(board.errors.lines.back(), "E:ZamManager::getLayer: Object [ZamFilledRectangle] is not in this manager");
}

TEST(ZamManagerObjectsTest, ANameIsGivenOnce) {
  ManagerBoard board;
  ZamFilledRectangle* first = board.box(ZamRect{1, 1, 5, 5});
  ZamFilledRectangle* second = board.box(ZamRect{1, 1, 5, 5});
  board.manager->addObject("a", first, false);
  // A taken name does not stop the addition: the second object is managed, but has no name.
  board.manager->addObject("a", second, false);
  EXPECT_EQ(board.errors.lines, std::vector<std::string>{"W:ZamManager::addObject: object name 'a' already used"});
  EXPECT_EQ(board.manager->getObject("a"), first);
  EXPECT_EQ(second->getName(), nullptr);
  EXPECT_TRUE(board.manager->isManaged(second));
  // Renaming the first object releases "a", so the second can now have it.
  EXPECT_TRUE(board.manager->setObjectName(first, "b"));
  EXPECT_EQ(board.manager->getObject("a"), nullptr);
  EXPECT_TRUE(board.manager->setObjectName(second, "a"));
  board.manager->removeObject(first, false, true);
  // The name must go with the object, or the lookup would return a removed one.
  EXPECT_EQ(board.manager->getObject("b"), nullptr);
}

TEST(ZamManagerObjectsTest, SelectingMarksTheObjectWithHandlesAndTellsTheHooks) {
  ManagerBoard board;
  CountingSelectionHook hook;
  board.manager->addSelectionHook(&hook);
  ZamFilledRectangle* shape = board.box(ZamRect{20, 20, 30, 20}, board.blue);
  board.manager->addObject(shape, true);
  // The box starts at (20, 20), so ink above and left of it can only come from a selection handle.
  EXPECT_FALSE(board.inked(16, 16));
  board.manager->select(shape, true);
  auto* selection = dynamic_cast<ZamDrawSelection*>(board.manager->getSelection(shape));
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->getObject(), shape);
  EXPECT_TRUE(board.inked(17, 17));  // the top-left handle
  // Selecting a selected object changes nothing: there is still one selection and the hooks hear
  // nothing.
  board.manager->select(shape, true);
  EXPECT_EQ(board.manager->getSelectedObjects().size(), 1u);
  board.manager->deSelect(shape, true);
  EXPECT_FALSE(board.inked(17, 17));
  EXPECT_EQ(board.manager->getSelection(shape), nullptr);
  EXPECT_EQ(hook.changes, (std::vector<bool>{true, false}));
  // One pair comes from the first select and one from deSelect; the repeated select opens none.
  EXPECT_EQ(hook.begins, 2);
  EXPECT_EQ(hook.ends, 2);
}

TEST(ZamManagerObjectsTest, DeselectingAllTellsTheHooksOnce) {
  ManagerBoard board;
  CountingSelectionHook hook;
  board.manager->addSelectionHook(&hook);
  for (int i = 0; i < 12; ++i) {
    ZamFilledRectangle* shape = board.box(ZamRect{i * 5, 0, 4, 4});
    board.manager->addObject(shape, false);
    board.manager->select(shape, false);
  }
  // The twelve single selections each told the hook, so the counts start afresh before the call
  // under test.
  hook.begins = hook.ends = 0;
  board.manager->deSelectAll(true);
  EXPECT_TRUE(board.manager->getSelectedObjects().empty());
  EXPECT_EQ(hook.begins, 1);
  EXPECT_EQ(hook.ends, 1);
}

TEST(ZamManagerObjectsTest, TheTopmostShownObjectIsFoundUnderThePointer) {
  // The third argument is the list limit, here 4, so that few objects are enough for a quadtree.
  ManagerBoard board(3, false, 4);
  ZamFilledRectangle* low = board.box(ZamRect{10, 10, 40, 40});
  ZamFilledRectangle* high = board.box(ZamRect{30, 30, 40, 40});
  board.manager->addObject(low, false, 0);
  board.manager->addObject(high, false, 1);
  // Layer 0 reaches 11 objects and becomes a quadtree while layer 1, with one object, stays a
  // list. The search therefore has to cross both kinds of storage.
  for (int i = 0; i < 10; ++i) board.manager->addObject(board.box(ZamRect{100 + i, 0, 1, 1}), false, 0);
  ASSERT_TRUE(board.manager->getLayerObject(0)->usesQuadtree());
  // Point (35, 35) lies in both boxes and the higher layer wins; (15, 15) lies only in the low
  // one.
  EXPECT_EQ(board.manager->lastContains(ZamPoint{35, 35}, board.view.get()), high);
  EXPECT_EQ(board.manager->lastContains(ZamPoint{15, 15}, board.view.get()), low);
  // A hidden object must not block the one beneath it.
  board.manager->setVisible(high, false, false);
  EXPECT_EQ(board.manager->lastContains(ZamPoint{35, 35}, board.view.get()), low);
  board.manager->setLayerVisibleInView(board.view.get(), 0, false);
  EXPECT_EQ(board.manager->lastContains(ZamPoint{35, 35}, board.view.get()), nullptr);
  ZamTransformer scale(2, 0, 0, 2, 0, 0);
  board.manager->setLayerVisibleInView(board.view.get(), 0, true);
  board.manager->setTransformer(board.view.get(), &scale);
  // The point is given in view coordinates: (90, 90) at scale 2 is manager point (45, 45), inside
  // the low box, which ends at 50.
  EXPECT_EQ(board.manager->lastContains(ZamPoint{90, 90}, board.view.get()), low);
}

TEST(ZamManagerObjectsTest, ChangesKeepTheQuadtreeRight) {
  ManagerBoard board(1, false, 2);
  ZamFilledRectangle* shape = board.box(ZamRect{10, 10, 10, 10});
  board.manager->addObject(shape, false, 0);
  board.manager->addObject(board.box(ZamRect{60, 60, 10, 10}), false, 0);
  ASSERT_TRUE(board.manager->getLayerObject(0)->usesQuadtree());
  // The move and the reshape are done while a selection object is attached to the shape.
  board.manager->select(shape, false);
  // The box goes from x 10 to x 50010. If the quadtree still filed it under its old place, the
  // second lookup would miss it.
  board.manager->translateObject(shape, 50000, 0, true);
  EXPECT_EQ(board.manager->lastContains(ZamPoint{15, 15}, board.view.get()), nullptr);
  EXPECT_EQ(board.manager->lastContains(ZamPoint{50015, 15}, board.view.get()), shape);
  board.manager->reshapeObject(shape, ZamRect{0, 0, 5, 5}, true);
  EXPECT_EQ(board.manager->lastContains(ZamPoint{2, 2}, board.view.get()), shape);
  EXPECT_TRUE(board.errors.lines.empty());
}

TEST(ZamManagerObjectsTest, RaisingInTheTopQuadtreeLayerKeepsTheLayer) {
  // With a limit of 2, the two objects put in each layer below make both layers quadtrees.
  ManagerBoard board(2, false, 2);
  ZamFilledRectangle* a = board.box(ZamRect{10, 10, 10, 10});
  ZamFilledRectangle* b = board.box(ZamRect{15, 15, 10, 10});
  board.manager->addObject(a, false, 1);
  board.manager->addObject(b, false, 1);
  board.manager->addObject(board.box(ZamRect{0, 0, 1, 1}), false, 0);
  board.manager->addObject(board.box(ZamRect{0, 0, 1, 1}), false, 0);
  // Layer 1 is the top user layer, so raising must stop there and not enter the selection layer
  // above.
  board.manager->raiseObject(a, false);
  EXPECT_EQ(board.manager->getLayer(a), 1);
  // Between quadtree layers, lowering and raising move the object by a whole layer: 1 to 0, then
  // back to 1.
  board.manager->lowerObject(a, false);
  EXPECT_EQ(board.manager->getLayer(a), 0);
  board.manager->raiseObject(a, false);
  EXPECT_EQ(board.manager->getLayer(a), 1);
}

TEST(ZamManagerObjectsTest, RaisingInAListLayerDrawsTheObjectLast) {
  ManagerBoard list;
  // Both boxes are equal, so only the drawing order decides which one the point finds.
  ZamFilledRectangle* c = list.box(ZamRect{10, 10, 10, 10});
  ZamFilledRectangle* d = list.box(ZamRect{10, 10, 10, 10});
  list.manager->addObject(c, false, 0);
  list.manager->addObject(d, false, 0);
  EXPECT_EQ(list.manager->lastContains(ZamPoint{12, 12}, list.view.get()), d);
  // In a list layer, raising changes the order inside the layer and leaves the layer number alone.
  list.manager->raiseObject(c, false);
  EXPECT_EQ(list.manager->lastContains(ZamPoint{12, 12}, list.view.get()), c);
  EXPECT_EQ(list.manager->getLayer(c), 0);
}

TEST(ZamManagerObjectsTest, DeletingALayerOrEverythingDetachesTheObjects) {
  ManagerBoard board;
  ZamFilledRectangle* kept = board.box(ZamRect{1, 1, 5, 5});
  board.manager->addObject(kept, false, 1);
  board.manager->addObject("gone", board.box(ZamRect{1, 1, 5, 5}), false, 0);
  // The object is named and selected so that deleting its layer has both a name and a selection to
  // clear up.
  board.manager->select(board.manager->getObject("gone"), false);
  board.manager->deleteLayer(0, true, true);
  EXPECT_EQ(board.manager->getObject("gone"), nullptr);
  EXPECT_TRUE(board.manager->getSelectedObjects().empty());
  EXPECT_EQ(board.manager->getCardinal(), 1u);
  // This time the objects are let go but not destroyed. The cleared holder link shows that the box
  // is free, and the test deletes it.
  board.manager->deleteAll(false, true);
  EXPECT_EQ(board.manager->getCardinal(), 0u);
  EXPECT_EQ(kept->getHolderLink(), nullptr);
  delete kept;
}

namespace {

// Deletes the other hook when the selection changes, as a window closing with its list would.
struct DroppingSelectionHook : ZamManagerSelectionHook {
  void objectSelectionChanged(ZamGraphic*, bool) override {
    ++changes;
    // Later notifications find nothing left to drop and are only counted.
    if (other == nullptr) return;
    // The hook is taken out before it is deleted, so the manager keeps no pointer to freed memory.
    manager->removeSelectionHook(other);
    delete other;
    other = nullptr;
  }
  ZamManager* manager = nullptr;
  CountingSelectionHook* other = nullptr;
  int changes = 0;
};

}  // namespace

TEST(ZamManagerObjectsTest, ASelectionHookMayDeleteAnotherWhileTheyAreTold) {
  ManagerBoard board;
  DroppingSelectionHook dropping;
  dropping.manager = board.manager.get();
  dropping.other = new CountingSelectionHook;
  board.manager->addSelectionHook(&dropping);
  board.manager->addSelectionHook(dropping.other);
  ZamFilledRectangle* shape = board.box(ZamRect{20, 20, 30, 20}, board.blue);
  board.manager->addObject(shape, false);
  // The deletion happens inside this call, while the manager is still going through its hooks.
  board.manager->select(shape, false);
  EXPECT_EQ(dropping.other, nullptr);
  EXPECT_EQ(dropping.changes, 1);
  // The hook is a local declared after the board and so is destroyed first; the manager must have
  // forgotten it by then.
  board.manager->removeSelectionHook(&dropping);
}
