/*
 * Converts decoded images into the row bytes a screen needs and compares them byte by byte. The
 * same indexed image is given to a deep screen, which takes colour values, and to a palette
 * screen, which takes the pixel values of allocated colours; a mono image needs neither.
 */
#include "zamvistra/display/internal/ZamImagePixels.h"

#include "zamvistra/display/EightBitScreen.h"
#include "zamvistra/display/SystemDirectory.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/ZamDisplay.h"

#include <gtest/gtest.h>

namespace {

ZamImage indexedImage() {
  ZamImage image;
  image.allocate(ZamImage::Kind::Indexed, 3, 2);
  image.colors = {{255, 0, 0}, {0, 0, 255}, {1, 2, 3}};
  // The rows are 0 1 0 and 1 1 0. Index 2 stays unused on purpose, for the palette test.
  const std::uint32_t pixels[] = {0, 1, 0, 1, 1, 0};
  for (int i = 0; i < 6; ++i) image.setPixel(i % 3, i / 3, pixels[i]);
  image.transparentIndex = 1;
  return image;
}

}  // namespace

TEST(ZamImagePixelsTest, MonoImagesGivePaddedBitRows) {
  SystemDirectory system;
  ZamDisplay display("ImagePixelsTest");
  ZamImage image;
  ASSERT_TRUE(image.allocate(ZamImage::Kind::Mono, 33, 2));
  image.setPixel(0, 0, 1);
  image.setPixel(32, 0, 1);
  image.setPixel(9, 1, 1);
  ZamImagePixels pixels(&display, image);
  EXPECT_EQ(pixels.depth(), 1);
  EXPECT_EQ(pixels.rowBytes(), 8u);
  // 33 bits need 5 bytes, padded to 8. Bits run from the highest down: pixel 32 is the top bit of
  // byte 4, and pixel 9 of row 1 is 0x40 in byte 8 + 1.
  const std::vector<std::uint8_t> expected = {0x80, 0, 0, 0, 0x80, 0, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(pixels.data(), expected);
  EXPECT_TRUE(pixels.colors().empty());
  EXPECT_EQ(pixels.transparentPixel(), -1);
}

TEST(ZamImagePixelsTest, TrueColourScreensTakeFourBytesPerPixel) {
  SystemDirectory system;
  ZamDisplay display("ImagePixelsTest");
  ASSERT_GT(display.getDepth(), 8);
  ZamImagePixels pixels(&display, indexedImage());
  EXPECT_EQ(pixels.depth(), display.getDepth());
  EXPECT_EQ(pixels.rowBytes(), 12u);
  ASSERT_EQ(pixels.data().size(), 24u);
  // Each pixel is a zero byte, then red, green and blue, so index 1 becomes 0, 0, 0, 255.
  const std::vector<std::uint8_t> firstRow = {0, 255, 0, 0, 0, 0, 0, 255, 0, 255, 0, 0};
  EXPECT_EQ(std::vector<std::uint8_t>(pixels.data().begin(), pixels.data().begin() + 12), firstRow);
  EXPECT_TRUE(pixels.colors().empty());
  EXPECT_EQ(pixels.transparentPixel(), 0x0000FF);
}

TEST(ZamImagePixelsTest, PaletteScreensTakeTheMatchedColoursPixelValues) {
  SystemDirectory system;
  EightBitScreen screen;
  ZamDisplay display("ImagePixelsTest");
  ASSERT_LE(display.getDepth(), 8);
  ZamImagePixels pixels(&display, indexedImage());
  EXPECT_EQ(pixels.depth(), display.getDepth());
  EXPECT_EQ(pixels.rowBytes(), 4u);
  ASSERT_EQ(pixels.colors().size(), 2u);  // the unused third colour is never made
  const std::uint8_t red = static_cast<std::uint8_t>(pixels.colors()[0]->getPixel());
  const std::uint8_t blue = static_cast<std::uint8_t>(pixels.colors()[1]->getPixel());
  EXPECT_EQ(pixels.colors()[0]->red(), 65535);
  EXPECT_EQ(pixels.colors()[1]->blue(), 65535);
  // With equal values the comparison of the rows below could not show a swapped colour.
  EXPECT_NE(red, blue);
  // Three one-byte pixels per row are followed by one zero byte, which brings the row to 4.
  const std::vector<std::uint8_t> expected = {red, blue, red, 0, blue, blue, red, 0};
  EXPECT_EQ(pixels.data(), expected);
  EXPECT_EQ(pixels.transparentPixel(), blue);
}
