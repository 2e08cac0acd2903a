/*
 * Draws the win95 look's relief frame into an off-screen bitmap and samples pixels on the frame,
 * inside it and outside it, first unclipped and then clipped. Expected colours come from the
 * look's own palettes, so the test does not depend on fixed shades.
 */
#include "zamvistra/display/looks/ZamWin95Look.h"

#include "platform/Image.h"
#include "zamvistra/display/DrawingDisplay.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"

#include <gtest/gtest.h>

namespace {

// Colour channels are 16 bits wide and pixels 8, so the upper byte is kept: 65535 becomes 255.
plat::ColorRef inkOf(const ZamPalette* palette) {
  std::uint16_t r = 0, g = 0, b = 0;
  palette->foreground()->getRGB(&r, &g, &b);
  return plat::rgb(r >> 8, g >> 8, b >> 8);
}

}  // namespace

TEST(ZamWin95LookTest, TheReliefFrameIsSunkenTwoPixelsWide) {
  DrawingDisplay d("[DrawTest]\nlook=win95\n");
  auto* look = dynamic_cast<ZamWin95Look*>(d.display.getLookFeel());
  ASSERT_NE(look, nullptr);
  auto* bitmap = new ZamBitmap(&d.display, 60, 40, 24);
  bitmap->lock();
  ZamPalette* white = d.palette("white", "white");
  bitmap->fillRectangle(white, ZamRect{0, 0, 60, 40});
  look->drawReliefFrame(bitmap, ZamRect{10, 10, 30, 20}, nullptr);
  const plat::ColorRef shadow = inkOf(look->buttonShadow()), highlight = inkOf(look->buttonHighlight());
  ASSERT_NE(shadow, highlight);
  struct Case {
    int x, y;
    plat::ColorRef colour;
  };
  // The frame covers columns 10 to 39 and rows 10 to 29. Row 11 and column 38 belong to the second
  // ring, (25, 20) lies inside, and (9, 9) and (40, 30) are just outside.
  const Case cases[] = {
      {10, 10, shadow},           {20, 11, shadow},         {11, 20, shadow},
      {39, 20, highlight},        {20, 29, highlight},      {38, 28, highlight},
      {25, 20, d.rgbOf("white")}, {9, 9, d.rgbOf("white")}, {40, 30, d.rgbOf("white")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ',' << c.y);
    EXPECT_EQ(bitmap->image()->getPixel(c.x, c.y), c.colour);
  }
  // Clipped: nothing outside the clip.
  bitmap->fillRectangle(white, ZamRect{0, 0, 60, 40});
  // Columns 0 to 19 stay visible: the corner at 10 is drawn, the top edge at 25 is not.
  ZamRegion clip(ZamRect{0, 0, 20, 40});
  look->drawReliefFrame(bitmap, ZamRect{10, 10, 30, 20}, &clip);
  EXPECT_EQ(bitmap->image()->getPixel(10, 10), shadow);
  EXPECT_EQ(bitmap->image()->getPixel(25, 10), d.rgbOf("white"));
  white->unLock();
  bitmap->unLock();
}
