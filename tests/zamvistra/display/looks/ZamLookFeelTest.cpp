/*
 * Covers how a display picks its look, how it makes and keeps handlers for a class, and what the
 * look supplies: palettes, fonts, arrows and indicators. The look comes either from ZAMLOOK or
 * from settings text given to DrawingDisplay, so both are in place before the display is built.
 * Handler tests share one class record from gadgetClass and one counter, which makeHandler raises,
 * so they compare the counter with a value read earlier. Drawing tests paint into a 24-bit bitmap
 * and read pixels back. Warnings are caught by a trace recorder that lives only as long as its
 * scope.
 */
#include "zamvistra/display/looks/ZamLookFeel.h"

#include "zamvistra/display/DrawingDisplay.h"
#include "zamvistra/display/looks/ZamLFHandler.h"
#include "zamvistra/display/looks/ZamMotifLook.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/values/ZamPropClassInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Hands its own address to the trace as the callback argument, so it must stay in place while
// tracing is on; the destructor switches tracing off before that address goes stale. One entry is
// stored per callback call, not per message.
struct TraceRecorder {
  std::vector<std::string> lines;
  TraceRecorder() { ZamSetTrace(true, record, this); }
  ~TraceRecorder() { ZamSetTrace(false, nullptr, nullptr); }
  static void record(const char* text, void* self) { static_cast<TraceRecorder*>(self)->lines.push_back(text); }
};

// Must be declared before the display whose look it decides. The destructor clears ZAMLOOK instead
// of restoring an earlier value, so later tests start without it.
struct LookEnvironment {
  explicit LookEnvironment(const char* value) { setenv("ZAMLOOK", value, 1); }
  ~LookEnvironment() { unsetenv("ZAMLOOK"); }
};

struct TestHandler : ZamLFHandler {
  using ZamLFHandler::ZamLFHandler;
  // Runs on through all tests of the process and is not reset, so only differences mean anything.
  static int made;
};
int TestHandler::made = 0;

ZamLFHandler* makeHandler(ZamDisplay* display, ZamLookFeel* look) {
  ++TestHandler::made;
  return new TestHandler(display, look);
}

// The static local makes the record and its registrations happen once, however many tests call
// this. There are factories for windows and win95 but none for motif, which is what the fallback
// test depends on.
ZamClassInfo* gadgetClass() {
  static auto* record = [] {
    auto* r = new ZamPropClassInfo("ZamLookTestGadget", nullptr);
    ZamRegisterLFHandlerFactory(r, ZamLookFeel::kWindows, makeHandler);
    ZamRegisterLFHandlerFactory(r, ZamLookFeel::kWin95, makeHandler);
    return r;
  }();
  return record;
}

// The capital matters: "Motif" is not recognised and gives win95, while "motif" in a later test
// does select that look.
TEST(ZamLookFeelTest, UnknownLookNamesGiveThePlatformLook) {
  LookEnvironment look("Motif");
  DrawingDisplay d;
  EXPECT_EQ(d.display.getLookNumber(), ZamLookFeel::kWin95);
  EXPECT_STREQ(d.display.getLookFeel()->getName(), "win95");
  EXPECT_EQ(d.display.getLookFeel(), d.display.getDefaultLookFeel());
}

TEST(ZamLookFeelTest, SettingsChooseTheLook) {
  DrawingDisplay d("[DrawTest]\nlook=windows\n");
  EXPECT_EQ(d.display.getLookNumber(), ZamLookFeel::kWindows);
  EXPECT_STREQ(d.display.getLookFeel()->getName(), "windows");
  // Settings change the look in use, but the default stays the platform's win95.
  EXPECT_STREQ(d.display.getDefaultLookFeel()->getName(), "win95");
}

TEST(ZamLookFeelTest, MotifFallsBackToThePlatformHandlerWithAWarning) {
  LookEnvironment look("motif");
  DrawingDisplay d;
  ZamClassInfo* gadget = gadgetClass();
  // Recording starts after the display and the class exist, so the line count below covers the two
  // handler requests alone.
  TraceRecorder trace;
  ZamLFHandler* handler = d.display.getLookFeelHandler(gadget);
  ASSERT_NE(handler, nullptr);
  // The handler belongs to the default look, not to the motif look that was asked for it.
  EXPECT_EQ(handler->getLookFeel(), d.display.getDefaultLookFeel());
  EXPECT_EQ(d.display.getLookFeelHandler(gadget), handler);
  // Four entries are two warnings, because a text and its line feed arrive as separate callback
  // calls.
  ASSERT_EQ(trace.lines.size(), 4u);  // each warning and its line feed
  EXPECT_NE(trace.lines[0].find("ZamLookTestGadget"), std::string::npos);
  EXPECT_NE(trace.lines[0].find("motif"), std::string::npos);
}

