/*
 * Tests the manager as the link between its objects and its views. Changes mark areas of a view as
 * invalid, and closing the batch draws them once through the view's transformer, directly or by
 * way of an off-screen buffer. Hooks report what was drawn and which changes were announced. Most
 * tests start from a board whose view is already connected, so they need no setup of their own.
 * Failed calls are checked through the exact lines they log.
 */
#include "zamvistra/graphics/manager/ZamManager.h"

#include "zamvistra/graphics/ManagerBoard.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/manager/ZamManagerLayer.h"
#include "zamvistra/graphics/manager/ZamManagerView.h"
#include "zamvistra/graphics/manager/ZamManagerViewHook.h"

namespace {

// Keeps the region of each drawing and the transformer changes.
struct RecordingHook : ZamManagerViewHook {
  using ZamManagerViewHook::ZamManagerViewHook;
  // A drawing without a region is kept as an impossible rectangle, so it cannot be mistaken for a
  // real area.
  void beforeDraw(ZamAbstractPort*, const ZamTransformer*, const ZamRegion* region, const ZamRegion*) override {
    drawn.push_back(region ? region->boundingBox() : ZamRect{-1, -1, 0, 0});
  }
  void transformerChanged(const ZamTransformer*, const ZamTransformer*) override { ++transformerChanges; }
  void contentsChanged() override { ++contentChanges; }
  std::vector<ZamRect> drawn;
  int transformerChanges = 0;
  int contentChanges = 0;
};

}  // namespace

TEST(ZamManagerTest, AManagerOfNoLayerHasOneUserLayerAndTheSelectionLayer) {
  ManagerBoard board;
  // A request for no layer is raised to one, since objects need a user layer; the selection layer
  // follows at index 1.
  ZamManager manager(board.display.get(), 0, false);
  EXPECT_EQ(manager.getNumLayers(), 1);
  EXPECT_EQ(manager.getSelectionLayer()->index, 1);
  EXPECT_EQ(ZamManager(board.display.get(), 10, false).getNumLayers(), 10);
}

TEST(ZamManagerTest, ViewsAreAddedOnceAndOnlyToOneManager) {
  ManagerBoard board;
  // The board has connected this view already, so a second connection is refused and the list
  // still has one entry.
  EXPECT_FALSE(board.manager->addView(board.view.get()));
  EXPECT_EQ(board.manager->getViews().size(), 1u);
  ZamManager other(board.display.get(), 3, false);
  EXPECT_FALSE(other.addView(board.view.get()));
  // A container holds objects of its own, so it is refused even though it is a view.
  ZamContainer container(board.display.get(), "panel", nullptr, ZamRect{0, 0, 10, 10}, ZamViewPopup, false, 0);
  EXPECT_FALSE(other.addView(&container));
  EXPECT_FALSE(other.removeView(board.view.get()));
  EXPECT_EQ(board.errors.lines,
            (std::vector<std::string>{"E:ZamManager::addView: the view is already connected to this manager",
                                      "E:ZamManager::addView: the view is connected to another manager",
                                      "E:ZamManager::addView: a container cannot be the view of a manager",
                                      "E:ZamManager::removeView: the view is not connected to this manager"}));
  // Once released, the view can be taken by the manager that was refused before.
  EXPECT_TRUE(board.manager->removeView(board.view.get()));
  EXPECT_TRUE(other.addView(board.view.get()));
}

TEST(ZamManagerTest, ObjectsAreDrawnInTheViewThroughItsTransformer) {
  ManagerBoard board;
  board.manager->addObject(board.box(ZamRect{10, 10, 20, 10}), true);
  EXPECT_TRUE(board.inked(15, 15));
  EXPECT_FALSE(board.inked(45, 15));
  // The box covers x 10 to 29, and a shift of 30 takes it to 40 to 59. Thus (15, 15) loses its ink
  // and (45, 15) gains it.
  ZamTransformer shift(1, 0, 0, 1, 30, 0);
  board.manager->setTransformer(board.view.get(), &shift);
  board.manager->reDraw();
  EXPECT_FALSE(board.inked(15, 15));
  EXPECT_TRUE(board.inked(45, 15));
}

