/*
 * Decodes XBM source text into one-bit images, from byte arrays and from short arrays. The result
 * has three values: decoded, failed with an error, or not this format, which leaves the report
 * empty so that the file can still be tried as something else.
 */
#include "zamvistra/display/images/ZamXbmReader.h"

#include "zamvistra/display/images/ZamImage.h"

#include <gtest/gtest.h>

namespace {

// 10 x 2: row 0 has pixels 0, 2 and 9 set, row 1 pixels 1 and 8.
const char kChars[] =
    "#define arrow_width 10\n"
    "#define arrow_height 2\n"
    "#define arrow_x_hot 1\n"
    "static unsigned char arrow_bits[] = {\n"
    "   0x05, 0x02, 0x02, 0x01};\n";
// Each short gives its low byte first: 0x0205 is 05 02 and 258 = 0x0102 is 02 01, the same four
// bytes as in kChars. The line ends are CR LF here.
const char kShorts[] =
    "#define arrow_width 10\r\n"
    "#define arrow_height 2\r\n"
    "static short arrow_bits[] = { 0x0205, 258 };\r\n";
const char kOneLine[] = "#define b2_width 3\n#define b2_height 1\nstatic char b2_bits[] = {0x07};\n";

// Ten pixels take two bytes per row, and the upper six bits of the second are unused. In row 0 the
// second byte is 0x02, whose bit 1 is pixel 8 + 1 = 9.
const std::vector<std::uint32_t> kArrow = {1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0};

}  // namespace

TEST(ZamXbmReaderTest, ByteShortAndOneLineArraysDecode) {
  struct Case {
    const char* name;
    const char* file;
    std::vector<std::uint32_t> pixels;
  };
  const Case cases[] = {
      {"bytes", kChars, kArrow},
      {"shorts", kShorts, kArrow},
      {"one line", kOneLine, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZamImage image;
    ZamImageReport report;
    ASSERT_EQ(ZamDecodeXbm(c.file, image, report), ZamDecodeResult::Decoded);
    EXPECT_EQ(image.kind(), ZamImage::Kind::Mono);
    EXPECT_EQ(image.pixels(), c.pixels);
    EXPECT_TRUE(report.messages().empty());
  }
}

TEST(ZamXbmReaderTest, WrongFilesAreToldApart) {
  struct Case {
    const char* name;
    std::string file;
    ZamDecodeResult result;
  };
  // The number of values must match exactly: 8 x 2 needs two bytes and 8 x 1 needs one. The
  // array's name decides whether the file counts as XBM at all, so a_pixels is turned away without
  // an error despite good dimensions.
  const Case cases[] = {
      {"one value too few", "#define a_width 8\n#define a_height 2\nstatic char a_bits[] = {1};\n",
       ZamDecodeResult::Failed},
      {"one value too many", "#define a_width 8\n#define a_height 1\nstatic char a_bits[] = {1, 2};\n",
       ZamDecodeResult::Failed},
      {"no width", "#define a_height 1\nstatic char a_bits[] = {1};\n", ZamDecodeResult::Failed},
      {"huge", "#define a_width 99999\n#define a_height 99999\nstatic char a_bits[] = {1};\n", ZamDecodeResult::Failed},
      {"no bits array", "#define a_width 8\n#define a_height 1\nstatic char a_pixels[] = {1};\n",
       ZamDecodeResult::NotThisFormat},
      {"plain text", "hello", ZamDecodeResult::NotThisFormat},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZamImage image;
    ZamImageReport report;
    EXPECT_EQ(ZamDecodeXbm(c.file, image, report), c.result);
    EXPECT_EQ(report.firstError(), c.result == ZamDecodeResult::Failed ? "&ZamRMBBadFormatError" : "");
  }
}
