/*
 * Exercises one manager layer directly, with a manager present only because the constructor needs
 * it. Objects start in a list and move to a quadtree once the layer holds as many as its list
 * limit. The tests compare counts, log lines, draw calls and boxes, so that both ways of storing
 * objects answer alike.
 */
#include "zamvistra/graphics/manager/ZamManagerLayer.h"

#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/graphics/ManagerBoard.h"

namespace {

// A filled box that counts its drawings.
struct CountingBox : ZamFilledRectangle {
  // All boxes of a test share one counter through this pointer, so it must outlive them.
  CountingBox(ZamDisplay* display, const ZamRect& r, int* draws) : ZamFilledRectangle(display, r), draws(draws) {}
  void draw(ZamAbstractPort* port, const ZamTransformer* t, const ZamRegion* clip) override {
    ++*draws;
    ZamFilledRectangle::draw(port, t, clip);
  }
  int* draws;
};

}  // namespace

TEST(ZamManagerLayerTest, TheListLimitSwitchesToTheQuadtreeForGood) {
  ManagerBoard board;
  ZamManagerLayer layer(board.manager.get(), 30, 30, 0);
  std::vector<ZamGraphic*> shapes;
  // With a limit of 30, 29 boxes stay in the list and the thirtieth causes the switch.
  for (int i = 0; i < 29; ++i) {
    shapes.push_back(board.box(ZamRect{i * 3, 0, 2, 2}));
    layer.add(shapes.back());
  }
  EXPECT_FALSE(layer.usesQuadtree());
  shapes.push_back(board.box(ZamRect{90, 0, 2, 2}));
  layer.add(shapes.back());
  EXPECT_TRUE(layer.usesQuadtree());
  // Falling back to 10 objects does not restore the list; only emptying the layer with clear does.
  for (int i = 0; i < 20; ++i) layer.remove(shapes[std::size_t(i)]);
  EXPECT_TRUE(layer.usesQuadtree());
  EXPECT_EQ(layer.count(), 10u);
  layer.clear(true);
  EXPECT_FALSE(layer.usesQuadtree());
  EXPECT_EQ(layer.count(), 0u);
  // These twenty were taken out of the layer, so clear did not reach them.
  for (int i = 0; i < 20; ++i) delete shapes[std::size_t(i)];
}

TEST(ZamManagerLayerTest, RemovingAStrangerWarnsAndKeepsTheCount) {
  ManagerBoard board;
  // Two boxes stay in a list at limit 30 and form a quadtree at limit 2, so both removal paths
  // run.
  for (std::uint16_t limit : {30, 2}) {
    SCOPED_TRACE(limit);
    board.errors.lines.clear();
    ZamManagerLayer layer(board.manager.get(), limit, 30, 0);
    layer.add(board.box(ZamRect{0, 0, 2, 2}));
    layer.add(board.box(ZamRect{5, 0, 2, 2}));
    // It has the same rectangle as a member, so a match by geometry alone would wrongly succeed.
    std::unique_ptr<ZamFilledRectangle> stranger(board.box(ZamRect{0, 0, 2, 2}));
    EXPECT_FALSE(layer.remove(stranger.get()));
    EXPECT_EQ(layer.count(), 2u);
    ASSERT_EQ(board.errors.lines.size(), 1u);
    EXPECT_EQ(board.errors.lines[0].rfind("W:Object not removed ", 0), 0u) << board.errors.lines[0];
  }
}

TEST(ZamManagerLayerTest, AQuadtreeLayerDrawsOnlyWhatMeetsTheRegion) {
  ManagerBoard board;
  int draws = 0;
  ZamManagerLayer layer(board.manager.get(), 30, 8, 0);
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) layer.add(new CountingBox(board.display.get(), ZamRect{x * 10, y * 10, 5, 5}, &draws));
  ASSERT_TRUE(layer.usesQuadtree());
  struct Row {
    const char* name;
    ZamTransformer transformer;
    ZamRegion region;
  };
  // Each region covers 100 to about 117 in manager units on both axes. It meets the boxes at 100
  // and 110 but not the one at 120, giving 2 x 2 = 4 drawings.
  const Row rows[] = {
      {"identity", ZamTransformer(), ZamRegion(ZamRect{100, 100, 18, 18})},
      {"translation", ZamTransformer(1, 0, 0, 1, -50, -50), ZamRegion(ZamRect{50, 50, 18, 18})},
      {"scale", ZamTransformer(2, 0, 0, 2, 0, 0), ZamRegion(ZamRect{200, 200, 36, 36})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    draws = 0;
    layer.draw(board.view.get(), &row.transformer, &row.region, &row.region);
    EXPECT_EQ(draws, 4);
  }
  draws = 0;
  layer.draw(board.view.get(), nullptr, nullptr, nullptr);
  EXPECT_EQ(draws, 2500);
}

TEST(ZamManagerLayerTest, TheBoxIsTheUnionOfTheShownObjectsThroughTheTransformer) {
  ManagerBoard board;
  ZamManagerLayer layer(board.manager.get(), 30, 30, 0);
  layer.add(board.box(ZamRect{10, 10, 10, 10}));
  layer.add(board.box(ZamRect{30, 40, 10, 10}));
  ZamRect box;
  layer.boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{10, 10, 30, 40}));
  ZamTransformer scale(2, 0, 0, 2, 5, 0);
  layer.boundingBox(box, &scale);
  // The union starts at (10, 10) and measures 30 x 40; doubling and adding 5 to x gives 25, 20,
  // 60, 80.
  EXPECT_EQ(box, (ZamRect{25, 20, 60, 80}));
}