TEST(ZamManagerTest, ABatchOfMoreThan32RectanglesRedrawsTheirBoundingBox) {
  // These counts stand on each side of the limit: 32 rectangles are kept apart, and the next one
  // makes the region collapse to a single box.
  for (int count : {32, 33}) {
    SCOPED_TRACE(count);
    ManagerBoard board;
    ZamManagerView* record = board.manager->getView(board.view.get());
    board.manager->initReDraws();
    // Eleven 3 x 3 squares fit a row, 10 apart. Both counts reach column 10 and row 2, so the box
    // is 100 + 3 wide and 20 + 3 high either way.
    for (int i = 0; i < count; ++i) board.manager->invalidateRegion(ZamRect{(i % 11) * 10, (i / 11) * 10, 3, 3});
    if (count == 32)
      EXPECT_EQ(record->invalid.count(), 32);
    else
      EXPECT_EQ(record->invalid.count(), 1);
    EXPECT_EQ(record->invalid.boundingBox(), (ZamRect{0, 0, 103, count == 32 ? 23u : 23u}));
    // The hook is installed only now so that it records just the drawing made when the batch
    // closes.
    RecordingHook hook(board.manager.get(), board.view.get());
    board.manager->installViewHook(&hook);
    board.manager->reDrawViews();
    ASSERT_EQ(hook.drawn.size(), 1u);
    // Two more pixels on each side would give -2 to 104 across; clipping at 0 leaves a width of
    // 105, and likewise a height of 25.
    EXPECT_EQ(hook.drawn[0], (ZamRect{0, 0, 105, 25}));
  }
}

TEST(ZamManagerTest, ARegionRedrawCoversTwoPixelsMoreClippedToTheView) {
  ManagerBoard board;
  RecordingHook hook(board.manager.get(), board.view.get());
  board.manager->installViewHook(&hook);
  struct Row {
    ZamRect asked, drawn;
  };
  // The first area grows by 2 on each side, from 5 to 9. The others touch a corner of the view and
  // lose the part beyond it: 115 to 119 becomes 113 to 119, which is 7 wide.
  const Row rows[] = {{{10, 10, 5, 5}, {8, 8, 9, 9}}, {{0, 0, 3, 3}, {0, 0, 5, 5}}, {{115, 75, 5, 5}, {113, 73, 7, 7}}};
  for (const Row& row : rows) {
    ZamRegion region(row.asked);
    board.manager->reDraw(board.view.get(), true, &region);
    EXPECT_EQ(hook.drawn.back(), row.drawn);
  }
  // Nothing is redrawn for a batch outside the view, nor for an unmatched close.
  std::size_t drawings = hook.drawn.size();
  board.manager->initReDraws();
  board.manager->invalidateRegion(ZamRect{500, 500, 5, 5});
  board.manager->reDrawViews();
  board.manager->reDrawViews();
  EXPECT_EQ(hook.drawn.size(), drawings);
}

TEST(ZamManagerTest, ObjectsOutsideTheViewAreNotInvalidated) {
  ManagerBoard board;
  ZamManagerView* record = board.manager->getView(board.view.get());
  ZamFilledRectangle* inside = board.box(ZamRect{0, 0, 5, 5});
  // This box starts beyond the right edge of the view, so invalidating it must record nothing.
  ZamFilledRectangle* outside = board.box(ZamRect{200, 0, 5, 5});
  board.manager->addObject(inside, false);
  board.manager->addObject(outside, false);
  board.manager->initReDraws();
  board.manager->invalidateRegion(outside);
  EXPECT_EQ(record->invalid.count(), 0);
  board.manager->invalidateRegion(inside);
  EXPECT_EQ(record->invalid.count(), 1);
  // The open batch is closed before the next one starts, so the count begins again at zero.
  board.manager->reDrawViews();
  // Objects added without a layer are in the top user layer, here 2. Once it is hidden in the
  // view, even the box inside the view adds nothing.
  board.manager->setLayerVisibleInView(board.view.get(), 2, false);
  board.manager->initReDraws();
  board.manager->invalidateRegion(inside);
  EXPECT_EQ(record->invalid.count(), 0);
  board.manager->reDrawViews();
}

