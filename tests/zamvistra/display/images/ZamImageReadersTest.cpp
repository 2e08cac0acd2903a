/*
 * Takes image files from a stream through the public readers to finished bitmaps on a display,
 * then looks at depth, pixel bytes, colours, transparency and mask. Files that are refused must
 * give a null bitmap and exactly the expected messages, which an ErrorRecorder collects. The last
 * test closes the circle by writing bitmaps as PBM or PPM and reading them back. Bitmaps belong to
 * the caller and are held in OwnedBitmap; since they are declared after the display, they are
 * destroyed before it.
 */
#include "zamvistra/display/images/ZamImageReaders.h"

#include "zamvistra/display/EightBitScreen.h"
#include "zamvistra/display/ErrorRecorder.h"
#include "zamvistra/display/ImageFilesFixture.h"
#include "zamvistra/display/SystemDirectory.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/ZamDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

using OwnedBitmap = std::unique_ptr<ZamBitmap>;

// Binary mode keeps line-end translation away from the image bytes. Callers store the result in a
// variable because the readers take a non-const reference, which cannot bind to a temporary.
std::istringstream streamOf(const std::string& bytes) {
  return std::istringstream(bytes, std::ios::in | std::ios::binary);
}

std::vector<std::uint8_t> pixelBytesOf(ZamBitmap* bitmap) {
  return bitmap->getImageData(ZamRect{0, 0, bitmap->width(), bitmap->height()});
}

// The four pixels are red, blue, blue, red. Blue is index 1, the one made transparent when asked
// for; otherwise no control extension is written and the index is -1.
std::string redBlueGif(bool transparentBlue) {
  imagefiles::GifLayout layout;
  layout.globalTable = {255, 0, 0, 0, 0, 255};
  layout.pixels = {0, 1, 1, 0};
  layout.controlExtension = transparentBlue;
  layout.transparentIndex = transparentBlue ? 1 : -1;
  return imagefiles::makeGif(layout);
}

}  // namespace

TEST(ZamImageReadersTest, GifGivesATrueColourBitmapWithItsTransparentPixel) {
  SystemDirectory system;
  ZamDisplay display("ImageReadersTest");
  std::istringstream in = streamOf(redBlueGif(true));
  OwnedBitmap bitmap(ZamReadGifBitmap(&display, in));
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->depth(), display.getDepth());
  const std::vector<std::uint8_t> expected = {0, 255, 0, 0, 0, 0, 0, 255, 0, 0, 0, 255, 0, 255, 0, 0};
  EXPECT_EQ(pixelBytesOf(bitmap.get()), expected);
  // On a deep screen the transparent pixel is the colour value itself, here blue, and not the
  // GIF's index 1.
  EXPECT_EQ(bitmap->getTransparentPixel(), 0x0000FF);
  EXPECT_TRUE(bitmap->colors().empty());
}

TEST(ZamImageReadersTest, OnAPaletteScreenTheBitmapKeepsItsColours) {
  SystemDirectory system;
  EightBitScreen screen;
  ZamDisplay display("ImageReadersTest");
  std::istringstream in = streamOf(redBlueGif(false));
  OwnedBitmap bitmap(ZamReadGifBitmap(&display, in));
  ASSERT_TRUE(bitmap);
  ASSERT_EQ(bitmap->colors().size(), 2u);
  ZamColor* red = bitmap->colors()[0];
  EXPECT_EQ(red->red(), 65535);
  // The bitmap must hold a lock on its colours, because its bytes are their pixel values and mean
  // nothing once a colour is released.
  EXPECT_GE(red->getLockCount(), 1);
  std::vector<std::uint8_t> pixels = pixelBytesOf(bitmap.get());
  // Only the low byte of the colour's pixel value fits into an 8-bit bitmap.
  EXPECT_EQ(pixels[0], red->getPixel() & 0xFF);
  EXPECT_EQ(pixels[1], bitmap->colors()[1]->getPixel() & 0xFF);
  EXPECT_EQ(bitmap->getTransparentPixel(), ZamBitmap::kNoTransparency);
}

TEST(ZamImageReadersTest, OneBitBmpGivesAMonochromeBitmap) {
  SystemDirectory system;
  ZamDisplay display("ImageReadersTest");
  imagefiles::BmpLayout layout;
  layout.width = 9;
  layout.height = 1;
  layout.bits = 1;
  layout.table = {0x000000, 0xFFFFFF};
  layout.pixels = {0, 1, 1, 1, 1, 1, 1, 1, 0};
  std::istringstream in = streamOf(imagefiles::makeBmp(layout));
  OwnedBitmap bitmap(ZamReadBMPBitmap(&display, in));
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->depth(), 1);
  // Black, index 0 in this table, becomes a set bit. Only pixels 0 and 8 are black, so each of the
  // two bytes has just its top bit set.
  EXPECT_EQ(pixelBytesOf(bitmap.get()), (std::vector<std::uint8_t>{0x80, 0x80}));
}

