/*
 * Exercises bitmaps, masks and cursors on a DrawingDisplay made afresh in each test. Pixel bytes
 * go in through drawDIB or the constructor and are checked on the image behind the bitmap;
 * getImageData brings them back. A mask is either handed to its picture by setMask, from where it
 * follows the picture's lock count, or made by setTransparency. The last tests use the display's
 * lookups by name and read the current cursor from the window system.
 */
#include "zamvistra/display/resources/ZamBitmap.h"

#include "zamvistra/display/DrawingDisplay.h"
#include "zamvistra/display/MessageBoxRecorder.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/resources/ZamCursor.h"

#include <gtest/gtest.h>

namespace {

TEST(ZamBitmapTest, MasksMustBeMonochrome) {
  DrawingDisplay d;
  MessageBoxRecorder boxes;
  ZamBitmap picture(&d.display, 4, 4, 24);
  auto* mask = new ZamBitmap(&d.display, 4, 4, 1);
  EXPECT_EQ(picture.setMask(mask), 1);
  ZamBitmap colour(&d.display, 4, 4, 8);
  EXPECT_EQ(colour.depth(), 24);  // a colour depth takes the display's
  // The refused mask gives 0, leaves the former mask in place and raises one message box.
  EXPECT_EQ(picture.setMask(&colour), 0);
  EXPECT_EQ(picture.getMask(), mask);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "ZamBitmap::setMask: mask is not monochrome");
}

TEST(ZamBitmapTest, MaskCountFollowsTheBitmap) {
  DrawingDisplay d;
  auto* picture = new ZamBitmap(&d.display, 4, 4, 24);
  picture->lock();
  picture->lock();
  auto* mask = new ZamBitmap(&d.display, 4, 4, 1);
  // The picture already has two locks, so the mask must catch up to 2 here.
  picture->setMask(mask);
  EXPECT_EQ(mask->lockCount(), 2);
  picture->unLock();
  EXPECT_EQ(mask->lockCount(), 1);
  // The count is read before the last unlock, since both pointers are dead after it.
  std::size_t before = d.display.resources()->bitmaps().size();
  picture->unLock();  // both go
  EXPECT_EQ(d.display.resources()->bitmaps().size(), before - 2);
}

TEST(ZamBitmapTest, TransparencyNeedsATransparentPixel) {
  DrawingDisplay d;
  ZamBitmap picture(&d.display, 3, 1, 24);
  picture.setTransparency();
  EXPECT_EQ(picture.getMask(), nullptr);
  // Four bytes a pixel: a leading 0, then red, green, blue. Pixels 0 and 2 equal the transparent
  // 0x010203 and become white in the mask; the middle one, 0x090909, becomes black.
  const std::uint8_t pixels[12] = {0, 1, 2, 3, 0, 9, 9, 9, 0, 1, 2, 3};
  picture.drawDIB(ZamRect{0, 0, 3, 1}, pixels, 12);
  picture.setTransparentPixel(0x010203);
  picture.setTransparency();
  ZamBitmap* mask = picture.getMask();
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->image()->getPixel(0, 0), plat::rgb(255, 255, 255));
  EXPECT_EQ(mask->image()->getPixel(1, 0), plat::rgb(0, 0, 0));
  EXPECT_EQ(mask->image()->getPixel(2, 0), plat::rgb(255, 255, 255));
}