TEST(ZamLookFeelTest, HandlersAreMadeOncePerDisplay) {
  ZamClassInfo* gadget = gadgetClass();
  DrawingDisplay a;
  ZamDisplay other("DrawTest");
  // Earlier tests may already have made handlers, so the count is read here, before the first
  // request.
  int before = TestHandler::made;
  ZamLFHandler* first = a.display.getLookFeelHandler(gadget);
  EXPECT_EQ(a.display.getLookFeelHandler(gadget), first);
  ZamLFHandler* second = other.getLookFeelHandler(gadget);
  EXPECT_NE(first, second);
  // Three requests made two handlers: one for each display, with the repeated request answered
  // from what the first display already had.
  EXPECT_EQ(TestHandler::made, before + 2);
  EXPECT_EQ(first->getHandledClass(), gadget);
  // A handler deleted leaves both tables: the next request makes a new one.
  delete first;
  // The new address is not compared with the old one, since the allocator may hand out the same
  // memory again. The counter proves that a new handler was made.
  ZamLFHandler* again = a.display.getLookFeelHandler(gadget);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(TestHandler::made, before + 3);
  // A class without factories gets none, from any look.
  auto* plain = new ZamPropClassInfo("ZamLookTestPlain", nullptr);
  TraceRecorder trace;
  EXPECT_EQ(a.display.getLookFeelHandler(plain), nullptr);
  // A null class is refused with 0 and not dereferenced.
  EXPECT_EQ(ZamRegisterLFHandlerFactory(nullptr, 1, makeHandler), 0);
}

TEST(ZamLookFeelTest, ScrollBarsAreNarrowBelowNineteenPixels) {
  // Sets the inherited width directly, so that both sides of the limit can be tried without
  // changing system metrics: 18 is narrow, 19 is not.
  struct Look : ZamMotifLook {
    Look(ZamDisplay* d, std::uint16_t width) : ZamMotifLook(d) { vScrollWidth_ = width; }
  };
  DrawingDisplay d;
  EXPECT_TRUE(Look(&d.display, 18).hasNarrowScrollBars());
  EXPECT_FALSE(Look(&d.display, 19).hasNarrowScrollBars());
  EXPECT_TRUE(d.display.getLookFeel()->hasNarrowScrollBars());  // 16 pixels here
}

TEST(ZamLookFeelTest, WindowsPalettesComeFromTheSystemColours) {
  // Only BtnFace is overridden; the highlight colours checked next still come from the system.
  DrawingDisplay d("[DrawTest]\nWindowsBtnFace=red\n");
  auto* look = dynamic_cast<ZamWindowsLook*>(d.display.getLookFeel());
  ASSERT_NE(look, nullptr);
  std::uint16_t r, g, b;
  // Navy has no red or green, so XOR with white leaves those two nearly full; its half-strength
  // blue comes out as about half, 32638.
  look->highlightXor()->foreground()->getRGB(&r, &g, &b);  // Highlight navy, HighlightText white
  EXPECT_EQ(r, 65534);
  EXPECT_EQ(g, 65534);
  EXPECT_EQ(b, 32638);
  EXPECT_STREQ(look->button()->background()->getName(), "red");
  EXPECT_EQ(look->grayed()->pattern(), d.display.getPattern("gray"));
  EXPECT_EQ(look->focus()->lineStyle(), d.display.getLineStyle("alternate"));
  // The two palettes are mirror images and share the same colour object, hence the pointer
  // comparison.
  EXPECT_EQ(look->selection()->background(), look->inverseSelection()->foreground());
  EXPECT_EQ(look->menuHeight(), 19);
  // The scroll bar is BtnFace grey on the platform: win95 stipples it.
  DrawingDisplay plain;
  // A second display is needed because the first one has its button face set to red.
  auto* grey = dynamic_cast<ZamWindowsLook*>(plain.display.getLookFeel());
  EXPECT_EQ(grey->scrollBar()->pattern(), plain.display.getPattern("gray"));
}

