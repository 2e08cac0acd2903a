/*
 * Checks the decoding of GIF files into indexed images. Most files come from makeGif, which
 * encodes a GifLayout, and two are spelled out byte by byte to reach codes and sizes that an
 * encoder chooses for itself. decode fills the image with table indices, colours and a transparent
 * index, and message() explains a failure. Compressed data that stops early or goes wrong still
 * yields an image, whereas a broken file structure does not.
 */
#include "zamvistra/display/images/ZamGifFile.h"

#include "zamvistra/display/ImageFilesFixture.h"

#include <gtest/gtest.h>

using imagefiles::GifLayout;
using imagefiles::makeGif;

namespace {

// Black, red, green and blue as RGB triples: 4 entries, hence tableBits 2, and 12 bytes, which the
// offsets in BadFilesGiveTheirMessages rely on.
const std::vector<std::uint8_t> kFourColors = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};

std::vector<std::uint32_t> pixelsOf(const ZamImage& image) { return image.pixels(); }

}  // namespace

TEST(ZamGifFileTest, DecodesPixelsAndTheGlobalTable) {
  // Long runs and repeats make the decoder follow chains, meet a code it has
  // not made yet and grow its code size.
  GifLayout layout;
  layout.width = 13;
  layout.height = 5;
  layout.globalTable = kFourColors;
  layout.tableBits = 2;
  for (int i = 0; i < layout.width * layout.height; ++i)
    layout.pixels.push_back(static_cast<std::uint8_t>(i < 20 ? 1 : (i / 3) % 4));
  // Kept in a variable because message() and version() are read after decode.
  ZamGifFile gif(makeGif(layout));
  ZamImage image;
  ASSERT_TRUE(gif.decode(image)) << gif.message();
  EXPECT_EQ(gif.version(), 89);
  EXPECT_EQ(image.kind(), ZamImage::Kind::Indexed);
  EXPECT_EQ(image.width(), 13);
  EXPECT_EQ(image.height(), 5);
  EXPECT_EQ(pixelsOf(image), std::vector<std::uint32_t>(layout.pixels.begin(), layout.pixels.end()));
  // The first 20 pixels have index 1, which is red in the table.
  EXPECT_EQ(image.colorAt(0, 0), (ZamImageColor{255, 0, 0}));
  EXPECT_EQ(image.transparentIndex, -1);
}

TEST(ZamGifFileTest, WithoutGlobalTableTheDefaultColoursServe) {
  GifLayout layout;
  layout.tableBits = 5;  // 32 entries: the default table repeats
  // Index 31 needs five bits.
  layout.minimumCodeSize = 5;
  layout.pixels = {7, 15, 23, 31};
  ZamImage image;
  ASSERT_TRUE(ZamGifFile(makeGif(layout)).decode(image));
  // Indices 7 and 23 share a grey, 15 and 31 share white: the default colours repeat after 16
  // entries.
  EXPECT_EQ(image.colorAt(0, 0), (ZamImageColor{200, 200, 200}));
  EXPECT_EQ(image.colorAt(1, 0), (ZamImageColor{255, 255, 255}));
  EXPECT_EQ(image.colorAt(0, 1), (ZamImageColor{200, 200, 200}));
  EXPECT_EQ(image.colorAt(1, 1), (ZamImageColor{255, 255, 255}));
}

