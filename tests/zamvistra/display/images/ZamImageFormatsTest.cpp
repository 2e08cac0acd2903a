/*
 * Runs small in-memory images through the GIF reader, the BMP reader and the dispatcher that picks
 * a built-in reader from the first bytes. One test pins the error or image kind for each sort of
 * beginning, one expects whole fixtures to decode without messages, and the last feeds cut and
 * damaged copies of those fixtures to the readers. allFormats() supplies the fixtures for the last
 * two.
 */
#include "zamvistra/display/internal/ZamImageFormats.h"

#include "zamvistra/display/images/ZamBitmapStreamForm.h"
#include "zamvistra/display/images/ZamDIBReader.h"
#include "zamvistra/display/images/ZamGifFile.h"
#include "zamvistra/display/images/ZamImage.h"
#include "zamvistra/display/internal/ZamPbmWriter.h"

#include "zamvistra/display/ImageFilesFixture.h"

#include <gtest/gtest.h>

namespace {

// Bits count from the lowest upwards, so 0x05 sets pixels 0 and 2 of the single row of three.
const char kXbm[] = "#define x_width 3\n#define x_height 1\nstatic char x_bits[] = {0x05};\n";
const char kXpm[] = "/* XPM */\n\"2 1 2 1\",\n\". c #FFFFFF\",\n\"o c None\",\n\".o\"\n";

// Pixel value 1 suits both callers: it is the second of the two colours for Indexed and a set bit
// for Mono.
std::string streamForm(ZamImage::Kind kind) {
  ZamImage image;
  image.allocate(kind, 5, 3);
  image.colors = {{1, 2, 3}, {4, 5, 6}};
  image.setPixel(1, 1, 1);
  std::string out;
  ZamEncodeBitmapStream(image, out);
  return out;
}

// One small file of every format the readers take.
std::vector<std::pair<std::string, std::string>> allFormats() {
  imagefiles::GifLayout gif;
  gif.width = 5;
  gif.height = 9;
  gif.interlaced = true;
  gif.controlExtension = true;
  gif.transparentIndex = 1;
  gif.globalTable = {0, 0, 0, 255, 255, 255};
  // 5 x 9 = 45 pixels. Nine interlaced rows reach all four GIF passes: rows 0 and 8, then 4, then
  // 2 and 6, then 1, 3, 5 and 7.
  for (int i = 0; i < 45; ++i) gif.pixels.push_back(static_cast<std::uint8_t>(i % 7 == 0));
  imagefiles::BmpLayout bmp4;
  bmp4.width = 3;
  bmp4.height = 2;
  bmp4.bits = 4;
  bmp4.table = {0x000000, 0xFFFFFF, 0x808080};
  bmp4.colorsUsed = 3;
  bmp4.pixels = {0, 1, 2, 2, 1, 0};
  imagefiles::BmpLayout bmp24 = bmp4;
  bmp24.bits = 24;
  bmp24.table.clear();
  ZamImage rgb;
  rgb.allocate(ZamImage::Kind::Rgb, 2, 2);
  std::string ppm;
  ZamEncodePbm(rgb, ppm);
  // The names matter: EveryFixtureDecodesWhole sends "gif" to the GIF reader, names starting with
  // 'b' to the BMP reader and the rest to the dispatcher.
  return {{"gif", imagefiles::makeGif(gif)},
          {"bmp 4 bits", imagefiles::makeBmp(bmp4)},
          {"bmp 24 bits", imagefiles::makeBmp(bmp24)},
          {"P0", streamForm(ZamImage::Kind::Indexed)},
          {"P4", streamForm(ZamImage::Kind::Mono)},
          {"P1", "P1\n# c\n3 2\n1 0 1 0 1 0\n"},
          {"P3", "P3 2 1 15 1 2 3 4 5 6"},
          {"P6", ppm},
          {"xbm", kXbm},
          {"xpm", kXpm}};
}

}  // namespace

