/*
 * Pins how an icon places, draws, shares and stores its bitmap. Its position is the top-left
 * corner of a box as large as the bitmap, and a transform moves that box without resizing it.
 * Bitmaps are shared and counted by locks: one test follows the count, another holds a lock across
 * a container's life. The last tests go through panel text, where good entries must come back
 * unchanged, a missing bitmap falls back with a warning and malformed entries are reported.
 */
#include "zamvistra/graphics/shapes/ZamIcon.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/PanelBoard.h"
#include "zamvistra/graphics/PanelFileHead.h"
#include "zamvistra/graphics/PanelTextFixture.h"
#include "zamvistra/graphics/internal/ZamTransparentIcon.h"

#include <memory>
#include <sstream>
#include <string>

namespace {

// A named 6 x 4 red bitmap of the display with a white pixel at (5, 3).
ZamBitmap* chip(ZamDisplay* display, ZamPalette* red, ZamPalette* white) {
  auto* bitmap = new ZamBitmap(display, 6, 4, 24);
  bitmap->setName("chip.bmp");
  bitmap->fillRectangle(red, ZamRect{0, 0, 6, 4});
  bitmap->fillRectangle(white, ZamRect{5, 3, 1, 1});
  return bitmap;
}

TEST(ZamIconTest, DrawsItsBitmapAtItsPosition) {
  GraphicsBoard b;
  ZamIcon icon(&b.display, ZamPoint{10, 20}, chip(&b.display, b.red, b.white));
  icon.draw(b.bitmap, nullptr, nullptr);
  EXPECT_EQ(b.at(10, 20), plat::rgb(255, 0, 0));
  EXPECT_EQ(b.at(14, 23), plat::rgb(255, 0, 0));
  EXPECT_FALSE(b.inked(15, 23));  // the bitmap's own white pixel
  // The white pixel does not shrink the extent, since the rest of the last row and column is red:
  // 6 x 4 from (10, 20).
  EXPECT_EQ(b.ink(), (ZamRect{10, 20, 6, 4}));
}

TEST(ZamIconTest, ZoomingMovesTheIconButKeepsItsSize) {
  GraphicsBoard b;
  ZamIcon icon(&b.display, ZamPoint{10, 20}, chip(&b.display, b.red, b.white));
  ZamTransformer twice(2, 0, 0, 2, 0, 0);
  ZamRect box;
  icon.boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{10, 20, 6, 4}));
  icon.boundingBox(box, &twice);  // the centre (13, 22) goes to (26, 44)
  // The size is not doubled, so the corner is the moved centre less half the size: 26 - 3 = 23 and
  // 44 - 2 = 42.
  EXPECT_EQ(box, (ZamRect{23, 42, 6, 4}));
  EXPECT_FALSE(icon.zoomable());
  // applyTransform stores the move in the icon, so the later draw without a transformer lands on
  // the box computed above.
  icon.applyTransform(twice);
  EXPECT_EQ(icon.position(), (ZamPoint{23, 42}));
  icon.draw(b.bitmap, nullptr, nullptr);
  EXPECT_EQ(b.ink(), (ZamRect{23, 42, 6, 4}));
}

TEST(ZamIconTest, HitTestsUseTheBoxEdgesIncluded) {
  struct Case {
    ZamPoint point;
    bool hit;
  };
  // The box runs from (10, 20) to (10 + 6, 20 + 4), and (16, 24) still hits although the last
  // pixel of the bitmap is (15, 23). One step further, x = 17 misses.
  const Case cases[] = {{{10, 20}, true}, {{13, 22}, true}, {{16, 24}, true}, {{17, 22}, false}, {{9, 20}, false}};
  GraphicsBoard b;
  ZamIcon icon(&b.display, ZamPoint{10, 20}, chip(&b.display, b.red, b.white));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(icon.contains(c.point, c.point, nullptr), c.hit);
  }
}

TEST(ZamIconTest, AnIconWithoutBitmapIsOnePointAndDrawsNothing) {
  GraphicsBoard b;
  ZamIcon icon(&b.display, ZamPoint{7, 8}, nullptr);
  ZamRect box;
  icon.boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{7, 8, 1, 1}));
  icon.draw(b.bitmap, nullptr, nullptr);
  EXPECT_EQ(b.ink(), ZamRect{});
}

TEST(ZamIconTest, CopiesShareTheBitmapAndTheAccessorSetsIt) {
  GraphicsBoard b;
  ZamBitmap* bitmap = chip(&b.display, b.red, b.white);
  ZamIcon icon(&b.display, ZamPoint{0, 0}, bitmap);
  // The icon holds one lock on its bitmap. A copy takes a second on the same bitmap and gives it
  // back when the unique_ptr destroys it at the end of the block.
  EXPECT_EQ(bitmap->lockCount(), 1);
  {
    std::unique_ptr<ZamGraphic> copy(icon.copy());
    EXPECT_EQ(static_cast<ZamIcon*>(copy.get())->getBitmap(), bitmap);
    EXPECT_EQ(bitmap->lockCount(), 2);
  }
  EXPECT_EQ(bitmap->lockCount(), 1);
  ZamBitmap* other = new ZamBitmap(&b.display, 2, 2, 24);
  other->setName("other");
  ZamValue value(ZamGetSymbol("bitmap", 1));
  value.setBitmap(other);
  EXPECT_TRUE(icon.applyValue(value));
  EXPECT_EQ(icon.getBitmap(), other);
  ZamValue read(ZamGetSymbol("bitmap", 1));
  icon.queryValue(read);
  EXPECT_EQ(read.getObject(), other);
}