TEST(ZamManagerTest, ZoomingWithAFactorOf0OnATransformedViewWarnsAndKeepsTheTransformer) {
  ManagerBoard board;
  // The case needs a view that already has a transformer, so a valid zoom comes first.
  board.manager->zoomView(board.view.get(), ZamPoint{10, 10}, 2, 2, false);
  ASSERT_NE(board.manager->getTransformer(board.view.get()), nullptr);
  // This is a copy of the value; keeping the manager's pointer would compare the transformer with
  // itself.
  ZamTransformer before = *board.manager->getTransformer(board.view.get());
  // A factor of 0 would flatten the drawing to a point and could not be inverted to find manager
  // coordinates.
  board.manager->zoomView(board.view.get(), ZamPoint{10, 10}, 0, 0, false);
  EXPECT_EQ(board.errors.lines, std::vector<std::string>{"W:ZamManager::zoomView: invalid transformer"});
  ZamPoint p{3, 4}, q{3, 4};
  board.manager->getTransformer(board.view.get())->applyPoint(p);
  before.applyPoint(q);
  EXPECT_EQ(p, q);
  // Doubling about (10, 10) takes 3 to 10 + 2 * (3 - 10) = -4, and 4 to -2.
  EXPECT_EQ(q, (ZamPoint{-4, -2}));
}

