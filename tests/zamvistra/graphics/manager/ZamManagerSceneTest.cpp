#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/ManagerBoard.h"
#include "zamvistra/graphics/manager/ZamManagerLayer.h"
#include "zamvistra/graphics/manager/ZamManagerViewHook.h"

namespace {

// Counts the drawings of the view.
struct DrawCounter : ZamManagerViewHook {
  using ZamManagerViewHook::ZamManagerViewHook;
  void beforeDraw(ZamAbstractPort*, const ZamTransformer*, const ZamRegion*, const ZamRegion*) override { ++draws; }
  int draws = 0;
};

// Ten layers of a grid of boxes, 4 units apart, each layer offset by one
// row; blue boxes on odd layers.
struct TenLayers : ManagerBoard {
  TenLayers() : ManagerBoard(10, true, 30) {
    manager->setDoubleBuffering(view.get(), true);
    for (int layer = 0; layer < 10; ++layer)
      for (int i = 0; i < 400; ++i)
        manager->addObject(box(ZamRect{(i % 40) * 4, (i / 40) * 40 + layer * 4, 3, 3}, layer % 2 ? blue : red), false,
                           layer);
    manager->reDraw();
  }
  bool press(std::uint32_t type, std::uint16_t key) {
    ZamEvent e;
    e.type = type;
    e.detail = key;
    return manager->handleEvent(e, view.get());
  }
};

}  // namespace

TEST(ZamManagerSceneTest, TenLayersOfShapesScrollZoomAndRedrawHeadless) {
  TenLayers scene;
  for (int layer = 0; layer < 10; ++layer) ASSERT_TRUE(scene.manager->getLayerObject(layer)->usesQuadtree());
  const plat::ColorRef red = plat::rgb(255, 0, 0), blue = plat::rgb(0, 0, 255), white = plat::rgb(255, 255, 255);
  EXPECT_EQ(scene.at(1, 1), red);    // layer 0
  EXPECT_EQ(scene.at(1, 5), blue);   // layer 1
  EXPECT_EQ(scene.at(3, 1), white);  // between boxes
  // Zoom by 2 about the centre (60, 40): manager point (1, 1) is not shown,
  // manager point (40, 24) (layer 6) comes to (20, 8).
  EXPECT_TRUE(scene.press(ZamKeyUp, 'Z'));
  EXPECT_EQ(scene.at(21, 9), red);
  EXPECT_EQ(scene.at(21, 17), blue);
  // Scroll left by a third of the width: the contents move 40 right.
  EXPECT_TRUE(scene.press(ZamKeyDown, 551));
  EXPECT_EQ(scene.at(61, 9), red);
  EXPECT_EQ(scene.at(27, 9), white);  // manager x 23.5: between two boxes
  // Hiding layer 6 in the view redraws without it.
  scene.manager->setLayerVisibleInView(scene.view.get(), 6, false);
  scene.manager->reDraw();
  EXPECT_EQ(scene.at(61, 9), white);
  EXPECT_EQ(scene.at(61, 17), blue);
  // Undoing both view changes brings the first picture back.
  scene.manager->setLayerVisibleInView(scene.view.get(), 6, true);
  EXPECT_TRUE(scene.press(ZamKeyDown, 'u'));
  EXPECT_TRUE(scene.press(ZamKeyDown, 'u'));
  EXPECT_EQ(scene.at(1, 1), red);
  EXPECT_EQ(scene.at(1, 5), blue);
  EXPECT_TRUE(scene.errors.lines.empty());
}

TEST(ZamManagerSceneTest, MovingOneShapeRedrawsOnlyItsArea) {
  TenLayers scene;
  DrawCounter counter(scene.manager.get(), scene.view.get());
  scene.manager->installViewHook(&counter);
  ZamGraphic* shape = scene.manager->lastContains(ZamPoint{1, 1}, scene.view.get());
  ASSERT_NE(shape, nullptr);
  scene.manager->translateObject(shape, 2, 0, true);
  EXPECT_EQ(counter.draws, 1);
  EXPECT_EQ(scene.at(4, 1), plat::rgb(255, 0, 0));
  EXPECT_EQ(scene.at(0, 1), plat::rgb(255, 255, 255));
  // An exposure of a double-buffered view copies the buffer without drawing.
  ZamEvent expose;
  expose.type = ZamExpose;
  scene.view->expose(expose);
  EXPECT_EQ(counter.draws, 1);
  EXPECT_EQ(scene.at(4, 1), plat::rgb(255, 0, 0));
}
