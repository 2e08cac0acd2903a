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
    if (event.type == ZamExpose)
      exposed.push_back(ZamRect{event.x, event.y, std::uint32_t(event.width), std::uint32_t(event.height)});
    return false;
  }
  std::vector<std::uint32_t> types;
  std::vector<ZamRect> exposed;
};

// A filled rectangle that counts its drawings.
struct CountedBox : ZamFilledRectangle {
  CountedBox(ZamDisplay* display, const ZamRect& rect, ZamPalette* palette, int* drawn)
      : ZamFilledRectangle(display, rect, palette), drawn(drawn) {}
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override {
    ++*drawn;
    ZamFilledRectangle::draw(port, transformer, clip);
  }
  int* drawn;
};

// Boxes of 10 by 10 every 20 pixels across the panel (6 columns, 4 rows).
void fillWithBoxes(PanelBoard& b, int* drawn) {
  for (int y = 0; y < PanelBoard::kHeight; y += 20)
    for (int x = 0; x < PanelBoard::kWidth; x += 20)
      b.container->addObject(new CountedBox(b.display.get(), ZamRect{x, y, 10, 10}, b.red, drawn), false);
}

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

struct TranslationCase {
  const char* name;
  std::int32_t dx, dy;
  bool buffered;
  int drawn;              // boxes the uncovered band (grown by 2) meets
  ZamPoint inked, blank;  // a moved box's pixel, and where it was
};

TEST(ZamContainerDrawingTest, ATranslationMovesThePixelsAndDrawsOnlyTheUncoveredBand) {
  const TranslationCase cases[] = {
      // Band x 0..7 meets the first column, now at 5..15.
      {"right", 5, 0, false, 4, {112, 65}, {102, 65}},
      // Band x 113..120 meets no box: the last column is now at 95..105.
      {"left", -5, 0, false, 0, {96, 65}, {106, 65}},
      // Band y 0..7 meets the first row, now at 5..15.
      {"down", 0, 5, false, 6, {105, 72}, {105, 62}},
      // Band y 73..80 meets no box: the last row is now at 55..65.
      {"up", 0, -5, false, 0, {105, 56}, {105, 66}},
      {"right, double-buffered", 5, 0, true, 4, {112, 65}, {102, 65}},
      // Bands x 113..120 and y 0..7: the first row, now at 5..15.
      {"down and left, double-buffered", -5, 5, true, 6, {96, 72}, {106, 62}},
  };
  for (const TranslationCase& c : cases) {
    SCOPED_TRACE(c.name);
    PanelBoard b;
    int drawn = 0;
    fillWithBoxes(b, &drawn);
    if (c.buffered) {
      ASSERT_TRUE(b.container->setDoubleBuffering(true));
    }
    drawn = 0;
    b.container->reDraw();
    ASSERT_EQ(drawn, 24);
    ASSERT_TRUE(b.inked(105, 65));
    drawn = 0;
    b.container->translateView(c.dx, c.dy, true);
    EXPECT_EQ(drawn, c.drawn);
    EXPECT_TRUE(b.inked(c.inked.x, c.inked.y));
    EXPECT_FALSE(b.inked(c.blank.x, c.blank.y));
  }
}

TEST(ZamContainerDrawingTest, ATranslationAsFarAsTheViewDrawsEverything) {
  PanelBoard b;
  int drawn = 0;
  fillWithBoxes(b, &drawn);
  b.container->reDraw();
  drawn = 0;
  b.container->translateView(0, PanelBoard::kHeight, true);
  EXPECT_EQ(drawn, 0);  // every box left the view
  EXPECT_FALSE(b.inked(5, 5));
  b.container->translateView(0, -PanelBoard::kHeight, true);
  EXPECT_EQ(drawn, 24);
  EXPECT_TRUE(b.inked(5, 5));
}

TEST(ZamContainerDrawingTest, ABatchEndedWithoutEraseDrawsTheGrownRegionThroughTheBuffer) {
  PanelBoard b;
  ZamContainer& panel = *b.container;
  auto* box = new ZamFilledRectangle(b.display.get(), ZamRect{10, 10, 10, 10}, b.red);
  panel.addObject(box, false);
  ASSERT_TRUE(panel.setDoubleBuffering(true));
  panel.reDraw();
  panel.eraseArea(ZamRect{0, 0, PanelBoard::kWidth, PanelBoard::kHeight});  // the window loses its pixels
  ASSERT_FALSE(b.inked(15, 15));
  box->translate(1, 0);  // the buffer is behind by one column
  panel.initReDraws();
  panel.invalidateRegion(ZamRect{12, 12, 2, 2});
  panel.reDrawView(false, false);
  // Drawn into the buffer and copied from it, 2 pixels round the rectangle.
  EXPECT_TRUE(b.inked(10, 15));  // kept: the buffer is not erased
  EXPECT_TRUE(b.inked(15, 15));
  EXPECT_TRUE(b.inked(15, 10));
  EXPECT_FALSE(b.inked(15, 18));  // beyond the 2 pixels
  EXPECT_FALSE(b.inked(17, 15));
}

TEST(ZamContainerDrawingTest, AfterARedrawTheCurrentInteractorGetsTheRegionsBox) {
  PanelBoard b;
  ZamContainer& panel = *b.container;
  auto* box = new ZamFilledRectangle(b.display.get(), ZamRect{0, 0, 10, 10}, b.red);
  NotingInteractor interactor;
  panel.addObject(box, false);
  ZamViewInteractor::set(box, &interactor);
  ZamEvent press;
  press.type = ZamButtonDown;
  press.x = 5;
  press.y = 5;
  panel.handleInput(press);
  ASSERT_EQ(panel.getCurrent(), box);
  interactor.exposed.clear();
  ZamRegion region(ZamRect{30, 20, 10, 5});
  panel.reDraw(&region);
  panel.reDrawNoErase(&region);
  panel.reDraw();
  // The region grown by 2 on each side; the whole view without one.
  EXPECT_EQ(interactor.exposed, (std::vector<ZamRect>{ZamRect{28, 18, 14, 9}, ZamRect{28, 18, 14, 9},
                                                      ZamRect{0, 0, PanelBoard::kWidth, PanelBoard::kHeight}}));
  ZamViewInteractor::set(box, nullptr);
}

}  // namespace