TEST(ZamManagerTest, DrawingIntoNoPortIsReportedAndDrawsNothing) {
  ManagerBoard board;
  board.manager->draw(nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(board.errors.lines, std::vector<std::string>{"E:ZamManager::draw: port is null while not dumping."});
}

TEST(ZamManagerTest, HooksHearOfTransformerAndContentsChanges) {
  ManagerBoard board;
  RecordingHook hook(board.manager.get(), board.view.get());
  board.manager->installViewHook(&hook);
  ZamTransformer scale(2, 0, 0, 2, 0, 0);
  board.manager->setTransformer(board.view.get(), &scale);
  // Setting an equal transformer again is no change, so the hook hears of only one.
  board.manager->setTransformer(board.view.get(), &scale);
  EXPECT_EQ(hook.transformerChanges, 1);
  board.manager->addObject(board.box(ZamRect{1, 1, 2, 2}), false);
  EXPECT_EQ(hook.contentChanges, 1);
  // The switch is static and affects all managers, so it is turned on again at once for the tests
  // that follow.
  ZamManager::setNotify(false);
  board.manager->addObject(board.box(ZamRect{1, 1, 2, 2}), false);
  ZamManager::setNotify(true);
  EXPECT_EQ(hook.contentChanges, 1);
  EXPECT_TRUE(board.manager->isModified());
}

TEST(ZamManagerTest, DoubleBufferingDrawsOffScreenAndCopiesToTheView) {
  ManagerBoard board;
  EXPECT_TRUE(board.manager->setDoubleBuffering(board.view.get(), true));
  EXPECT_TRUE(board.manager->isDoubleBuffering(board.view.get()));
  ZamFilledRectangle* shape = board.box(ZamRect{10, 10, 20, 10});
  board.manager->addObject(shape, true);
  EXPECT_TRUE(board.inked(15, 15));
  // The box moves from x 10 to 29 to x 50 to 69, so its old place must be cleared in the buffer as
  // well as in the view.
  board.manager->translateObject(shape, 40, 0, true);
  EXPECT_FALSE(board.inked(15, 15));
  EXPECT_TRUE(board.inked(55, 15));
  // A view resized gets a buffer of its new size.
  board.view->resize(200, 100);
  // The manager learns the new size from a pending event, which has to be dispatched before the
  // width is read.
  ZamDispatchPending();
  EXPECT_EQ(board.manager->getView(board.view.get())->width, 200u);
  EXPECT_TRUE(board.manager->isDoubleBuffering(board.view.get()));
  EXPECT_TRUE(board.manager->setDoubleBuffering(board.view.get(), false));
  EXPECT_FALSE(board.manager->isDoubleBuffering(board.view.get()));
}

TEST(ZamManagerTest, ADestroyedViewLeavesItsManager) {
  ManagerBoard board;
  // The view goes while its manager lives on, and the manager must not keep a pointer to it.
  board.view.reset();
  EXPECT_TRUE(board.manager->getViews().empty());
}

namespace {

// A hook that, told of a change, deletes another hook and installs a new one, which the
// allocator may place where the deleted one was.
struct ReplacingHook : ZamManagerViewHook {
  using ZamManagerViewHook::ZamManagerViewHook;
  void contentsChanged() override {
    trail.push_back("replace");
    // The pointer belongs to the test, so after the swap the test's own variable names the new
    // hook.
    delete *victim;
    *victim = new ReplacedHook(getManager(), getView(), trail);
    // Installed in the middle of a notification, the new hook must wait for the next one.
    getManager()->installViewHook(*victim);
  }
  // It writes to the trail of the hook that made it, so one list shows who was told and in what
  // order.
  struct ReplacedHook : ZamManagerViewHook {
    ReplacedHook(ZamManager* manager, ZamView* view, std::vector<std::string>& trail)
        : ZamManagerViewHook(manager, view), trail(trail) {}
    void contentsChanged() override { trail.push_back("other"); }
    std::vector<std::string>& trail;
  };
  ZamManagerViewHook** victim = nullptr;
  std::vector<std::string> trail;
};

}  // namespace

TEST(ZamManagerTest, AHookMayDeleteAnotherWhileTheyAreTold) {
  ManagerBoard board;
  ReplacingHook replacing(board.manager.get(), board.view.get());
  ZamManagerViewHook* other = new ReplacingHook::ReplacedHook(board.manager.get(), board.view.get(), replacing.trail);
  replacing.victim = &other;
  // Hooks are told newest first: the replacing hook comes before the one it deletes.
  board.manager->installViewHook(other);
  board.manager->installViewHook(&replacing);
  board.manager->contentsChanged();
  // Neither the deleted hook nor its replacement was told, even if the new one has the old
  // address.
  EXPECT_EQ(replacing.trail, (std::vector<std::string>{"replace"}));
  replacing.trail.clear();
  // With the replacing hook out, a second round shows that the new hook really was installed.
  board.manager->removeViewHook(&replacing);
  board.manager->contentsChanged();
  EXPECT_EQ(replacing.trail, (std::vector<std::string>{"other"}));
  // This deletes the replacement; the first hook went during the notification.
  delete other;
}

TEST(ZamManagerTest, TheViewsOriginWordsFollowItsTransformersTranslation) {
  // One step either sets a transformer, adds one to the current one, or removes it when none is
  // true. The last two fields are the expected origin.
  struct Step {
    bool add;
    bool none;
    double scale, x0, y0;
    std::int32_t x, y;
  };
  // The origin is the translation cut towards zero: 10.7 and -3.9 give 10 and -3. Adding 5 to each
  // gives 15.7 and 1.1, so 15 and 1. Doubling gives 31.4 and 2.2, so 31 and 2. Removal gives 0,
  // and -2.5 becomes -2, not -3.
  const Step steps[] = {
      {false, false, 1, 10.7, -3.9, 10, -3}, {true, false, 1, 5, 5, 15, 1},      {true, false, 2, 0, 0, 31, 2},
      {false, true, 1, 0, 0, 0, 0},          {true, false, 1, -2.5, 7.5, -2, 7},
  };
  // One board serves all steps because each addition builds on the transformer left by the step
  // before.
  ManagerBoard b;
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << s.x0 << ' ' << s.y0);
    ZamTransformer t(s.scale, 0, 0, s.scale, s.x0, s.y0);
    if (s.add)
      b.manager->addTransformer(b.view.get(), t);
    else
      b.manager->setTransformer(b.view.get(), s.none ? nullptr : &t);
    EXPECT_EQ(b.view->brushOriginX(), s.x);
    EXPECT_EQ(b.view->brushOriginY(), s.y);
  }
}