TEST(ZamImageReadersTest, RefusedFilesReportTheirErrors) {
  SystemDirectory system;
  ZamDisplay display("ImageReadersTest");
  imagefiles::BmpLayout rle;
  rle.table = {0, 0xFFFFFF};
  rle.pixels = {0, 1, 1, 0};
  rle.compression = 1;
  struct Case {
    const char* name;
    // A plain function pointer, which the lambdas below can convert to because they capture
    // nothing. They also level the signatures: the GIF and BMP calls drop the name.
    ZamBitmap* (*read)(ZamDisplay*, std::istream&, const std::string&);
    std::string bytes;
    std::vector<std::string> lines;
  };
  // Three sorts of refusal appear here: no message at all for the cut GIF and for "XX", a fixed
  // text for the run-length BMP and P7, and a text naming the file "pic" for the others.
  const Case cases[] = {
      {"GIF is quiet",
       [](ZamDisplay* d, std::istream& in, const std::string&) { return ZamReadGifBitmap(d, in); },
       "GIF89a",
       {}},
      {"BMP run-length",
       [](ZamDisplay* d, std::istream& in, const std::string&) { return ZamReadBMPBitmap(d, in); },
       imagefiles::makeBmp(rle),
       {"E:ZamDIBReader::ZamDIBReader: Format not implemented."}},
      {"BMP not BM",
       [](ZamDisplay* d, std::istream& in, const std::string&) { return ZamReadBMPBitmap(d, in); },
       "XX",
       {}},
      {"PBM",
       [](ZamDisplay* d, std::istream& in, const std::string& n) { return ZamReadPBMBitmap(d, in, n.c_str()); },
       "P7",
       {"E:ZamReadPBMBitmap: unknown bitmap format"}},
      {"XBM",
       [](ZamDisplay* d, std::istream& in, const std::string& n) { return ZamReadXBMBitmap(d, in, n.c_str()); },
       "#define a_width 8\n#define a_height 2\nstatic char a_bits[] = {1};",
       {"E:Bad format in bitmap file pic"}},
      {"XPM",
       [](ZamDisplay* d, std::istream& in, const std::string& n) { return ZamReadXPMBitmap(d, in, n.c_str()); },
       "hello",
       {"E:pic is not an XPM file"}},
      {"text",
       [](ZamDisplay* d, std::istream& in, const std::string& n) { return ZamReadTextBitmap(d, in, n.c_str()); },
       "hello",
       {"E:Unknown type of bitmap file pic"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new recorder for each case keeps messages of earlier cases out of the comparison.
    ErrorRecorder recorder;
    std::istringstream in = streamOf(c.bytes);
    OwnedBitmap bitmap(c.read(&display, in, "pic"));
    EXPECT_FALSE(bitmap);
    EXPECT_EQ(recorder.lines, c.lines);
  }
}

TEST(ZamImageReadersTest, PixmapTransparencyBecomesTheMask) {
  SystemDirectory system;
  ZamDisplay display("ImageReadersTest");
  // The second colour's key is a space, so the middle of ". ." is a transparent pixel and not a
  // separator. The mask is therefore 1 0 1, which is 0xA0.
  std::istringstream in = streamOf("/* XPM */ \"3 1 2 1\" \". c red\" \"  c None\" \". .\"");
  OwnedBitmap bitmap(ZamReadXPMBitmap(&display, in));
  ASSERT_TRUE(bitmap);
  ZamBitmap* mask = bitmap->getMask();
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->depth(), 1);
  // Transparent pixels are white (clear bits) in the mask.
  EXPECT_EQ(pixelBytesOf(mask), (std::vector<std::uint8_t>{0xA0}));
  // Only the first pixel is compared, so the colour stored beneath the transparent one stays open.
  const std::vector<std::uint8_t> expected = {0, 255, 0, 0};
  std::vector<std::uint8_t> pixels = pixelBytesOf(bitmap.get());
  EXPECT_EQ(std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + 4), expected);
}

TEST(ZamImageReadersTest, WrittenPbmAndPpmReadBackTheSame) {
  SystemDirectory system;
  ZamDisplay display("ImageReadersTest");
  std::istringstream gif = streamOf(redBlueGif(false));
  OwnedBitmap colour(ZamReadGifBitmap(&display, gif));
  // The nine pixels 1 0 1 0 0 1 0 1 1: the last one spills into a second byte, so the written row
  // has padding bits.
  const std::uint8_t bits[] = {0xA5, 0x80};
  OwnedBitmap mono(new ZamBitmap(&display, 9, 1, 1));
  mono->drawDIB(ZamRect{0, 0, 9, 1}, bits, 2);
  for (ZamBitmap* bitmap : {colour.get(), mono.get()}) {
    SCOPED_TRACE(bitmap->depth());
    std::ostringstream out(std::ios::out | std::ios::binary);
    ASSERT_EQ(ZamWritePBMBitmap(bitmap, out), 1);
    // The bitmap's depth picks the format: P4 for one bit, P6 for the colour bitmap.
    EXPECT_EQ(out.str().substr(0, 2), bitmap->depth() == 1 ? "P4" : "P6");
    std::istringstream in = streamOf(out.str());
    OwnedBitmap back(ZamReadPBMBitmap(&display, in));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->depth(), bitmap->depth());
    EXPECT_EQ(pixelBytesOf(back.get()), pixelBytesOf(bitmap));
  }
  std::ostringstream failed;
  // The stream is already bad before the write, so the writer has to notice the failure and return
  // 0.
  failed.setstate(std::ios::badbit);
  EXPECT_EQ(ZamWritePBMBitmap(mono.get(), failed), 0);
}