TEST(ZamImageFormatsTest, TheFirstBytesChooseTheFormat) {
  struct Case {
    const char* name;
    std::string file;
    bool decoded;
    const char* error;
    ZamImage::Kind kind;
  };
  // A known magic is not enough: P4 with width 0 fails with its own error, and P7 gets the PBM
  // reader's text rather than the general bad-type key. In refused cases the kind is a filler.
  const Case cases[] = {
      {"stream form P0", streamForm(ZamImage::Kind::Indexed), true, "", ZamImage::Kind::Indexed},
      {"stream form P4", streamForm(ZamImage::Kind::Mono), true, "", ZamImage::Kind::Mono},
      {"P4 of width 0", "P4\n0 3\n", false, "&ZamDRBUnknownFmtError", ZamImage::Kind::Mono},
      {"stream form with another magic", "P\x01\n2 2\n", false, "&ZamBRUnknownFmtError", ZamImage::Kind::Mono},
      {"ASCII bitmap", "P1 2 1 1 0", true, "", ZamImage::Kind::Mono},
      {"grey", "P2 1 1 9 9", true, "", ZamImage::Kind::Rgb},
      {"P7", "P7 1 1", false, "ZamReadPBMBitmap: unknown bitmap format", ZamImage::Kind::Mono},
      {"XBM", kXbm, true, "", ZamImage::Kind::Mono},
      {"XPM", kXpm, true, "", ZamImage::Kind::Indexed},
      {"neither", "just words", false, "&ZamRMBBadTypeError", ZamImage::Kind::Mono},
      {"empty", "", false, "&ZamRMBBadTypeError", ZamImage::Kind::Mono},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZamImage image;
    ZamImageReport report;
    EXPECT_EQ(ZamDecodeBuiltInImage(c.file, image, report), c.decoded);
    EXPECT_EQ(report.firstError(), c.error);
    if (c.decoded) {
      EXPECT_EQ(image.kind(), c.kind);
    }
  }
}

TEST(ZamImageFormatsTest, EveryFixtureDecodesWhole) {
  for (const auto& format : allFormats()) {
    SCOPED_TRACE(format.first);
    ZamImage image;
    ZamImageReport report;
    bool decoded = format.first == "gif"    ? ZamGifFile(format.second).decode(image)
                   : format.first[0] == 'b' ? ZamDIBReader(format.second).decode(image)
                                            : ZamDecodeBuiltInImage(format.second, image, report);
    EXPECT_TRUE(decoded);
    EXPECT_TRUE(report.messages().empty());
  }
}

// Every prefix, and every single byte set to 0x00 or 0xFF, of every fixture
// must decode or fail cleanly with every reader; the sanitizers watch reads.
TEST(ZamImageFormatsTest, CutAndDamagedFilesNeverBreakAReader) {
  // One image object goes through all three readers, so the later ones start with whatever the
  // earlier ones left in it.
  auto tryAll = [](const std::string& bytes) {
    ZamImage image;
    ZamImageReport report;
    bool decoded = ZamDecodeBuiltInImage(bytes, image, report);
    if (decoded) {
      EXPECT_FALSE(image.empty());
    } else {
      // A refusal must leave an error behind, so that a caller never sees a silent failure here.
      EXPECT_TRUE(report.hasError());
    }
    ZamGifFile gif(bytes);
    if (!gif.decode(image)) {
      EXPECT_FALSE(gif.message().empty());
    }
    // The result is ignored, since damaged bytes may decode or not; only the reading itself is
    // exercised.
    ZamDIBReader(bytes).decode(image);
  };
  for (const auto& format : allFormats()) {
    SCOPED_TRACE(format.first);
    const std::string& file = format.second;
    for (std::size_t length = 0; length <= file.size(); ++length) tryAll(file.substr(0, length));
    for (std::size_t at = 0; at < file.size(); ++at)
      for (char value : {'\x00', '\xFF'}) {
        std::string damaged = file;
        damaged[at] = value;
        tryAll(damaged);
      }
    // Several bytes at once, from a fixed seed so that a failure repeats.
    std::uint32_t seed = 12345;
    // The unsigned product wraps at 32 bits. The comma stores the new seed first and then returns
    // it without its low 8 bits, which repeat soonest in such a generator.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
    for (int round = 0; round < 300; ++round) {
      std::string damaged = file;
      // Two draws make one change, a position and a value. Positions may coincide, so a round
      // alters at most four bytes.
      for (int change = 0; change < 4; ++change) damaged[next() % damaged.size()] = static_cast<char>(next());
      tryAll(damaged);
    }
  }
}