TEST(ZamLookFeelTest, LookFontsComeFromSettingsOrTheLooksColumn) {
  // The setting's key joins the look's name and the font's role. The button font has no such
  // entry, so it takes the look's own family.
  DrawingDisplay d("[DrawTest]\nWin95MenuFont=%Arial-20-\n");
  ZamLookFeel* look = d.display.getLookFeel();
  EXPECT_EQ(look->getMenuFont()->size(), 20);
  ZamFont* button = look->getButtonFont();
  EXPECT_STREQ(button->family().c_str(), "StockedDefaultGui");
  // The display's "button" is its own copy of the look's font, which is made once.
  ZamFont* named = d.display.getFont("button");
  ASSERT_NE(named, nullptr);
  EXPECT_NE(named, button);
  EXPECT_EQ(named->family(), button->family());
  EXPECT_EQ(named->size(), button->size());
  EXPECT_EQ(look->getButtonFont(), button);
  EXPECT_EQ(d.display.getFont("menu")->size(), 20);
}

TEST(ZamLookFeelTest, ArrowsGrowWithTheirBox) {
  DrawingDisplay d;
  ZamBitmap bitmap(&d.display, 30, 30, 24);
  ZamPalette* black = d.palette("white", "black");
  // Counts the pixels that are not white and then wipes the bitmap, so each call measures only
  // what was drawn since the call before.
  auto inked = [&] {
    int n = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) n += bitmap.image()->getPixel(x, y) != plat::rgb(255, 255, 255);
    bitmap.image()->fill(plat::rgb(255, 255, 255));
    return n;
  };
  // A box two pixels wide is too small for an arrow, whatever its height; three by three is enough
  // for a single pixel.
  ZamDrawArrow(&bitmap, black, ZamRect{0, 0, 2, 9}, ZamRight, nullptr);
  EXPECT_EQ(inked(), 0);
  ZamDrawArrow(&bitmap, black, ZamRect{0, 0, 3, 3}, ZamRight, nullptr);
  EXPECT_EQ(inked(), 1);
  EXPECT_EQ(bitmap.image()->getPixel(1, 1), plat::rgb(255, 255, 255));
  ZamDrawArrow(&bitmap, black, ZamRect{0, 0, 9, 9}, ZamBottom, nullptr);  // base 5, 3 rows
  EXPECT_EQ(inked(), 5 + 3 + 1);
  // The clip keeps rows 0 to 14. A base of 19 rows cannot fit in those, so the clipped arrow must
  // ink fewer pixels than the unclipped one drawn afterwards.
  ZamRegion clip(ZamRect{0, 0, 30, 15});
  ZamDrawArrow(&bitmap, black, ZamRect{0, 0, 30, 30}, ZamLeft, &clip);  // base 19
  int upper = inked();
  EXPECT_GT(upper, 20);
  EXPECT_EQ(black->clip().count(), 0);  // reset after drawing
  ZamDrawArrow(&bitmap, black, ZamRect{0, 0, 30, 30}, ZamLeft, nullptr);
  EXPECT_GT(inked(), upper);
  black->unLock();
}

}  // namespace

namespace {

TEST(ZamLookFeelTest, IndicatorsFillTheirInsideThenFrameIt) {
  DrawingDisplay d;
  auto* look = dynamic_cast<ZamWindowsLook*>(d.display.getLookFeel());
  ZamBitmap bitmap(&d.display, 20, 20, 24);
  ZamPalette* fill = d.palette("white", "red");
  // The box covers pixels 2 to 14 both ways, so (2, 2) and (14, 14) are opposite corners of the
  // frame and (8, 8) is the middle.
  look->drawIndicator(&bitmap, fill, nullptr, ZamRect{2, 2, 13, 13}, 0, nullptr);
  EXPECT_EQ(bitmap.image()->getPixel(8, 8), plat::rgb(255, 0, 0));
  EXPECT_EQ(bitmap.image()->getPixel(2, 2), plat::rgb(128, 128, 128));  // shadow above and left
  EXPECT_EQ(bitmap.image()->getPixel(14, 14), plat::rgb(255, 255, 255));
  ZamBitmap other(&d.display, 20, 20, 24);
  look->drawDoubleIndicator(&other, fill, nullptr, ZamRect{2, 2, 13, 13}, 1, nullptr);
  EXPECT_EQ(other.image()->getPixel(2, 8), plat::rgb(0, 0, 0));  // one outline in the frame palette
  ZamBitmap tiny(&d.display, 20, 20, 24);
  // A box of three leaves one inside pixel, (3, 3). It is filled, but no frame is drawn, so (2, 2)
  // keeps the bitmap's white.
  look->drawIndicator(&tiny, fill, nullptr, ZamRect{2, 2, 3, 3}, 0, nullptr);  // inside only
  EXPECT_EQ(tiny.image()->getPixel(3, 3), plat::rgb(255, 0, 0));
  EXPECT_EQ(tiny.image()->getPixel(2, 2), plat::rgb(255, 255, 255));
  fill->unLock();
}

}  // namespace
