/*
 * Checks how image colours are mapped to display colours. ZamMatchImageColor either hands back an
 * existing colour that is near enough or makes one with the exact components, and the XPM decoder
 * takes its colour names from the display.
 */
#include "zamvistra/display/internal/ZamColorMatch.h"

#include "zamvistra/display/SystemDirectory.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamColor.h"

#include <gtest/gtest.h>

TEST(ZamColorMatchTest, NearColoursAreSharedAndFarOnesMade) {
  SystemDirectory system;
  ZamDisplay display("ColorMatchTest");
  struct Case {
    const char* name;
    const char* base;
    ZamImageColor color;
    std::uint32_t maxDistance;
    bool shared;
  };
  // Distances are taken on 16-bit components divided by 4: one 8-bit step
  // is about 64 units, so 13000 lets some 1.8 steps per component through.
  const Case cases[] = {
      {"exact", "red", {255, 0, 0}, kZamImageColorDistance, true},
      {"one step", "red", {254, 0, 0}, kZamImageColorDistance, true},
      {"two steps", "red", {253, 0, 0}, kZamImageColorDistance, false},
      {"two steps for BMP", "blue", {0, 0, 253}, kZamBmpColorDistance, true},
      {"three steps for BMP", "#00ff00", {0, 252, 0}, kZamBmpColorDistance, false},
  };
  // Distances are squared: two steps are 2 x 64 = 128 units, squared 16384, over 13000 but within
  // the BMP limit; three give 192 squared = 36864 and exceed it. The order matters as the cases
  // share a display: with {253, 0, 0} made first, {254, 0, 0} would lie 64 units from it and from
  // red alike.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZamColor* base = display.getColor(c.base);
    ASSERT_NE(base, nullptr);
    ZamColor* matched = ZamMatchImageColor(&display, c.color, c.maxDistance);
    ASSERT_NE(matched, nullptr);
    EXPECT_EQ(matched == base, c.shared);
    if (!c.shared) {
      // Times 257 repeats the byte in both halves: 253 = 0xFD becomes 0xFDFD.
      EXPECT_EQ(matched->red(), c.color.red * 257);
      EXPECT_EQ(matched->green(), c.color.green * 257);
      EXPECT_EQ(matched->blue(), c.color.blue * 257);
    }
  }
}

TEST(ZamColorMatchTest, PixmapsKnowTheDisplaysColourNames) {
  SystemDirectory system;
  ZamDisplay display("ColorMatchTest");
  const char pixmap[] = "/* XPM */ \"3 1 3 1\" \"r c Light Gray\" \"s c #0000FF\" \"u c no such colour\" \"rsu\"";
  ZamImage image;
  ZamImageReport report;
  ASSERT_EQ(ZamDecodeXpm(pixmap, image, report, ZamXpmOptionsForDisplay(&display)), ZamDecodeResult::Decoded);
  ZamColor* foreground = display.getDefaultForeground();
  ASSERT_NE(foreground, nullptr);
  EXPECT_EQ(image.colorAt(0, 0), (ZamImageColor{211, 211, 211}));
  EXPECT_EQ(image.colorAt(1, 0), (ZamImageColor{0, 0, 255}));
  // An unknown name falls back to the default foreground, whose 16-bit red is cut to 8 bits for
  // the image.
  EXPECT_EQ(image.colorAt(2, 0).red, foreground->red() >> 8);
}
