/*
 * Checks the decoding of BMP files into images. makeBmp turns a BmpLayout into file bytes, a
 * ZamDIBReader takes them, and decode fills the image or returns false, with message() giving the
 * reason where there is one. The layout's own pixels and table serve as the expected result, so a
 * test needs no stored picture.
 */
#include "zamvistra/display/images/ZamDIBReader.h"

#include "zamvistra/display/ImageFilesFixture.h"

#include <gtest/gtest.h>

using imagefiles::BmpLayout;
using imagefiles::makeBmp;

namespace {

const char kNotImplemented[] = "ZamDIBReader::ZamDIBReader: Format not implemented.";

// Splits 0xRRGGBB into its bytes: 0x123456 becomes {0x12, 0x34, 0x56}.
ZamImageColor rgb(std::uint32_t value) {
  return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value)};
}

}  // namespace

TEST(ZamDIBReaderTest, DecodesEveryDepthToExactPixels) {
  struct Case {
    const char* name;
    BmpLayout layout;
  };
  const std::vector<std::uint32_t> table = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0x102030};
  std::vector<Case> cases;
  BmpLayout four;
  four.width = 5;  // odd width: the last byte holds one nibble
  four.height = 3;
  four.bits = 4;
  four.table = table;
  four.colorsUsed = 5;
  four.pixels = {0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 1, 1, 1, 1, 1};
  cases.push_back({"4 bits", four});
  BmpLayout eight = four;
  eight.bits = 8;
  // Three rows of five bytes, padded to eight, need only 24; the larger declared size must not
  // disturb the pixels.
  eight.imageSize = 36;
  cases.push_back({"8 bits with image size", eight});
  BmpLayout small = eight;
  small.headerSize = 12;
  small.colorsUsed = 0;
  // The 12-byte header has no field for the number of colours, so the table must hold all 256
  // entries; those after the first five are zero.
  small.table.resize(256);
  cases.push_back({"12-byte header, 3-byte table", small});
  BmpLayout deep;
  deep.width = 3;
  deep.height = 2;
  deep.bits = 24;
  // At 24 bits these are colours rather than table indices, which is why the comparison below
  // treats this depth apart.
  deep.pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xABCDEF, 0x000001};
  cases.push_back({"24 bits", deep});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZamDIBReader reader(makeBmp(c.layout));
    ZamImage image;
    ASSERT_TRUE(reader.decode(image)) << reader.message();
    // Fatal checks, because the loops below index the layout's pixels by the image's size.
    ASSERT_EQ(image.width(), c.layout.width);
    ASSERT_EQ(image.height(), c.layout.height);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        std::uint32_t expected = c.layout.pixels[static_cast<std::size_t>(y * c.layout.width + x)];
        EXPECT_EQ(image.colorAt(x, y), rgb(c.layout.bits == 24 ? expected : c.layout.table[expected])) << x << "," << y;
      }
  }
}

TEST(ZamDIBReaderTest, OneBitFilesSetTheirZeroBitsWhateverTheTable) {
  BmpLayout layout;
  layout.width = 10;
  layout.height = 2;
  layout.bits = 1;
  layout.table = {0xFFFFFF, 0x000000};
  layout.pixels = {0, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  ZamImage image;
  ASSERT_TRUE(ZamDIBReader(makeBmp(layout)).decode(image));
  EXPECT_EQ(image.kind(), ZamImage::Kind::Mono);
  // The stored value is the file's bit inverted: the first pixel, 0 in the file, becomes 1. Ten
  // pixels a row also make the bits run into a second byte.
  for (std::size_t i = 0; i < layout.pixels.size(); ++i) EXPECT_EQ(image.pixels()[i], layout.pixels[i] ^ 1u) << i;
}

TEST(ZamDIBReaderTest, IndicesBeyondTheTableAreBlack) {
  BmpLayout layout;
  layout.width = 2;
  layout.height = 1;
  layout.table = {0xFFFFFF};
  layout.colorsUsed = 1;
  // Index 200 lies far beyond the single table entry; the file is still accepted.
  layout.pixels = {0, 200};
  ZamImage image;
  ASSERT_TRUE(ZamDIBReader(makeBmp(layout)).decode(image));
  EXPECT_EQ(image.colorAt(0, 0), rgb(0xFFFFFF));
  EXPECT_EQ(image.colorAt(1, 0), rgb(0x000000));
}

TEST(ZamDIBReaderTest, BadFilesAreRefused) {
  BmpLayout layout;
  layout.table = {0, 0xFFFFFF};
  layout.pixels = {0, 1, 1, 0};
  const std::string valid = makeBmp(layout);
  // Overwrites a little-endian field in a copy of the valid file, so each case differs from it in
  // one place: patched(28, 16, 2) stores 0x10 and 0x00 at bytes 28 and 29, the bit depth.
  auto patched = [&](std::size_t at, std::uint32_t value, int bytes) {
    std::string out = valid;
    for (int i = 0; i < bytes; ++i)
      out[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
  };
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  };
  // Damaged or truncated structure gives an empty message, an unsupported format or a zero width
  // gives kNotImplemented, and excessive sizes give the allocation messages. The top-down height
  // 0xFFFFFFFE is -2 when read as signed. One missing byte at the end is enough for a refusal.
  const Case cases[] = {
      {"not BM", "BX" + valid.substr(2), ""},
      {"header size 20", patched(14, 20, 4), ""},
      {"run-length 8 bits", patched(30, 1, 4), kNotImplemented},
      {"16 bits", patched(28, 16, 2), kNotImplemented},
      {"32 bits", patched(28, 32, 2), kNotImplemented},
      {"2 bits", patched(28, 2, 2), kNotImplemented},
      {"top-down", patched(22, 0xFFFFFFFE, 4), kNotImplemented},
      {"zero width", patched(18, 0, 4), kNotImplemented},
      {"huge", patched(18, 0x7FFFFFFF, 4), "ZamDIBReader::ZamDIBReader: Can't allocate memory"},
      {"1000 colours", patched(46, 1000, 4), "ZamDIBReader::readColors: Can't allocate memory"},
      {"data offset beyond the end", patched(10, 0xFFFFFFF0, 4), ""},
      {"rows cut short", valid.substr(0, valid.size() - 1), ""},
      {"header cut short", valid.substr(0, 30), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZamDIBReader reader(c.bytes);
    ZamImage image;
    EXPECT_FALSE(reader.decode(image));
    EXPECT_EQ(reader.message(), c.message);
    // A refused file must leave no partly filled image, even when its header was valid.
    EXPECT_TRUE(image.empty());
  }
}
