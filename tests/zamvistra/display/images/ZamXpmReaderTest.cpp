/*
 * Decodes XPM text into indexed images with a colour table, a transparent index and a mask, and
 * checks the hex colour parser by itself. Options can make the decoder prefer the mono value of a
 * colour and supply a function that resolves colour names. Files without an XPM comment are
 * another format; broken ones fail with a header or a colour error.
 */
#include "zamvistra/display/images/ZamXpmReader.h"

#include <gtest/gtest.h>

namespace {

// Keys are two characters wide, and "# " includes its space, so rows must be cut by width and not
// at blanks: "..# ab" is "..", "# ", "ab", or 0 1 2. A tab may separate key and colour, and the s
// entry is passed over in favour of c.
const char kPixmap[] =
    "/* XPM */\n"
    "static char * dot[] = {\n"
    "/* columns rows colors chars-per-pixel */\n"
    "\"3 2 3 2\",\n"
    "\"..\tc #FF0000\",\n"
    "\"# s background c None\",\n"
    "\"ab m black c #0f8\",\n"
    "/* pixels */\n"
    "\"..# ab\",\n"
    "\"ab..# \"};\n";

// Answers only "black", and with 1, 1, 1 instead of real black, so that the result proves this
// function was asked.
bool lookUp(const std::string& name, ZamImageColor& color, void*) {
  if (name != "black") return false;
  color = {1, 1, 1};
  return true;
}

}  // namespace

TEST(ZamXpmReaderTest, DecodesColoursPixelsAndTransparency) {
  ZamImage image;
  ZamImageReport report;
  ASSERT_EQ(ZamDecodeXpm(kPixmap, image, report), ZamDecodeResult::Decoded);
  EXPECT_EQ(image.kind(), ZamImage::Kind::Indexed);
  EXPECT_EQ(image.pixels(), (std::vector<std::uint32_t>{0, 1, 2, 2, 0, 1}));
  ASSERT_EQ(image.colors.size(), 3u);
  EXPECT_EQ(image.colors[0], (ZamImageColor{255, 0, 0}));
  // Single hex digits are doubled: #0f8 becomes 00, FF, 88.
  EXPECT_EQ(image.colors[2], (ZamImageColor{0, 0xFF, 0x88}));
  EXPECT_EQ(image.transparentIndex, 1);
  // A 1 in the mask marks a transparent pixel, here the two places with index 1.
  EXPECT_EQ(image.mask, (std::vector<std::uint8_t>{0, 1, 0, 0, 0, 1}));
}

TEST(ZamXpmReaderTest, AOneBitDisplayPrefersTheMonoValue) {
  ZamXpmOptions options;
  options.monochrome = true;
  options.lookUpName = lookUp;
  ZamImage image;
  ZamImageReport report;
  ASSERT_EQ(ZamDecodeXpm(kPixmap, image, report, options), ZamDecodeResult::Decoded);
  // The third colour has both "m black" and "c #0f8"; the default options in the test above took
  // the c value.
  EXPECT_EQ(image.colors[2], (ZamImageColor{1, 1, 1}));
}

TEST(ZamXpmReaderTest, HexColoursOfEveryLength) {
  struct Case {
    const char* text;
    bool valid;
    ZamImageColor color;
  };
  // The digits are split evenly over three channels and the first two of each are kept: #123456789
  // is 123, 456, 789 and gives 12, 45, 78. Five digits cannot be split that way.
  const Case cases[] = {
      {"#F80", true, {0xFF, 0x88, 0x00}},
      {"#123456", true, {0x12, 0x34, 0x56}},
      {"#123456789", true, {0x12, 0x45, 0x78}},
      {"#FFFF80000000", true, {0xFF, 0x80, 0x00}},
      {"#12345", false, {}},
      {"#GG0000", false, {}},
      {"red", false, {}},
      {"#", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ZamImageColor color;
    EXPECT_EQ(ZamParseHexColor(c.text, color), c.valid);
    if (c.valid) {
      EXPECT_EQ(color, c.color);
    }
  }
}

TEST(ZamXpmReaderTest, BadFilesGiveTheirErrors) {
  struct Case {
    const char* name;
    std::string file;
    ZamDecodeResult result;
    const char* error;
  };
  // A missing row is no failure, although a missing colour is. The first case would be a proper
  // pixmap if it had the leading comment.
  const Case cases[] = {
      {"no comment", "static char * x[] = {\"1 1 1 1\", \". c red\", \".\"};", ZamDecodeResult::NotThisFormat, ""},
      {"comment without XPM", "/* hello */ \"1 1 1 1\"", ZamDecodeResult::NotThisFormat, ""},
      {"three numbers", "/* XPM */ \"1 1 1\"", ZamDecodeResult::Failed, "&ZamRACBXPMBadHeaderError"},
      {"no values", "/* XPM */", ZamDecodeResult::Failed, "&ZamRACBXPMBadHeaderError"},
      {"letters", "/* XPM */ \"1 x 1 1\"", ZamDecodeResult::Failed, "&ZamRACBXPMBadHeaderError"},
      {"huge", "/* XPM */ \"99999 99999 1 1\"", ZamDecodeResult::Failed, "&ZamRACBXPMBadHeaderError"},
      {"twenty characters per pixel", "/* XPM */ \"1 1 1 20\"", ZamDecodeResult::Failed, "&ZamRACBXPMBadHeaderError"},
      {"other key", "/* XPM */ \"1 1 1 1\" \". q red\" \".\"", ZamDecodeResult::Failed, "&ZamRACBXPMBadColDescError"},
      {"key without value", "/* XPM */ \"1 1 1 1\" \". c\" \".\"", ZamDecodeResult::Failed,
       "&ZamRACBXPMBadColDescError"},
      {"colour missing", "/* XPM */ \"1 1 2 1\" \". c red\"", ZamDecodeResult::Failed, "&ZamRACBXPMBadColDescError"},
      {"rows missing", "/* XPM */ \"2 2 1 1\" \". c #000\" \".\"", ZamDecodeResult::Decoded, ""},
      {"line form", "! XPM2\n\"1 1 1 1\" \"x c #fff\" \"x\"", ZamDecodeResult::Decoded, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZamImage image;
    ZamImageReport report;
    EXPECT_EQ(ZamDecodeXpm(c.file, image, report), c.result);
    EXPECT_EQ(report.firstError(), c.error);
  }
}