TEST(ZamBitmapTest, ImageDataRoundTrips) {
  DrawingDisplay d;
  ZamBitmap picture(&d.display, 2, 2, 24);
  const std::uint8_t pixels[16] = {0, 10, 20, 30, 0, 40, 50, 60, 0, 70, 80, 90, 0, 1, 2, 3};
  picture.drawDIB(ZamRect{0, 0, 2, 2}, pixels, 16);
  EXPECT_EQ(picture.image()->getPixel(1, 0), plat::rgb(40, 50, 60));
  std::vector<std::uint8_t> back = picture.getImageData(ZamRect{0, 0, 2, 2});
  EXPECT_EQ(back, std::vector<std::uint8_t>(pixels, pixels + 16));
  ZamBitmap mono(&d.display, 10, 2, 1);
  const std::uint8_t rows[4] = {0x80, 0x40, 0x00, 0x40};  // first pixel in the high bit, set = black
  // Ten pixels need two bytes a row. In 0x80 0x40 the set bits are pixel 0 and pixel 8 + 1 = 9,
  // hence black at both ends.
  mono.drawDIB(ZamRect{0, 0, 10, 2}, rows, 4);
  EXPECT_EQ(mono.image()->getPixel(0, 0), 0u);
  EXPECT_EQ(mono.image()->getPixel(1, 0), plat::rgb(255, 255, 255));
  EXPECT_EQ(mono.image()->getPixel(9, 0), 0u);
  EXPECT_EQ(mono.getImageData(ZamRect{0, 0, 10, 2}), std::vector<std::uint8_t>(rows, rows + 4));
  // A short buffer is read no further than it goes.
  mono.drawDIB(ZamRect{0, 0, 10, 2}, rows, 2);
}

TEST(ZamBitmapTest, MonochromeDataKeepsTheCallersBytes) {
  DrawingDisplay d;
  const std::uint8_t bits[2] = {0x05, 0x00};
  // Unlike drawDIB, the constructor takes the first pixel from the low bit and a set bit as white:
  // 0x05 gives white, black, white. Any reordering must work on a copy, as the caller's array is
  // const.
  ZamBitmap mono(&d.display, 3, 2, 1, bits);
  EXPECT_EQ(mono.depth(), 1);
  EXPECT_EQ(mono.image()->getPixel(0, 0), plat::rgb(255, 255, 255));
  EXPECT_EQ(mono.image()->getPixel(1, 0), 0u);
  EXPECT_EQ(mono.image()->getPixel(2, 0), plat::rgb(255, 255, 255));
  EXPECT_EQ(bits[0], 0x05);
}

TEST(ZamBitmapTest, NamedAndBufferBitmaps) {
  DrawingDisplay d;
  ZamBitmap* fallback = d.display.getBitmap("default");
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->width(), 8u);
  EXPECT_EQ(fallback->depth(), 1);
  ZamBitmap* buffer = d.display.getBufferBitmap(100, 20);
  EXPECT_GE(buffer->width(), 128u);
  // The same bitmap grows in place: 300x10 widens it, but the height of 20 from the earlier
  // request must not shrink.
  EXPECT_EQ(d.display.getBufferBitmap(300, 10), buffer);
  EXPECT_GE(buffer->width(), 320u);
  EXPECT_GE(buffer->height(), 20u);
}

TEST(ZamBitmapTest, CursorsByName) {
  DrawingDisplay d;
  ZamCursor* arrow = d.display.getCursor("arrow");
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->systemCursor(), d.display.getCursor("default")->systemCursor());
  EXPECT_EQ(d.display.getCursor("sizing")->systemCursor(), ZamCursor::kCross);
  EXPECT_EQ(d.display.getCursor("arrow"), arrow);  // loaded once, then listed
  EXPECT_EQ(d.display.getCursor("no such cursor"), nullptr);
}

}  // namespace

#include "platform/WindowSystem.h"

namespace {

TEST(ZamBitmapTest, SettingACursorMakesItCurrent) {
  DrawingDisplay d;
  d.display.setCursor(nullptr, d.display.getCursor("wait"));
  EXPECT_EQ(plat::windowSystem().cursor(), std::uintptr_t(ZamCursor::kWait));
  d.display.setCursor(nullptr, nullptr);  // the display's default cursor
  EXPECT_EQ(plat::windowSystem().cursor(), std::uintptr_t(ZamCursor::kArrow));
}

}  // namespace
