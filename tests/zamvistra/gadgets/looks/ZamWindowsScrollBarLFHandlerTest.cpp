#include "zamvistra/gadgets/looks/ZamWindowsScrollBarLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/support/ZamSanitizer.h"
#include "zamvistra/display/views/ZamEventLoop.h"
#include "zamvistra/gadgets/GadgetBoard.h"
#include "zamvistra/gadgets/GadgetPanel.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/looks/ZamWin95ScrollBarLFHandler.h"

#if ZAM_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace {

struct Rect {
  std::int32_t at;
  std::uint32_t length;
};

// Parts of a bar along its direction (the looks' metrics are all 16 here).
struct PartsCase {
  std::uint32_t length;
  bool vertical;
  std::int32_t min, max, value, slider;
  Rect first, trough, second, thumb;
};

ZamWindowsScrollBarLFHandler* handlerOf(ZamDisplay* display) {
  return dynamic_cast<ZamWindowsScrollBarLFHandler*>(display->getLookFeelHandler(ZamScrollBar::classInfo()));
}

void checkParts(const char* look, const PartsCase* cases, std::size_t count) {
  GadgetBoard board(look);
  ASSERT_EQ(board.display.getLookFeel()->hScrollArrowWidth(), 16);
  for (std::size_t i = 0; i < count; ++i) {
    const PartsCase& c = cases[i];
    SCOPED_TRACE(::testing::Message() << look << " length " << c.length << " value " << c.value);
    ZamRect box = c.vertical ? ZamRect{3, 0, 16, c.length} : ZamRect{0, 3, c.length, 16};
    ZamScrollBar bar(&board.display, box, c.vertical ? ZamScrollBar::kVertical : ZamScrollBar::kHorizontal, 2);
    bar.setValues(c.min, c.max, c.value, c.slider);
    ZamScrollBarParts parts;
    bar.computeBBoxes(parts, nullptr);
    const std::pair<const ZamRect*, Rect> wanted[] = {{&parts.firstArrow, c.first},
                                                      {&parts.trough, c.trough},
                                                      {&parts.secondArrow, c.second},
                                                      {&parts.thumb, c.thumb}};
    for (const auto& part : wanted) {
      const ZamRect& r = *part.first;
      EXPECT_EQ(c.vertical ? r.y : r.x, part.second.at);
      EXPECT_EQ(c.vertical ? r.height : r.width, part.second.length);
      if (part.second.length != 0) {
        EXPECT_EQ(c.vertical ? r.x : r.y, 3);
        EXPECT_EQ(c.vertical ? r.width : r.height, 16u);
      }
    }
  }
}

}  // namespace

TEST(ZamWindowsScrollBarLFHandlerTest, TheWindowsLookHasAFixedThumb) {
  const PartsCase cases[] = {
      // Too short for a trough: the arrows share the bar, the thumb is all of it.
      {20, false, 0, 100, 50, 10, {0, 10}, {0, 0}, {10, 10}, {0, 20}},
      {21, false, 0, 100, 50, 10, {0, 10}, {0, 0}, {11, 10}, {0, 21}},
      // Just long enough for the arrows and the thumb: no thumb.
      {48, false, 0, 100, 50, 10, {0, 16}, {16, 16}, {32, 16}, {16, 0}},
      {49, false, 0, 100, 0, 10, {0, 16}, {16, 17}, {33, 16}, {16, 16}},
      {116, false, 0, 100, 45, 10, {0, 16}, {16, 84}, {100, 16}, {50, 16}},
      {116, false, 0, 100, 0, 10, {0, 16}, {16, 84}, {100, 16}, {16, 16}},
      {116, false, 0, 100, 90, 10, {0, 16}, {16, 84}, {100, 16}, {84, 16}},
      {116, true, 0, 100, 90, 10, {0, 16}, {16, 84}, {100, 16}, {84, 16}},
      // Nothing to scroll: the thumb stays at the start.
      {116, true, 0, 10, 0, 10, {0, 16}, {16, 84}, {100, 16}, {16, 16}},
  };
  checkParts("windows", cases, std::size(cases));
}

