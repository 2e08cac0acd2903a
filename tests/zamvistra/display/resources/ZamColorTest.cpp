/*
 * Checks how the display finds, makes and counts colours. Names, hexadecimal strings and
 * components lead to one shared ZamColor where they mean the same colour, with the built-in name
 * table and the settings file as sources. HSV conversion and the relief shades built on it are
 * compared with worked values. On an eight-bit screen each colour also takes a palette entry, so
 * the order of getColor and unLock decides which index comes next.
 */
#include "zamvistra/display/resources/ZamColor.h"

#include "zamvistra/display/EightBitScreen.h"
#include "zamvistra/display/MessageBoxRecorder.h"
#include "zamvistra/display/SystemDirectory.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ZamColorTest, NamesIgnoreBlanksAndCase) {
  SystemDirectory system;
  ZamDisplay display("ColorTest");
  ZamColor* a = display.getColor("Light Gray");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(display.getColor("lightgray"), a);
  EXPECT_EQ(display.getColor("LIGHTGRAY"), a);
  EXPECT_EQ(a->red(), 211 * 257);
  EXPECT_EQ(display.getColor("no such colour"), nullptr);
}

TEST(ZamColorTest, HexadecimalNamesShareTheTableName) {
  SystemDirectory system;
  ZamDisplay display("ColorTest");
  // Three, six and twelve digits give one, two and four per component, and short ones are
  // repeated: f becomes ffff, 12 becomes 1212. Five digits do not divide by three and yield
  // nullptr.
  ZamColor* red = display.getColor("#f00");
  ASSERT_NE(red, nullptr);
  EXPECT_STREQ(red->getName(), "red");
  EXPECT_EQ(red->red(), 65535);
  EXPECT_EQ(display.getColor("#ff0000"), red);
  EXPECT_EQ(display.getColor("#ffff00000000"), red);
  EXPECT_EQ(display.getColor("#12345"), nullptr);
  ZamColor* odd = display.getColor("#123456");
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->red(), 0x1212);
  EXPECT_EQ(odd->blue(), 0x5656);
  // The pixel takes the high byte of each component, red lowest: 0x12, 0x34, 0x56 make 0x563412.
  EXPECT_EQ(odd->pixel(), 0x563412u);
}

TEST(ZamColorTest, ComponentsFindTheNamedColour) {
  SystemDirectory system;
  ZamDisplay display("ColorTest");
  // 65280 is 0xFF00: the name is looked up by high bytes, so red is found and keeps its own 65535.
  ZamColor* red = display.getColorByRGB(65280, 0, 0);
  ASSERT_NE(red, nullptr);
  EXPECT_STREQ(red->getName(), "red");
  EXPECT_EQ(red->red(), 65535);
  ZamColor* plain = display.getColorByRGB(0x1234, 0x5678, 0x9ABC);
  ASSERT_NE(plain, nullptr);
  EXPECT_STREQ(plain->getName(), "#123456789ABC");
  EXPECT_EQ(display.getColorByRGB(0x1234, 0x5678, 0x9ABC), plain);
  // Starts at 7 so that a 0 shows findColor wrote it. Further down a difference of 8 makes 8 / 4 =
  // 2 units, squared 4.
  std::uint32_t distance = 7;
  EXPECT_EQ(display.findColor(0x1234, 0x5678, 0x9ABC, &distance), plain);
  EXPECT_EQ(distance, 0u);
  EXPECT_EQ(display.findColor(0x1234 + 8, 0x5678, 0x9ABC, &distance), plain);
  EXPECT_EQ(distance, 4u);
}

TEST(ZamColorTest, ColorsSectionOfTheSettingsDefinesNames) {
  SystemDirectory system;
  // The file must be there under the display's name before the display is made. Its components are
  // 8-bit and widened by 257: 10 becomes 2570.
  system.dir.write("ColorTest.ini", "[Colors]\nmycolor=10 20 30\n");
  ZamDisplay display("ColorTest");
  ZamColor* mine = display.getColor("MyColor");
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->red(), 2570);
  EXPECT_EQ(mine->green(), 5140);
  EXPECT_EQ(mine->blue(), 7710);
}