TEST(ZamGifFileTest, TransparencyByVersionAndControlExtension) {
  struct Case {
    const char* name;
    int version;
    bool controlExtension;
    int transparent;
    int background;
    int expected;
  };
  // In GIF89a only the control extension can set a transparent index; in GIF87a the background
  // index takes that part. Both are masked to the 4-entry table: 6 & 3 gives 2, and 7 & 3 gives 3.
  const Case cases[] = {
      {"GIF89a without extension", 89, false, -1, 2, -1}, {"GIF89a with bit 0 clear", 89, true, -1, 2, -1},
      {"GIF89a with index 3", 89, true, 3, 2, 3},         {"GIF89a index masked to the table", 89, true, 6, 0, 2},
      {"GIF87a background", 87, false, -1, 2, 2},         {"GIF87a background masked", 87, false, -1, 7, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GifLayout layout;
    layout.version = c.version;
    layout.controlExtension = c.controlExtension;
    layout.transparentIndex = c.transparent;
    layout.background = c.background;
    layout.globalTable = kFourColors;
    layout.tableBits = 2;
    layout.pixels = {0, 1, 2, 3};
    ZamImage image;
    ASSERT_TRUE(ZamGifFile(makeGif(layout)).decode(image));
    EXPECT_EQ(image.transparentIndex, c.expected);
  }
}

TEST(ZamGifFileTest, InterlacedRowsGoToTheirPlaces) {
  // Rows arrive in the order 0, 8, 4, 2, 6, 1, 3, 5, 7, 9; each row holds its own number.
  const int order[] = {0, 8, 4, 2, 6, 1, 3, 5, 7, 9};
  GifLayout layout;
  layout.width = 3;
  layout.height = 10;
  layout.interlaced = true;
  layout.minimumCodeSize = 4;
  layout.tableBits = 4;
  // Writes the rows in arrival order, in four passes: every 8th from 0, every 8th from 4, every
  // 4th from 2, then every 2nd from 1. A row put in the wrong place would show another row's
  // number. Row 9 is why the codes need four bits.
  for (int row : order) layout.pixels.insert(layout.pixels.end(), 3, static_cast<std::uint8_t>(row));
  ZamImage image;
  ASSERT_TRUE(ZamGifFile(makeGif(layout)).decode(image));
  for (int y = 0; y < 10; ++y) EXPECT_EQ(image.pixel(1, y), static_cast<std::uint32_t>(y)) << "row " << y;
}

TEST(ZamGifFileTest, SevenRowsAreNeverInterlaced) {
  GifLayout layout;
  layout.width = 1;
  layout.height = 7;
  // The flag is set but must have no effect at this height. If the rows were reordered, the second
  // one to arrive would land in row 4 instead of row 1.
  layout.interlaced = true;
  layout.minimumCodeSize = 3;
  layout.tableBits = 3;
  layout.pixels = {0, 1, 2, 3, 4, 5, 6};
  ZamImage image;
  ASSERT_TRUE(ZamGifFile(makeGif(layout)).decode(image));
  EXPECT_EQ(pixelsOf(image), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(ZamGifFileTest, DataEndingEarlyLeavesIndexZero) {
  GifLayout layout;
  layout.width = 4;
  layout.height = 1;
  layout.tableBits = 2;
  layout.pixels = {3, 3};  // two of four pixels, then the end code
  ZamImage image;
  ASSERT_TRUE(ZamGifFile(makeGif(layout)).decode(image));
  EXPECT_EQ(pixelsOf(image), (std::vector<std::uint32_t>{3, 3, 0, 0}));
}

TEST(ZamGifFileTest, CodesFromNowhereStopTheImage) {
  // Clear, pixel 1, then code 7 although the next free code is 6.
  std::string file = "GIF89a";
  // The explicit lengths keep the zero bytes, at which a plain literal would end.
  file += std::string("\x04\x00\x01\x00\x00\x00\x00", 7);
  file += std::string("\x2C\x00\x00\x00\x00\x04\x00\x01\x00\x00", 10);
  // Codes of 3 bits, least significant first: 4 (clear), 1, 7, 5 (end).
  unsigned bits = 4u | (1u << 3) | (7u << 6) | (5u << 9);
  // A minimum code size of 2 makes 4 the clear code, 5 the end code and 6 the first free one. The
  // second byte is the length of the data block, whose 12 bits of codes fill two bytes.
  file += std::string("\x02\x02", 2);
  file += static_cast<char>(bits & 0xFF);
  file += static_cast<char>(bits >> 8);
  file += std::string("\x00\x3B", 2);
  ZamImage image;
  // The bad code ends the pixels, not the decoding: pixel 1 is kept and the other three stay 0.
  ASSERT_TRUE(ZamGifFile(file).decode(image));
  EXPECT_EQ(pixelsOf(image), (std::vector<std::uint32_t>{1, 0, 0, 0}));
}

TEST(ZamGifFileTest, BadFilesGiveTheirMessages) {
  GifLayout good;
  good.globalTable = kFourColors;
  good.tableBits = 2;
  good.pixels = {0, 1, 1, 0};
  std::string valid = makeGif(good);
  std::string huge = valid;
  // 13 bytes of signature and screen descriptor and 12 of colour table precede the image block.
  // Within it, width and height start at byte 5 and the code size is byte 10. The offsets hold
  // only while makeGif puts no extension before the image.
  huge.replace(13 + 12 + 5, 4, std::string("\xFF\xFF\xFF\xFF", 4));  // image width and height 65535
  std::string badCodeSize = valid;
  badCodeSize[13 + 12 + 10] = 12;
  std::string zeroWidth = valid;
  zeroWidth.replace(13 + 12 + 5, 2, std::string("\0\0", 2));
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {"empty", "", "not a GIF file"},
      {"signature", "GIF88a" + valid.substr(6), "not a GIF file"},
      {"PNG", "\x89PNG\r\n", "not a GIF file"},
      {"extension and trailer only", valid.substr(0, 13 + 12) + std::string("\x21\xFE\x01x\x00\x3B", 6),
       "no image data found in GIF file"},
      {"unknown block", valid.substr(0, 13 + 12) + "\x42", "Unknown block type found in file."},
      {"screen cut short", valid.substr(0, 10), "no image data found in GIF file"},
      {"huge image", huge, "not enough memory for 'data'"},
      {"zero width", zeroWidth, "no image data found in GIF file"},
      {"code size 12", badCodeSize, "bad LZW code size in GIF file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZamImage image;
    ZamGifFile gif(c.bytes);
    // A failed decode must return false as well as set the message, which is compared word for
    // word.
    EXPECT_FALSE(gif.decode(image));
    EXPECT_EQ(gif.message(), c.message);
  }
}

TEST(ZamGifFileTest, AWidelyPublishedSampleFromAnotherEncoderDecodes) {
  // 3 x 5, 256-colour table, codes of 9 bits growing to 10: two black
  // pixels (index 0x28) on a white (0xFF) ground.
  std::string file = "GIF89a";
  // The low three bits of 0xF7 are 7, so the table has 2^8 = 256 entries of 3 bytes, the 768 zeros
  // below. Its colours may be zero because only indices are compared.
  file += std::string("\x03\x00\x05\x00\xF7\x00\x00", 7);
  file += std::string(768, '\0');
  file += std::string("\x21\xF9\x04\x01\x00\x00\x10\x00", 8);
  file += std::string("\x2C\x00\x00\x00\x00\x03\x00\x05\x00\x00", 10);
  file += std::string("\x08\x0B\x00\x51\xFC\x1B\x28\x70\xA0\xC1\x83\x01\x01\x00\x3B", 15);
  ZamImage image;
  ZamGifFile gif(file);
  ASSERT_TRUE(gif.decode(image)) << gif.message();
  std::vector<std::uint32_t> expected(15, 0xFF);
  // In rows of three, positions 0 and 4 are the pixels (0, 0) and (1, 1).
  expected[0] = expected[4] = 0x28;
  EXPECT_EQ(image.pixels(), expected);
  EXPECT_EQ(image.transparentIndex, 0x10);
}