TEST(ZamIconTest, PropertiesReadSetAndReadAgain) {
  GraphicsBoard b;
  ZamBitmap* bitmap = chip(&b.display, b.red, b.white);
  // Starting on the default bitmap makes the round trip a real change, and the name chip.bmp must
  // lead back to the very object chip() made.
  ZamIcon icon(&b.display, ZamPoint{3, 4}, b.display.getBitmap("default"));
  expectAccessorsInOrder(icon, {"bitmap"});
  expectPropertiesRoundTrip(icon, &b.display, {{"bitmap", "chip.bmp"}});
  EXPECT_EQ(icon.getBitmap(), bitmap);
  // A value that holds no bitmap is refused and keeps the one shown.
  ZamValue none(ZamGetSymbol("bitmap", 1));
  none.setBitmap(nullptr);
  EXPECT_FALSE(icon.changeValue(none));
  EXPECT_EQ(icon.getBitmap(), bitmap);
  expectUnknownNameRefused(icon);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(icon, "bitmap", point);
  // The graphic's properties still answer below the icon's.
  EXPECT_EQ(queriedText(icon, "x"), "3");
}

TEST(ZamIconTest, ATransparentIconLetsTheBackgroundShowThrough) {
  GraphicsBoard b;
  ZamBitmap* bitmap = chip(&b.display, b.red, b.white);
  bitmap->setTransparentPixel(0xFF0000);  // red is transparent
  ZamTransparentIcon icon(&b.display, ZamPoint{30, 30}, bitmap);
  ASSERT_NE(bitmap->getMask(), nullptr);
  b.bitmap->fillRectangle(b.red, ZamRect{0, 0, GraphicsBoard::kWidth, GraphicsBoard::kHeight});
  icon.draw(b.bitmap, nullptr, nullptr);
  EXPECT_EQ(b.at(30, 30), plat::rgb(255, 0, 0));
  // The bitmap's white pixel at (5, 3) lands on (30 + 5, 30 + 3) and must cover the red
  // underneath.
  EXPECT_EQ(b.at(35, 33), plat::rgb(255, 255, 255));
  // A one-bit bitmap gets no mask.
  auto* mono = new ZamBitmap(&b.display, 8, 8, 1);
  ZamTransparentIcon plain(&b.display, ZamPoint{0, 0}, mono);
  EXPECT_EQ(mono->getMask(), nullptr);
}

TEST(ZamIconTest, IconsAreReadAndWrittenBackByteForByte) {
  PanelBoard b;
  ZamBitmap* bitmap = chip(b.display.get(), b.red, b.red);
  // The test takes its own lock so that the bitmap outlives the icons read from the text. The
  // container is reset first and this lock is given back last.
  bitmap->lock();
  const std::string text = std::string(kOnePalettePanelHead) +
                           "ZamObjects 3\n"
                           "{ 0 0 ZamIcon 434 468 \"chip.bmp\" } 0\n"
                           "{ 1 0 ZamIcon 4 5 \"\" } 0\n"
                           "{ 2 0 ZamTransparentIcon 10 20 \"chip.bmp\" \"\" } 0\n"
                           "EOF\n";
  {
    std::istringstream in(text);
    ASSERT_TRUE(b.container->read(in));
    EXPECT_TRUE(b.errors.lines.empty());
    auto* icon = dynamic_cast<ZamIcon*>(b.container->getObjects()[0]);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getBitmap(), bitmap);
    std::ostringstream out;
    // The date is passed in rather than taken from the clock, so the written head can match the
    // input.
    b.container->write(out, "Wed Mar 04 09:19:17 1998");
    EXPECT_EQ(out.str(), text);
  }
  b.container.reset();
  bitmap->unLock();
}

TEST(ZamIconTest, AMissingBitmapFileGivesTheDefaultBitmapAndOneWarning) {
  PanelBoard b;
  std::istringstream in(std::string(kOnePalettePanelHead) + "ZamObjects 1\n{ 0 0 ZamIcon 1 2 nosuch.gif } 0\nEOF\n");
  // The read still succeeds: a bitmap that cannot be found costs a warning, not the entry.
  ASSERT_TRUE(b.container->read(in));
  EXPECT_EQ(b.errors.lines,
            std::vector<std::string>{"W:ZamIcon: Bitmap nosuch.gif not found, the default bitmap is shown"});
  auto* icon = dynamic_cast<ZamIcon*>(b.container->getObjects().at(0));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->getBitmap(), b.display->getBitmap("default"));
}

TEST(ZamIconTest, MalformedIconEntriesAreReported) {
  // In turn: no bitmap name, a missing coordinate, a letter for a number, an unclosed quote, and a
  // coordinate beyond the 32-bit limit of 2147483647. The loop asks for some report, whatever its
  // wording.
  const char* const cases[] = {
      "{ 0 0 ZamIcon 1 2 } 0\n",
      "{ 0 0 ZamIcon 1 } 0\n",
      "{ 0 0 ZamIcon 1 x \"a\" } 0\n",
      "{ 0 0 ZamIcon 1 2 \"abc } 0\n",
      "{ 0 0 ZamTransparentIcon 1 99999999999 \"a\" } 0\n",
  };
  for (const char* entry : cases) {
    SCOPED_TRACE(entry);
    EXPECT_NE(firstRefusedEntryReport(kOnePalettePanelHead, entry), "");
  }
}

}  // namespace
