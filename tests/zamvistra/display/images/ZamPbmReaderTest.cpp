/*
 * Decodes PBM, PGM and PPM text and raw bytes held in strings and compares the pixels exactly.
 * Unusable headers make the decoder fail with an error, while faults in the body still give an
 * image and leave a warning. Either way one message is expected, and none for good files.
 */
#include "zamvistra/display/images/ZamPbmReader.h"

#include "zamvistra/display/images/ZamImage.h"
#include "zamvistra/display/images/ZamImageReport.h"

#include <gtest/gtest.h>

namespace {

// The explicit length keeps zero bytes in the data; building the string from the bare pointer
// would stop at the first one.
std::string bytes(const char* text, std::size_t length) { return std::string(text, length); }

}  // namespace

TEST(ZamPbmReaderTest, EveryMagicDecodesToExactPixels) {
  struct Case {
    const char* name;
    std::string file;
    ZamImage::Kind kind;
    std::vector<std::uint32_t> pixels;
  };
  // Samples are scaled to 0..255: with maximum 15, 5 becomes 5 * 255 / 15 = 85 = 0x55. A raw
  // sample above the maximum is clamped without a message, so 200 of 100 gives 0xFF. P4 rows start
  // on a new byte: nine pixels use two, and the seven spare bits are dropped.
  const Case cases[] = {
      {"P1", "P1\n3 2\n1 0 1\n0 1 0\n", ZamImage::Kind::Mono, {1, 0, 1, 0, 1, 0}},
      {"P1 comment between the numbers",
       "P1\n# a comment\n3 # width\n2\n1 0 1 0 1 0",
       ZamImage::Kind::Mono,
       {1, 0, 1, 0, 1, 0}},
      {"P4 across a byte",
       bytes("P4\n9 2\n\xA5\x80\x01\x00", 11),
       ZamImage::Kind::Mono,
       {1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
      {"P2, maximum is full intensity", "P2 2 1 255 0 255", ZamImage::Kind::Rgb, {0x000000, 0xFFFFFF}},
      {"P2 scaled from 15", "P2\r\n2 1\r\n15\r\n15 5\r\n", ZamImage::Kind::Rgb, {0xFFFFFF, 0x555555}},
      {"P5", bytes("P5\n2 1\n255\n\x00\x80", 13), ZamImage::Kind::Rgb, {0x000000, 0x808080}},
      {"P3", "P3 2 1 255 255 0 0 0 128 255", ZamImage::Kind::Rgb, {0xFF0000, 0x0080FF}},
      {"P6", bytes("P6 1 1 255\n\x12\x34\x56", 14), ZamImage::Kind::Rgb, {0x123456}},
      {"P6 raw value above the maximum", bytes("P6 1 1 100\n\x64\xC8\x00", 14), ZamImage::Kind::Rgb, {0xFFFF00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZamImage image;
    ZamImageReport report;
    ASSERT_TRUE(ZamDecodePbm(c.file, image, report));
    EXPECT_TRUE(report.messages().empty());
    EXPECT_EQ(image.kind(), c.kind);
    EXPECT_EQ(image.pixels(), c.pixels);
  }
}

TEST(ZamPbmReaderTest, BadHeadersAreRefusedAndBadBodiesWarned) {
  struct Case {
    const char* name;
    std::string file;
    bool decoded;
    const char* message;
    std::vector<std::uint32_t> pixels;
  };
  // Decoding stops at the first bad value and the rest stays 0: after 1 0 2 the final 1 of the P1
  // case is not stored. Scaling rounds down, 5 * 255 / 10 = 127 = 0x7F. A P3 pixel with only one
  // of its three samples stays 0 as a whole.
  const Case cases[] = {
      {"P7", "P7\n1 1\n", false, "ZamReadPBMBitmap: unknown bitmap format", {}},
      {"not P", "Q1\n1 1\n1", false, "ZamReadPBMBitmap: unknown bitmap format", {}},
      {"zero width", "P1 0 2", false, "ZamReadPBMBitmap: bad format", {}},
      {"no height", "P1 2", false, "ZamReadPBMBitmap: bad format", {}},
      {"no maximum", "P2 2 2", false, "ZamReadPBMBitmap: bad format", {}},
      {"maximum too large", "P2 1 1 70000 1", false, "ZamReadPBMBitmap: bad format", {}},
      {"huge", "P6 100000 100000 255\n", false, "ZamReadPBMBitmap: bad format", {}},
      {"P1 value 2", "P1 2 2 1 0 2 1", true, "ZamReadPBMBitmap: bad values", {1, 0, 0, 0}},
      {"P2 above the maximum", "P2 2 1 10 5 11", true, "ZamReadPBMBitmap: bad values", {0x7F7F7F, 0}},
      {"P3 cut short", "P3 1 2 255 1 2 3 4", true, "ZamReadPBMBitmap: bad value", {0x010203, 0}},
      {"P5 cut short", bytes("P5 2 1 255\n\x40", 12), true, "ZamReadPBMBitmap: bad values", {0x404040, 0}},
      {"P4 cut short", "P4 8 2\n\xFF", true, "ZamReadPBMBitmap: bad values", std::vector<std::uint32_t>(8, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZamImage image;
    ZamImageReport report;
    EXPECT_EQ(ZamDecodePbm(c.file, image, report), c.decoded);
    ASSERT_EQ(report.messages().size(), 1u);
    // The message is a warning exactly when an image was decoded, and an error otherwise.
    EXPECT_EQ(report.messages()[0].warning, c.decoded);
    EXPECT_EQ(report.messages()[0].text, c.message);
    if (!c.pixels.empty()) {
      // Only the listed pixels are compared; the cut P4 case checks the first row of eight out of
      // 16 pixels.
      std::vector<std::uint32_t> start(image.pixels().begin(),
                                       image.pixels().begin() + static_cast<long>(c.pixels.size()));
      EXPECT_EQ(start, c.pixels);
    }
  }
}
