/*
 * Checks how a resource lookup turns the text of a stream into a display's colours and fonts, and
 * how bitmaps become device-independent blocks. A lookup reads on from where its last call
 * stopped, so the calls must follow the order of the text. The objects it gives are compared with
 * those the display itself hands out. The blocks are checked by their size and by chosen bytes.
 */
#include "zamvistra/display/ZamDisplayResourceLookup.h"

#include "DrawingDisplay.h"
#include "platform/ScreenFormat.h"
#include "zamvistra/display/resources/ZamFont.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(ZamDisplayResourceLookupTest, ColoursByNameOrComponents) {
  DrawingDisplay d;
  std::istringstream in("  \"navy\" 65535 0 0 \"no such\" 256 512 768 \"defaultBg\" \"defaultFg\" 70000 0 0");
  ZamDisplayResourceLookup lookup(&d.display, &in);
  // The flag picks the fallback: the unknown name read with true gives the default foreground,
  // while 70000, above the 16-bit limit of 65535, read with false gives the default background.
  EXPECT_STREQ(lookup.readColor(true)->getName(), "navy");
  EXPECT_STREQ(lookup.readColor(true)->getName(), "red");
  EXPECT_EQ(lookup.readColor(true), d.display.getDefaultForeground());
  EXPECT_EQ(lookup.readColor(false)->red(), 256);
  EXPECT_EQ(lookup.readColor(false), d.display.getDefaultBackground());
  EXPECT_EQ(lookup.readColor(false), d.display.getDefaultForeground());
  EXPECT_EQ(lookup.readColor(false), d.display.getDefaultBackground());  // out of range
  EXPECT_EQ(lookup.getResource("anything"), nullptr);
  EXPECT_EQ(lookup.getPattern("gray"), d.display.getPattern("gray"));
  EXPECT_EQ(lookup.getLineStyle("dash"), d.display.getLineStyle("dash"));
  EXPECT_EQ(lookup.getPalette("default", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3, 0, 0, 0),
            d.display.getDefaultPalette());
  EXPECT_EQ(lookup.getPalette("none", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3, 0, 0, 0)->lineWidth(),
            3);
}

// A font read with an alias registers the alias: read again, the alias names the first
// font, whatever description comes with it the second time.
TEST(ZamDisplayResourceLookupTest, FontsRegisterTheirAlias) {
  struct Case {
    const char* name;
    const char* text;
  };
  // In the second case the text asks for size 14 under an alias already bound to the size 11 font,
  // and the reading must still give the latter.
  const Case cases[] = {
      {"the same description twice", "\"%Arial-11-B\" heading 1 %Arial-11-B heading\n"},
      {"another description the second time", "\"%Arial-11-B\" heading 1 %Arial-14 heading\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawingDisplay d;
    std::istringstream in(c.text);
    ZamDisplayResourceLookup lookup(&d.display, &in);
    ZamFont* first = lookup.readFont();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size(), 11);
    EXPECT_EQ(d.display.getFont("heading"), first);
    EXPECT_EQ(lookup.readFont(), first);
    EXPECT_EQ(d.display.getFont("heading"), first);
  }
}

TEST(ZamDisplayResourceLookupTest, SystemColoursAndDeviceIndependentBlocks) {
  // The depth is set before the display is made, and the inner block ends that display before the
  // depth changes again.
  plat::setScreenDepth(8);
  {
    DrawingDisplay d;
    std::uint16_t r[256], g[256], b[256];
    EXPECT_EQ(d.display.getSystemColors(256, r, g, b), 256);
    // Components are 16 bits wide: an 8-bit 128 becomes 128 * 257 = 32896, which is 0x80 in both
    // bytes.
    EXPECT_EQ(r[1], 128 * 257);  // the static dark red
    EXPECT_EQ(b[255], 0);        // free
    ZamBitmap picture(&d.display, 3, 2, 8);
    EXPECT_EQ(picture.depth(), 8);
    std::vector<std::uint8_t> block = ZamMakeDIB(&picture, ZamRect{0, 0, 3, 2}, nullptr);
    // A header of 40 bytes, 256 colour entries of 4 bytes, then 2 rows of 3 one-byte pixels, each
    // row padded to 4 bytes.
    EXPECT_EQ(block.size(), 40u + 1024u + 2u * 4u);
    EXPECT_EQ(block[14], 8);
    EXPECT_EQ(block[40 + 4 * 1 + 2], 128);  // entry 1: red byte
  }
  plat::setScreenDepth(0);
  DrawingDisplay d;
  std::uint16_t r[2], g[2], b[2];
  d.display.getSystemColors(2, r, g, b);
  EXPECT_EQ(r[0] + g[1] + b[1], 0);
  ZamBitmap picture(&d.display, 2, 2, 24);
  // Each pixel is a leading byte, then red, green and blue, with the top row first. The bottom
  // left pixel 7, 8, 9 therefore opens the block with its blue 9, and the top row starts 8 bytes
  // later with 3.
  const std::uint8_t pixels[16] = {0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12};
  picture.drawDIB(ZamRect{0, 0, 2, 2}, pixels, 16);
  std::vector<std::uint8_t> block = ZamMakeDIB(&picture, ZamRect{0, 0, 2, 2}, nullptr);
  ASSERT_EQ(block.size(), 40u + 16u);
  EXPECT_EQ(block[14], 32);
  EXPECT_EQ(block[40], 9);  // bottom row first, blue green red
  EXPECT_EQ(block[42], 7);
  EXPECT_EQ(block[48], 3);
  ZamBitmap mono(&d.display, 3, 1, 1);
  mono.image()->setPixel(1, 0, 0);
  std::vector<std::uint8_t> bits = ZamMakeDIB(&mono, ZamRect{0, 0, 3, 1}, nullptr);
  // Two colour entries of 4 bytes follow the header, then one row padded to 4 bytes; the pixels 1,
  // 0, 1 fill its top bits, giving 10100000.
  ASSERT_EQ(bits.size(), 40u + 8u + 4u);
  EXPECT_EQ(bits[48], 0xA0);  // white, black, white
  EXPECT_TRUE(ZamMakeDIB(&mono, ZamRect{0, 0, 0, 1}, nullptr).empty());
}

}  // namespace