TEST(ZamColorTest, DefaultColoursFollowTheSettings) {
  SystemDirectory system;
  {
    ZamDisplay display("ColorTest");
    EXPECT_STREQ(display.getDefaultBackground()->getName(), "gray");
    EXPECT_STREQ(display.getDefaultForeground()->getName(), "black");
  }
  // Both settings mean navy, as 0x80 is its blue, so text would vanish into the background. The
  // display then takes white and black, not the gray it uses without settings.
  system.dir.write("ColorTest.ini", "[ColorTest]\nbackground=navy\nforeground=#000080\n");
  ZamDisplay display("ColorTest");
  EXPECT_STREQ(display.getDefaultBackground()->getName(), "white");
  EXPECT_STREQ(display.getDefaultForeground()->getName(), "black");
}

TEST(ZamColorTest, HsvConversionsFollowTheHexcone) {
  struct Case {
    std::uint16_t r, g, b;
    float h, s, v;
  };
  const Case cases[] = {
      {65535, 0, 0, 0, 1, 1},
      {0, 65535, 0, 120, 1, 1},
      {0, 0, 65535, 240, 1, 1},
      {65535, 0, 65535, 300, 1, 1},
      {32768, 32768, 32768, 0, 0, 32768 / 65535.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    float h, s, v;
    ZamRGBToHSV(c.r, c.g, c.b, &h, &s, &v);
    EXPECT_NEAR(h, c.h, 1e-3);
    EXPECT_NEAR(s, c.s, 1e-5);
    EXPECT_NEAR(v, c.v, 1e-5);
    std::uint16_t r, g, b;
    // Two whole turns are added to the hue to check that it is brought back into range; a
    // difference of 1 in 65535 is left for rounding.
    ZamHSVToRGB(h + 720, s, v, &r, &g, &b);
    EXPECT_NEAR(r, c.r, 1);
    EXPECT_NEAR(g, c.g, 1);
    EXPECT_NEAR(b, c.b, 1);
  }
  std::uint16_t r, g, b;
  ZamHSVToRGB(-120, 2, 2, &r, &g, &b);  // clamped, brought into 0..360
  EXPECT_EQ(r, 0);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 65535);
}

TEST(ZamColorTest, ReliefShadesLightenAndDarken) {
  SystemDirectory system;
  ZamDisplay display("ColorTest");
  ZamColor* gray = display.getColor("gray");
  ZamColor *hi, *sh, *mid;
  // Gray has v = 192 / 255 = 0.753. The shadow is v / 1.4, a factor of 0.714, and the middle shade
  // v / 1.15, a factor of 0.870.
  ZamComputeReliefColors(gray, &hi, &sh, &mid);
  float h, s, v;
  hi->getHSV(&h, &s, &v);
  EXPECT_NEAR(v, 1.0, 1e-3);  // 1.4 x 0.753 is limited to 1
  sh->getHSV(&h, &s, &v);
  EXPECT_NEAR(v, 0.71428573 * 192 / 255.0, 2e-3);
  mid->getHSV(&h, &s, &v);
  EXPECT_NEAR(v, 0.8695652 * 192 / 255.0, 2e-3);
  ZamColor* dark = display.getColor("gray20");
  // At v = 51 / 255 = 0.2 the factor is 1.6 instead of 1.4: highlight 0.32, shadow 0.125. The
  // middle shade can be left out with nullptr.
  ZamComputeReliefColors(dark, &hi, &sh, nullptr);
  hi->getHSV(&h, &s, &v);
  EXPECT_NEAR(v, 1.6 * 51 / 255.0, 2e-3);
  sh->getHSV(&h, &s, &v);
  EXPECT_NEAR(v, 0.625 * 51 / 255.0, 4e-3);  // the table colour of the same high bytes
}