TEST(ZamWindowsScrollBarLFHandlerTest, TheWin95LookHasAProportionalThumbOfAtLeastFivePixels) {
  const PartsCase cases[] = {
      {20, false, 0, 100, 50, 10, {0, 10}, {0, 0}, {10, 10}, {0, 20}},
      {132, false, 0, 100, 45, 10, {0, 16}, {16, 100}, {116, 16}, {61, 10}},
      {132, false, 0, 1000, 0, 1, {0, 16}, {16, 100}, {116, 16}, {16, 5}},
      {132, false, 0, 1000, 999, 1, {0, 16}, {16, 100}, {116, 16}, {111, 5}},
      {132, true, 0, 100, 0, 100, {0, 16}, {16, 100}, {116, 16}, {16, 100}},
      // A trough under 5 pixels shows no thumb.
      {36, false, 0, 100, 0, 10, {0, 16}, {16, 4}, {20, 16}, {16, 0}},
      {37, false, 0, 100, 0, 10, {0, 16}, {16, 5}, {21, 16}, {16, 5}},
  };
  checkParts("win95", cases, std::size(cases));
}

TEST(ZamWindowsScrollBarLFHandlerTest, PointsMapBackToValuesAlongTheTrough) {
  GadgetBoard board("windows");
  ZamScrollBar bar(&board.display, ZamRect{0, 0, 116, 16}, ZamScrollBar::kHorizontal, 2);
  struct Case {
    std::int32_t x, value;
  };
  // Trough 16..100, thumb 16 long: 68 pixels for 90 values.
  const Case cases[] = {{0, 0}, {16, 0}, {50, 45}, {84, 90}, {99, 109}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(bar.pixelToValue(ZamPoint{c.x, 8}, nullptr), c.value);
  }
  // A bar without room for the thumb answers 0.
  ZamScrollBar small(&board.display, ZamRect{0, 0, 32, 16}, ZamScrollBar::kHorizontal, 2);
  EXPECT_EQ(small.pixelToValue(ZamPoint{30, 8}, nullptr), 0);
}

TEST(ZamWindowsScrollBarLFHandlerTest, ArrowBitmapsAreBuiltInUnlessTheDisplayHasThem) {
  {
    GadgetBoard board("windows");
    ZamWindowsScrollBarLFHandler* handler = handlerOf(&board.display);
    ASSERT_NE(handler, nullptr);
    // The looks' 16-pixel bars are narrow: the 7 by 7 arrows.
    ZamBitmap* up = handler->arrowBitmap(4);
    EXPECT_EQ(up->width(), 7u);
    EXPECT_EQ(up->height(), 7u);
    EXPECT_EQ(board.display.getBitmap("wscrlubm"), up);
    EXPECT_EQ(handler->arrowBitmap(2), board.display.getBitmap("wscrlrbm"));
  }
  {
    GadgetBoard board("win95");
    auto* own = new ZamBitmap(&board.display, 12, 12, 1);
    own->setName("wscrldbm");
    own->lock();
    ZamWindowsScrollBarLFHandler* handler = handlerOf(&board.display);
    ASSERT_NE(dynamic_cast<ZamWin95ScrollBarLFHandler*>(handler), nullptr);
    EXPECT_EQ(handler->arrowBitmap(8), own);
    own->unLock();
  }
}

