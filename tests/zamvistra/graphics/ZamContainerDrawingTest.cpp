#include "zamvistra/graphics/ZamContainer.h"

#include "PanelBoard.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <vector>

namespace {

// Counts the drawing hooks around each drawing of the objects.
struct HookedPanel : ZamContainer {
  using ZamContainer::ZamContainer;
  void beforeDraw(ZamAbstractPort*, const ZamTransformer*, const ZamRegion*) override { calls.push_back("before"); }
  void drawFocus(ZamAbstractPort*, const ZamTransformer*, const ZamRegion*) override { calls.push_back("focus"); }
  std::vector<std::string> calls;
};

// Notes the events it is given.
struct NotingInteractor : ZamViewInteractor {
  bool handleEvent(ZamGraphic*, ZamEvent& event, ZamContainer*, const ZamTransformer*) override {
    types.push_back(event.type);
    return false;
  }
  std::vector<std::uint32_t> types;
};

TEST(ZamContainerDrawingTest, TheObjectsAreDrawnBetweenTheHooks) {
  PanelBoard b;
  HookedPanel panel(b.container.get(), ZamRect{0, 0, 40, 40}, true);
  panel.addObject(new ZamFilledRectangle(b.display.get(), ZamRect{0, 0, 4, 4}, b.red), false);
  panel.reDraw();
  EXPECT_EQ(panel.calls, (std::vector<std::string>{"before", "focus"}));
}

TEST(ZamContainerDrawingTest, ADoubleBufferedPanelErasesWithItsBackgroundBitmap) {
  PanelBoard b;
  ZamContainer& panel = *b.container;
  auto* tile = new ZamBitmap(b.display.get(), 2, 2, panel.depth());
  tile->lock();
  ZamPalette* white = b.display->getPalette(b.display->getColor("white"), b.display->getColor("white"), nullptr,
                                            nullptr, nullptr, nullptr, 0, 0, 0, 0);
  tile->fillRectangle(white, ZamRect{0, 0, 2, 2});
  tile->fillRectangle(b.red, ZamRect{0, 0, 1, 1});
  tile->fillRectangle(b.red, ZamRect{1, 1, 1, 1});
  panel.setBackgroundBitmap(tile);
  ASSERT_TRUE(panel.setDoubleBuffering(true));
  panel.reDraw();
  EXPECT_TRUE(b.inked(10, 10));
  EXPECT_FALSE(b.inked(11, 10));
  EXPECT_TRUE(b.inked(11, 11));
  panel.setBackgroundBitmap(nullptr);
  EXPECT_FALSE(b.inked(10, 10));
  tile->unLock();
}

TEST(ZamContainerDrawingTest, ARedrawWithoutEraseKeepsWhatWasThere) {
  PanelBoard b;
  ZamContainer& panel = *b.container;
  auto* box = new ZamFilledRectangle(b.display.get(), ZamRect{0, 0, 10, 10}, b.red);
  panel.addObject(box, true);
  box->translate(20, 0);
  ZamRegion both(ZamRect{0, 0, 40, 20});
  panel.reDrawNoErase(&both);
  EXPECT_TRUE(b.inked(5, 5));
  EXPECT_TRUE(b.inked(25, 5));
  panel.reDraw(&both);
  EXPECT_FALSE(b.inked(5, 5));
  EXPECT_TRUE(b.inked(25, 5));
}

TEST(ZamContainerDrawingTest, AnExposeCopiesFromTheBufferAndLetsTheCurrentInteractorDrawAgain) {
  PanelBoard b;
  HookedPanel panel(b.container.get(), ZamRect{0, 0, 40, 40}, true);
  panel.setBackground(b.display->getColor("white"));
  ZamView::showPendingViews();
  ZamDispatchPending();
  auto* box = new ZamFilledRectangle(b.display.get(), ZamRect{0, 0, 10, 10}, b.red);
  NotingInteractor interactor;
  panel.addObject(box, false);
  ZamViewInteractor::set(box, &interactor);
  ASSERT_TRUE(panel.setDoubleBuffering(true));
  ZamEvent press;
  press.type = ZamButtonDown;
  press.x = 5;
  press.y = 5;
  panel.handleInput(press);
  ASSERT_EQ(panel.getCurrent(), box);
  panel.eraseArea(ZamRect{0, 0, 40, 40});  // the window loses its pixels, the buffer keeps them
  auto inked = [&panel](int x, int y) {
    return plat::windowSystem().windowPixel(panel.getSystemView(), x, y) != plat::rgb(255, 255, 255);
  };
  ASSERT_FALSE(inked(5, 5));
  panel.calls.clear();
  interactor.types.clear();
  ZamEvent expose;
  expose.type = ZamExpose;
  panel.handleExpose(expose);
  EXPECT_TRUE(inked(5, 5));
  EXPECT_TRUE(panel.calls.empty());  // copied, not drawn
  EXPECT_EQ(interactor.types, std::vector<std::uint32_t>{ZamExpose});
  ZamViewInteractor::set(box, nullptr);
}

}  // namespace