TEST(ZamColorTest, MutableColoursNeedAPaletteScreen) {
  SystemDirectory system;
  MessageBoxRecorder boxes;
  ZamDisplay display("ColorTest");
  EXPECT_EQ(display.getColor("red", true), nullptr);
  ASSERT_FALSE(boxes.boxes.empty());
  EXPECT_EQ(boxes.boxes.back().text, "No mutable color in true color display.");
}

TEST(ZamColorTest, PaletteScreenHandsOutEntriesAndTakesThemBack) {
  SystemDirectory system;
  // The screen must be eight-bit before the display is built on it.
  EightBitScreen screen;
  ZamDisplay display("ColorTest");
  ZamDisplayResources* resources = display.resources();
  ASSERT_TRUE(resources->isPaletteScreen());
  std::uint16_t start = resources->entriesInUse();
  EXPECT_GE(start, 20);  // the system colours, then what the looks took
  // "black" is a system colour already in the table.
  EXPECT_EQ(display.getColor("black")->pixel(), ZamColor::kPaletteIndexBit | 0u);
  ZamColor* a = display.getColor("mistyrose", true);
  ZamColor* b = display.getColor("mistyrose", true);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  // Two mutable colours of one name stay separate and take the next free entries, start and start
  // + 1.
  EXPECT_EQ(a->pixel(), ZamColor::kPaletteIndexBit | start);
  EXPECT_EQ(b->pixel(), ZamColor::kPaletteIndexBit | (start + 1u));
  a->lock();
  // After this a must not be used. Its entry is the first free one again, so c gets start although
  // start + 1 is still taken.
  a->unLock();  // gives its entry back
  ZamColor* c = display.getColor("#102030");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->pixel(), ZamColor::kPaletteIndexBit | start);
  EXPECT_EQ(c->getPixel(), start);
  // Fill the map: the colour after entry 255 gets no pixel.
  for (int i = 0; i < 300; ++i) display.getColorByRGB(std::uint16_t(i * 200), 7, 9);
  // The loop's reds 0, 200 ... 59800 are more colours than there are free entries, so the late
  // calls fail without pushing the count past 256.
  EXPECT_EQ(resources->entriesInUse(), 256);
  EXPECT_EQ(display.getColorByRGB(0x0100, 0x0200, 0x0300), nullptr);
}

TEST(ZamColorTest, ColourTableHasTheFullNameList) {
  EXPECT_STREQ(ZamFindColorName(248 * 257, 248 * 257, 255 * 257), "ghostwhite");
  // 128 x 256 differs from navy's 128 x 257 in the low byte, which the search ignores.
  EXPECT_STREQ(ZamFindColorName(0, 0, 128 * 256), "navy");
  EXPECT_STREQ(ZamFindColorName(139 * 257, 137 * 257, 137 * 257), "snow4");
  EXPECT_STREQ(ZamFindColorName(250 * 257, 250 * 257, 210 * 257), "lightgoldenrod");
  EXPECT_STREQ(ZamFindColorName(219 * 257, 112 * 257, 147 * 257), "paleviolet");
  EXPECT_STREQ(ZamFindColorName(3 * 257, 3 * 257, 3 * 257), "gray1");
  EXPECT_EQ(ZamFindColorName(1, 2 * 256, 3 * 256), nullptr);
  std::uint16_t r, g, b;
  // Table names are parsed without a display, so nullptr will do here.
  ASSERT_TRUE(ZamColor::parseName(nullptr, "grey100", &r, &g, &b));
  EXPECT_EQ(r, 65535);
  ASSERT_TRUE(ZamColor::parseName(nullptr, "LightGoldenrod", &r, &g, &b));
  EXPECT_EQ(b, 210 * 257);
}

}  // namespace