TEST(ZamWindowsScrollBarLFHandlerTest, AFocusedBarBlinksItsThumbEvery500Ms) {
  GadgetPanel p;
  auto* bar = new ZamScrollBar(p.display.get(), ZamRect{10, 20, 180, 16}, ZamScrollBar::kHorizontal, 2);
  p.panel->addObject("bar", bar, false);
  p.wait(10);
  ZamScrollBarParts parts;
  bar->computeBBoxes(parts, nullptr);
  ZamPoint centre{parts.thumb.x + 8, parts.thumb.y + 8};
  p.panel->setFocus(bar);
  p.panel->reDraw();
  p.wait(0);
  plat::ColorRef plain = p.at(centre.x, centre.y);
  ZamWindowsScrollBarLFHandler* handler = handlerOf(p.display.get());
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->blinkingBar(), bar);
  p.wait(499);
  EXPECT_FALSE(handler->blinkPhase());
  p.wait(1);
  EXPECT_TRUE(handler->blinkPhase());
  EXPECT_NE(p.at(centre.x, centre.y), plain);
  p.wait(500);
  EXPECT_FALSE(handler->blinkPhase());
  EXPECT_EQ(p.at(centre.x, centre.y), plain);
  // A press stops it, the release starts it again.
  p.send(ZamButtonDown, 1, centre.x, centre.y);
  EXPECT_EQ(handler->blinkingBar(), nullptr);
  p.send(ZamButtonUp, 1, centre.x, centre.y, ZamLeftButtonMask);
  EXPECT_EQ(handler->blinkingBar(), bar);
  // A bar that goes away takes its blinking with it.
  p.panel->removeObject(bar, false);
  delete bar;
  EXPECT_EQ(handler->blinkingBar(), nullptr);
  p.wait(1000);
}

TEST(ZamWindowsScrollBarLFHandlerTest, AThumbOfSixPixelsOrLessDoesNotBlink) {
  GadgetPanel p;
  // Win95 is the platform's look; a long range makes a 5-pixel thumb.
  auto* bar = new ZamScrollBar(p.display.get(), ZamRect{10, 20, 132, 16}, ZamScrollBar::kHorizontal, 2);
  bar->setValues(0, 1000, 0, 1);
  p.panel->addObject("bar", bar, false);
  p.wait(10);
  ZamScrollBarParts parts;
  bar->computeBBoxes(parts, nullptr);
  ASSERT_EQ(parts.thumb.width, 5u);
  p.panel->setFocus(bar);
  p.panel->reDraw();
  p.wait(0);
  plat::ColorRef plain = p.at(parts.thumb.x + 2, parts.thumb.y + 8);
  p.wait(500);
  EXPECT_TRUE(handlerOf(p.display.get())->blinkPhase());
  EXPECT_EQ(p.at(parts.thumb.x + 2, parts.thumb.y + 8), plain);
}

// Quitting ends the process through the exit service while the windows are still up:
// the exit routine's clean-ups delete the looks' handlers, which must still find the
// toolkit's registries whole (under the sanitizer, a use after free ends the process
// with its report instead of the status asked for).
TEST(ZamWindowsScrollBarLFHandlerTest, AnExitAfterAPanelWithAScrollBarEndsCleanly) {
  EXPECT_EXIT(
      {
#if ZAM_ADDRESS_SANITIZER
        __lsan_disable();  // what a dying program leaves up is no leak
#endif
        auto* p = new GadgetPanel;
        p->panel->addObject(
            "bar", new ZamScrollBar(p->display.get(), ZamRect{10, 20, 180, 16}, ZamScrollBar::kHorizontal, 2), false);
        p->wait(10);
        if (handlerOf(p->display.get()) == nullptr) std::_Exit(4);
        ZamExit(3);
      },
      ::testing::ExitedWithCode(3), "");
}

// What the windows still up at exit hold (their objects' names and properties, kept in
// the toolkit's small-block lists) stays reachable to the end: under the leak checker an
// exit with a panel up ends with the status asked for, not with a leak report.
TEST(ZamWindowsScrollBarLFHandlerTest, AnExitWithAPanelStillUpReportsNoLeak) {
  EXPECT_EXIT(
      {
        auto* p = new GadgetPanel;
        p->panel->addObject(
            "bar", new ZamScrollBar(p->display.get(), ZamRect{10, 20, 180, 16}, ZamScrollBar::kHorizontal, 2), false);
        p->panel->addObject("label",
                            new ZamMessageLabel(p->display.get(), "Quitter", ZamRect{10, 50, 80, 20},
                                                ZamMessageLabel::kLeft, 1, nullptr),
                            false);
        p->wait(10);
        ZamExit(3);
      },
      ::testing::ExitedWithCode(3), "");
}
