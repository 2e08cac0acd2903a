/*
 * Drives plat::DrawingContext against small in-memory images and reads the pixels back, so the
 * expected results are exact coordinates, colours and counts. Many tests start from Canvas, which
 * pairs a white image with a context holding a red pen and a blue brush; red then means outline
 * and blue means fill. Tests of clips, window origins and kept changes build their own image and
 * context, because there the position in the window differs from the position in the store. A
 * context keeps its pen, brush, clip and origin between calls, so the order of the set calls
 * before a drawing call decides what it paints.
 */
#include "platform/DrawingContext.h"

#include "Windows1252Cases.h"
#include "platform/BoxRegion.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The four colours differ from one another, so a pixel tells which tool painted it, and white
// stays the mark of a pixel left alone.
constexpr plat::ColorRef kWhitePixel = plat::rgb(255, 255, 255);
constexpr plat::ColorRef kBlackPixel = plat::rgb(0, 0, 0);
constexpr plat::ColorRef kRedPixel = plat::rgb(255, 0, 0);
constexpr plat::ColorRef kBluePixel = plat::rgb(0, 0, 255);

// The image is declared before the context because the context is built from its address; members
// are initialised in the order of declaration. At 40 by 30 it holds 1200 pixels.
struct Canvas {
  plat::Image image{40, 30};
  plat::DrawingContext dc{&image};
  Canvas() {
    image.fill(kWhitePixel);
    dc.setPen(plat::Pen{plat::kPenSolid, 1, kRedPixel, {}});
    dc.setBrush(plat::Brush::solid(kBluePixel));
  }
  // Scans the whole image, adding 1 for each match since a true comparison counts as 1. Comparing
  // a total catches stray pixels that checks of single positions would miss.
  int count(plat::ColorRef color) const {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.getPixel(x, y) == color;
    return n;
  }
};

// A line is half open: its start is drawn and its end is not. From (2, 5) to (12, 5) it sets x = 2
// to 11, 10 pixels; backwards from (12, 5) to (2, 5) it sets 12 down to 3, again 10. The diagonal
// from (1, 1) to (6, 6) sets 5 pixels, one for each column.
TEST(DrawingContextTest, LinesLeaveOutTheirLastPixel) {
  struct Case {
    plat::Point from, to;
    plat::Point lastDrawn, notDrawn;
    int pixels;
  };
  const Case cases[] = {
      {{2, 5}, {12, 5}, {11, 5}, {12, 5}, 10},
      {{12, 5}, {2, 5}, {3, 5}, {2, 5}, 10},
      {{4, 1}, {4, 9}, {4, 8}, {4, 9}, 8},
      {{1, 1}, {6, 6}, {5, 5}, {6, 6}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixels);
    Canvas canvas;
    canvas.dc.moveTo(c.from.x, c.from.y);
    canvas.dc.lineTo(c.to.x, c.to.y);
    EXPECT_EQ(canvas.image.getPixel(c.from.x, c.from.y), kRedPixel);
    EXPECT_EQ(canvas.image.getPixel(c.lastDrawn.x, c.lastDrawn.y), kRedPixel);
    EXPECT_EQ(canvas.image.getPixel(c.notDrawn.x, c.notDrawn.y), kWhitePixel);
    EXPECT_EQ(canvas.count(kRedPixel), c.pixels);
    // The current position moves to the requested end, not to the last pixel drawn, so a following
    // lineTo would start on the pixel this one left out and a chain of lines has no gaps.
    EXPECT_EQ(canvas.dc.currentPosition().x, c.to.x);
  }
}

// The right and bottom edges are exclusive, so (5, 5)-(15, 12) covers x = 5 to 14 and y = 5 to 11,
// a box of 10 by 7.
TEST(DrawingContextTest, RectangleOutlineAndFillEdges) {
  Canvas canvas;
  canvas.dc.rectangle(5, 5, 15, 12);
  EXPECT_EQ(canvas.image.getPixel(5, 5), kRedPixel);
  EXPECT_EQ(canvas.image.getPixel(14, 11), kRedPixel);
  EXPECT_EQ(canvas.image.getPixel(15, 11), kWhitePixel);
  EXPECT_EQ(canvas.image.getPixel(14, 12), kWhitePixel);
  EXPECT_EQ(canvas.image.getPixel(6, 6), kBluePixel);
  EXPECT_EQ(canvas.image.getPixel(13, 10), kBluePixel);
  // The two horizontal sides take 10 pixels each, corners included, which leaves 5 rows for each
  // vertical side: 30 red in all. The fill inside is 8 by 5, or 40 blue.
  EXPECT_EQ(canvas.count(kRedPixel), 2 * 10 + 2 * 5);
  EXPECT_EQ(canvas.count(kBluePixel), 8 * 5);
}

// A wide pen is centred on the outline (left..right-1): the middle row and column of the
// box (10, 5)-(30, 25), from 6 to 33, with the fill inside reaching the pen without a gap.
TEST(DrawingContextTest, WidePenRectangleOutlines) {
  struct Case {
    int width;
    const char* row;     // x = 6..33 at y = 15
    const char* column;  // y = 1..28 at x = 20
  };
  // The outline runs through x = 10 and x = 29. Width 2 cannot be centred, so its extra pixel goes
  // to the left or the top: red at 9 and 10, then at 28 and 29. Width 3 takes one pixel on both
  // sides: 9 to 11 and 28 to 30, leaving 16 blue between them.
  const Case cases[] = {
      {1, "....RBBBBBBBBBBBBBBBBBBR....", "....RBBBBBBBBBBBBBBBBBBR...."},
      {2, "...RRBBBBBBBBBBBBBBBBBRR....", "...RRBBBBBBBBBBBBBBBBBRR...."},
      {3, "...RRRBBBBBBBBBBBBBBBBRRR...", "...RRRBBBBBBBBBBBBBBBBRRR..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Canvas canvas;
    canvas.dc.setPen(plat::Pen{plat::kPenSolid | plat::kPenGeometric, c.width, kRedPixel, {}});
    canvas.dc.rectangle(10, 5, 30, 25);
    // Turns a pixel into a letter so that a failure prints the whole profile. A colour that is
    // neither red nor blue shows as a dot, just like the white ground.
    auto letter = [&](int x, int y) {
      const plat::ColorRef pixel = canvas.image.getPixel(x, y);
      return pixel == kRedPixel ? 'R' : pixel == kBluePixel ? 'B' : '.';
    };
    std::string row, column;
    // Both scans start 4 pixels before the outline (6 = 10 - 4 and 1 = 5 - 4) and the box is 20 by
    // 20, which is why the expected row and column read alike.
    for (int i = 0; i < 28; ++i) {
      row += letter(6 + i, 15);
      column += letter(20, 1 + i);
    }
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(column, c.column);
  }
}

// With no outline the fill does not grow over the place where the pen would have run: (0, 0)-(11,
// 11) fills x and y from 0 to 9, 100 pixels. Other tests here that fill with the null pen pass a
// right and bottom one larger for this reason.
TEST(DrawingContextTest, RectangleWithoutPenFillsOneLess) {
  Canvas canvas;
  canvas.dc.setPen(plat::Pen{plat::kPenNull, 0, 0, {}});
  canvas.dc.rectangle(0, 0, 11, 11);
  EXPECT_EQ(canvas.count(kBluePixel), 100);
  EXPECT_EQ(canvas.image.getPixel(9, 9), kBluePixel);
  EXPECT_EQ(canvas.image.getPixel(10, 9), kWhitePixel);
}

// The box (10, 4)-(30, 24) spans x = 10 to 29 and y = 4 to 23. The curve touches the first and
// last column and row at their middles, while the corner (10, 4) lies outside it and stays white.
TEST(DrawingContextTest, EllipseBoxExcludesRightAndBottom) {
  Canvas canvas;
  canvas.dc.ellipse(10, 4, 30, 24);
  EXPECT_EQ(canvas.image.getPixel(10, 14), kRedPixel);
  EXPECT_EQ(canvas.image.getPixel(29, 14), kRedPixel);
  EXPECT_EQ(canvas.image.getPixel(30, 14), kWhitePixel);
  EXPECT_EQ(canvas.image.getPixel(20, 4), kRedPixel);
  EXPECT_EQ(canvas.image.getPixel(20, 23), kRedPixel);
  EXPECT_EQ(canvas.image.getPixel(20, 24), kWhitePixel);
  EXPECT_EQ(canvas.image.getPixel(20, 14), kBluePixel);
  EXPECT_EQ(canvas.image.getPixel(10, 4), kWhitePixel);
}

// The last four numbers are two points that only give directions from the centre (15, 15). The
// pixels tested mirror one another about the centre, one in each quarter, so an arc running the
// other way would colour the three that must stay white.
TEST(DrawingContextTest, ArcRunsCounterClockwise) {
  Canvas canvas;
  // From the 3 o'clock radial to the 12 o'clock one: the upper right quarter.
  canvas.dc.arc(0, 0, 30, 30, 30, 15, 15, 0);
  EXPECT_EQ(canvas.image.getPixel(25, 4), kRedPixel);
  EXPECT_EQ(canvas.image.getPixel(4, 25), kWhitePixel);
  EXPECT_EQ(canvas.image.getPixel(4, 4), kWhitePixel);
  EXPECT_EQ(canvas.image.getPixel(25, 25), kWhitePixel);
}

// The two radial points are on the left and at the bottom, and the sector follows the same
// counterclockwise turn as the arc. A clockwise sector would cover the upper right and lower right
// points instead.
TEST(DrawingContextTest, PieFillsItsSector) {
  Canvas canvas;
  canvas.dc.pie(0, 0, 30, 30, 0, 15, 15, 30);  // 9 o'clock to 6 o'clock: lower left
  EXPECT_EQ(canvas.image.getPixel(9, 20), kBluePixel);
  EXPECT_EQ(canvas.image.getPixel(20, 9), kWhitePixel);
  EXPECT_EQ(canvas.image.getPixel(20, 20), kWhitePixel);
}

TEST(DrawingContextTest, XorTwiceRestoresTheImage) {
  Canvas canvas;
  canvas.dc.rectangle(2, 2, 20, 20);
  // A copy taken after the first rectangle, so the restored image has to bring back red, blue and
  // white pixels and not just an empty ground.
  plat::Image before = canvas.image;
  canvas.dc.setRasterOp(plat::kR2XorPen);
  canvas.dc.setPen(plat::Pen{plat::kPenSolid, 1, plat::rgb(0, 255, 0), {}});
  canvas.dc.setBrush(plat::Brush::solid(plat::rgb(10, 20, 30)));
  // Combining the same value twice by exclusive or cancels it, also where the line and the ellipse
  // cross, provided both passes set exactly the same pixels the same number of times.
  for (int pass = 0; pass < 2; ++pass) {
    canvas.dc.moveTo(0, 0);
    canvas.dc.lineTo(39, 29);
    canvas.dc.ellipse(5, 5, 35, 25);
    // Without this check the test would also pass if nothing were drawn. The point (20, 15) is the
    // middle of the ellipse and lies just right of the first rectangle.
    if (pass == 0) {
      EXPECT_NE(canvas.image.getPixel(20, 15), before.getPixel(20, 15));
    }
  }
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(canvas.image.getPixel(x, y), before.getPixel(x, y)) << x << "," << y;
}

// The operation works on each colour channel bit by bit. For red, the destination 0x0F and the pen
// 0x55 give 0x5F merged, 0x05 masked and 0x5A by exclusive or; kR2Not ignores the pen and turns
// 0x0F into 0xF0. The six results all differ, so one operation cannot pass for another.
TEST(DrawingContextTest, RasterOperationsCombineBitwise) {
  struct Case {
    int rop;
    plat::ColorRef expected;
  };
  const plat::ColorRef dest = plat::rgb(0x0F, 0xF0, 0x33), pen = plat::rgb(0x55, 0x55, 0xFF);
  const Case cases[] = {
      {plat::kR2CopyPen, pen},
      {plat::kR2MergePen, plat::rgb(0x5F, 0xF5, 0xFF)},
      {plat::kR2MaskPen, plat::rgb(0x05, 0x50, 0x33)},
      {plat::kR2XorPen, plat::rgb(0x5A, 0xA5, 0xCC)},
      {plat::kR2Not, plat::rgb(0xF0, 0x0F, 0xCC)},
      {plat::kR2NotCopyPen, plat::rgb(0xAA, 0xAA, 0x00)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rop);
    plat::Image image(4, 4);
    image.fill(dest);
    plat::DrawingContext dc(&image);
    dc.setPen(plat::Pen{plat::kPenSolid, 1, pen, {}});
    dc.setRasterOp(c.rop);
    dc.moveTo(0, 1);
    // The line sets x = 0 to 2 in row 1, so (1, 1) lies well inside it and (1, 2) just below shows
    // that the destination is otherwise left alone.
    dc.lineTo(3, 1);
    EXPECT_EQ(image.getPixel(1, 1), c.expected);
    EXPECT_EQ(image.getPixel(1, 2), dest);
  }
}

// Clip boxes also leave out their right and bottom edges. The rectangle would fill the whole
// image, being one larger each way for the null pen, so what is blue is the clip itself: 100
// pixels from the first box and 5 by 30 from the second.
TEST(DrawingContextTest, ClipRectanglesLimitDrawing) {
  Canvas canvas;
  canvas.dc.setClip({plat::Box{0, 0, 10, 10}, plat::Box{20, 0, 25, 30}});
  canvas.dc.setPen(plat::Pen{plat::kPenNull, 0, 0, {}});
  canvas.dc.rectangle(0, 0, 41, 31);
  EXPECT_EQ(canvas.image.getPixel(9, 9), kBluePixel);
  EXPECT_EQ(canvas.image.getPixel(10, 9), kWhitePixel);
  EXPECT_EQ(canvas.image.getPixel(20, 29), kBluePixel);
  EXPECT_EQ(canvas.image.getPixel(25, 5), kWhitePixel);
  EXPECT_EQ(canvas.count(kBluePixel), 100 + 5 * 30);
  canvas.dc.removeClip();
  // The point (30, 5) lies in neither box, so it counts as inside only once the clip is gone.
  EXPECT_TRUE(canvas.dc.clipContains(30, 5));
}

// A fill goes through the clips row by row: overlapping, touching, nested and empty boxes,
// with a system clip and an origin, paint exactly the pixels the clips let through.
TEST(DrawingContextTest, FillsPaintExactlyThePixelsBothClipsLetThrough) {
  plat::Image store(40, 30);
  store.fill(kWhitePixel);
  plat::DrawingContext dc(&store);
  // With this origin, window position (-3, -2) is store pixel (0, 0). Both clips below and the
  // rectangle are given in window coordinates, which is why some of them start below zero.
  dc.setOrigin(plat::Point{3, 2});
  dc.setSystemClip({plat::Box{-3, -2, 20, 12}, plat::Box{10, 12, 36, 27}, plat::Box{30, 0, 30, 5}});
  dc.setClip({plat::Box{0, 0, 6, 20}, plat::Box{4, 3, 15, 8}, plat::Box{15, 3, 18, 8}, plat::Box{16, 5, 17, 6},
              plat::Box{12, 10, 40, 14}, plat::Box{25, 0, 33, 40}});
  dc.setPen(plat::Pen{plat::kPenNull, 0, 0, {}});
  dc.setBrush(plat::Brush::solid(kBluePixel));
  // Larger than the store on every side, so that only the clips and the image bounds limit the
  // fill.
  dc.rectangle(-5, -5, 50, 40);
  int painted = 0;
  for (int y = 0; y < store.height(); ++y) {
    for (int x = 0; x < store.width(); ++x) {
      // The loop walks store pixels but clipContains expects window coordinates, so the origin (3,
      // 2) is taken off first.
      bool inside = dc.clipContains(x - 3, y - 2);
      EXPECT_EQ(store.getPixel(x, y) == kBluePixel, inside) << "pixel " << x << "," << y;
      painted += inside;
    }
  }
  // An independent count, so that clipContains and the fill cannot be wrong together. The first
  // system box lets through 6 by 12 of the tall clip, 12 by 5 more of the middle ones and 8 by 2
  // of the wide one; the second lets through 24 by 2 of the wide clip and 8 by 13 of the last one
  // beyond that overlap. That makes 300, each pixel counted once.
  EXPECT_EQ(painted, 6 * 12 + 12 * 5 + 8 * 2 + 24 * 2 + 8 * 13);
}

// Black pixels of a monochrome source take the destination context's text colour and white ones
// its background colour. Both must be set before the transfer.
TEST(DrawingContextTest, MonochromeSourcesTakeTextAndBackgroundColours) {
  plat::Image mono(2, 1, true);
  mono.setPixel(0, 0, kBlackPixel);
  mono.setPixel(1, 0, kWhitePixel);
  Canvas canvas;
  canvas.dc.setTextColor(kRedPixel);
  canvas.dc.setBackgroundColor(kBluePixel);
  canvas.dc.bitBlt(3, 3, 2, 1, mono, 0, 0, plat::kSrcCopy);
  EXPECT_EQ(canvas.image.getPixel(3, 3), kRedPixel);
  EXPECT_EQ(canvas.image.getPixel(4, 3), kBluePixel);
  // Colour to monochrome: the background colour becomes white, the rest black.
  plat::Image back(2, 1, true);
  plat::DrawingContext monoDc(&back);
  monoDc.setBackgroundColor(kBluePixel);
  // Reads back the two pixels written above, so the round trip gives the first picture again: red
  // is not the background colour and turns black, blue is and turns white.
  monoDc.bitBlt(0, 0, 2, 1, canvas.image, 3, 3, plat::kSrcCopy);
  EXPECT_EQ(back.getPixel(0, 0), kBlackPixel);
  EXPECT_EQ(back.getPixel(1, 0), kWhitePixel);
}

// A negative width runs leftwards and includes the starting column: width -4 from x = 10 covers 10
// down to 7. Each source pixel is doubled, so red takes 10 and 9 and blue takes 8 and 7.
TEST(DrawingContextTest, BlitXorAndStretchMirror) {
  plat::Image source(2, 1);
  source.setPixel(0, 0, kRedPixel);
  source.setPixel(1, 0, kBluePixel);
  Canvas canvas;
  canvas.dc.stretchBlt(10, 0, -4, 1, source, 0, 0, 2, 1, plat::kSrcCopy);  // mirrored, doubled
  EXPECT_EQ(canvas.image.getPixel(7, 0), kBluePixel);
  EXPECT_EQ(canvas.image.getPixel(8, 0), kBluePixel);
  EXPECT_EQ(canvas.image.getPixel(9, 0), kRedPixel);
  EXPECT_EQ(canvas.image.getPixel(10, 0), kRedPixel);
  canvas.dc.bitBlt(0, 5, 2, 1, source, 0, 0, plat::kSrcInvert);
  // White (255, 255, 255) combined with red (255, 0, 0) by exclusive or leaves (0, 255, 255); the
  // second transfer brings white back.
  EXPECT_EQ(canvas.image.getPixel(0, 5), plat::rgb(0, 255, 255));
  canvas.dc.bitBlt(0, 5, 2, 1, source, 0, 0, plat::kSrcInvert);
  EXPECT_EQ(canvas.image.getPixel(0, 5), kWhitePixel);
}

TEST(DrawingContextTest, PatternBrushAlignsOnTheOrigin) {
  auto pattern = std::make_shared<plat::Image>(2, 2, true);
  pattern->setPixel(0, 0, kBlackPixel);  // black takes the text colour
  Canvas canvas;
  canvas.dc.setTextColor(kRedPixel);
  canvas.dc.setBackgroundColor(kBluePixel);
  // With origin (1, 0), pixel (x, y) takes pattern cell ((x - 1) mod 2, y mod 2). Pixels (1, 0)
  // and (3, 0) fall on the black cell (0, 0). Pixel (0, 0) lies left of the origin and must wrap
  // round to cell 1.
  canvas.dc.setBrushOrigin(plat::Point{1, 0});
  canvas.dc.fillBox(plat::Box{0, 0, 4, 2}, plat::Brush{plat::Brush::kPattern, 0, 0, pattern});
  EXPECT_EQ(canvas.image.getPixel(1, 0), kRedPixel);
  EXPECT_EQ(canvas.image.getPixel(3, 0), kRedPixel);
  EXPECT_EQ(canvas.image.getPixel(0, 0), kBluePixel);
  EXPECT_EQ(canvas.image.getPixel(1, 1), kBluePixel);
}

TEST(DrawingContextTest, TextInkLandsBetweenAscentAndDescent) {
  auto font = plat::Font::create(plat::FontRequest{"Arial", 16});
  // Stops the test here when no font could be made, since the lines below dereference it.
  ASSERT_TRUE(font);
  const plat::FontMetrics& m = font->metrics();
  EXPECT_GT(m.ascent, 8);
  EXPECT_GT(m.descent, 0);
  EXPECT_EQ(m.height, m.ascent + m.descent);
  // A length of -1 measures the whole string. The width is the plain sum of the advances.
  EXPECT_EQ(font->textWidth("HH", -1), 2 * font->advance('H'));
  plat::Image image(100, 40);
  image.fill(kWhitePixel);
  plat::DrawingContext dc(&image);
  dc.setFont(font);
  dc.setBackgroundMode(plat::kTransparent);
  // Makes y = 25 the baseline, so ink may fill rows 25 - ascent up to but not including 25 +
  // descent. The accented capital reaches higher than a plain H and tests the upper limit harder.
  dc.setTextAlign(plat::kTextAlignBaseline);
  dc.textOut(10, 25, "H\xC9", 2);
  int width = font->textWidth("H\xC9", 2);
  int inked = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 100; ++x) {
      if (image.getPixel(x, y) == kWhitePixel) continue;
      ++inked;
      EXPECT_GE(x, 10);
      // Ink may pass the measured width by one column.
      EXPECT_LT(x, 10 + width + 1);
      EXPECT_GE(y, 25 - m.ascent);
      EXPECT_LT(y, 25 + m.descent);
    }
  // The limits above are checked only for inked pixels, so an empty image would satisfy them all;
  // this asks for real ink.
  EXPECT_GT(inked, 20);
}

// A byte of the program's text is drawn and measured as its character: the oe ligature
// 0x9C as the ligature, not as a glyph the font lacks.
TEST(DrawingContextTest, EachByteDrawsAndMeasuresAsItsCharacter) {
  auto font = plat::Font::create(plat::FontRequest{"Arial", 16});
  ASSERT_TRUE(font);
  // Draws on a fresh white image each time and returns its pixels row by row, so two drawings are
  // equal exactly when their vectors are.
  auto drawn = [&](const std::function<void(plat::DrawingContext&)>& draw) {
    plat::Image image(40, 30);
    image.fill(kWhitePixel);
    plat::DrawingContext dc(&image);
    dc.setFont(font);
    dc.setBackgroundMode(plat::kTransparent);
    draw(dc);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) pixels.push_back(image.getPixel(x, y));
    return pixels;
  };
  // A character of the private use area: the glyph of a character the font lacks.
  const std::uint16_t lacking = 0xE000;
  const auto missing = drawn([&](plat::DrawingContext& dc) { dc.wideTextOut(5, 5, &lacking, 1); });
  for (const Windows1252Case& c : kWindows1252Cases) {
    SCOPED_TRACE(int(c.byte));
    const char byte = char(c.byte);
    const std::uint16_t wide = std::uint16_t(c.character);
    // A lone byte has no terminator after it, so the length 1 must be passed. Its width has to
    // agree with both the advance of the character and the width of the wide form.
    EXPECT_EQ(font->textWidth(&byte, 1), font->advance(c.character));
    EXPECT_EQ(font->textWidth(&byte, 1), font->wideTextWidth(&wide, 1));
    const auto asByte = drawn([&](plat::DrawingContext& dc) { dc.textOut(5, 5, &byte, 1); });
    EXPECT_EQ(asByte, drawn([&](plat::DrawingContext& dc) { dc.wideTextOut(5, 5, &wide, 1); }));
    // The no-break space 0xA0 and the bytes isPrintableByte refuses are still compared with their
    // wide form above, but not with the missing glyph.
    if (plat::isPrintableByte(c.byte) && c.byte != 0xA0) {
      EXPECT_NE(asByte, missing);
    }
  }
}

// A face with no mapping of its own falls back to Liberation Sans instead of giving an empty name.
TEST(DrawingContextTest, CommonFacesMapToLiberation) {
  EXPECT_EQ(plat::mapFontFace("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(plat::mapFontFace("Helvetica"), "Liberation Sans");
  EXPECT_EQ(plat::mapFontFace("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(plat::mapFontFace("Courier New"), "Liberation Mono");
  EXPECT_EQ(plat::mapFontFace("Unknown Face"), "Liberation Sans");
}

}  // namespace

namespace {

// The system clip is in window coordinates: 0 to 7 across becomes store columns 10 to 17. The line
// asks for 20 pixels and gets 8, and the pixel at (-1, 0) is dropped although store (9, 5) exists.
TEST(DrawingContextTest, WindowsDrawAtTheirOriginWithinTheirVisiblePart) {
  plat::Image store(30, 20);
  store.fill(kWhitePixel);
  plat::DrawingContext dc(&store);
  dc.setOrigin(plat::Point{10, 5});
  dc.setSystemClip({plat::Box{0, 0, 8, 8}});
  dc.setPen(plat::Pen{plat::kPenSolid, 1, kRedPixel, {}});
  dc.moveTo(0, 0);
  dc.lineTo(20, 0);
  EXPECT_EQ(store.getPixel(10, 5), kRedPixel);
  EXPECT_EQ(store.getPixel(17, 5), kRedPixel);
  EXPECT_EQ(store.getPixel(18, 5), kWhitePixel);  // outside the visible part
  EXPECT_EQ(dc.getPixel(0, 0), kRedPixel);
  dc.setPixel(-1, 0, kBluePixel);
  EXPECT_EQ(store.getPixel(9, 5), kWhitePixel);
  dc.bitBlt(0, 2, 3, 1, store, 0, 0, plat::kSrcCopy);  // its own pixels, in window coordinates
  // Source (0, 0) means store (10, 5), which the line made red. Taken as a store position it would
  // be the white corner pixel.
  EXPECT_EQ(store.getPixel(10, 7), kRedPixel);
  dc.removeSystemClip();
  dc.setPixel(15, 0, kBluePixel);
  EXPECT_EQ(store.getPixel(25, 5), kBluePixel);
}

}  // namespace

namespace {

// No time is measured: the coordinates span 32767 pixels each way over an image of 20 by 10, and
// the checks only ask that the visible part comes out right.
TEST(DrawingContextTest, HugeShapesCostNoMoreThanTheImage) {
  plat::Image image(20, 10);
  image.fill(kWhitePixel);
  plat::DrawingContext dc(&image);
  dc.setPen(plat::Pen{plat::kPenNull, 0, 0, {}});
  dc.setBrush(plat::Brush::solid(kBluePixel));
  const plat::Point big[4] = {{-16384, -16384}, {16383, -16384}, {16383, 16383}, {-16384, 16383}};
  dc.polygon(big, 4);
  EXPECT_EQ(image.getPixel(0, 0), kBluePixel);
  EXPECT_EQ(image.getPixel(19, 9), kBluePixel);
  image.fill(kWhitePixel);
  dc.ellipse(-16384, -16384, 16383, 16383);
  EXPECT_EQ(image.getPixel(10, 5), kBluePixel);
  dc.setPen(plat::Pen{plat::kPenSolid | plat::kPenGeometric, 3, kRedPixel, {}});
  dc.moveTo(-16384, 5);
  dc.lineTo(16383, 5);
  EXPECT_EQ(image.getPixel(10, 5), kRedPixel);
  dc.setOrigin(plat::Point{-100, -100});  // a window far outside: nothing to draw
  dc.ellipse(0, 0, 50, 50);
  // The image was not cleared since the huge ellipse, so this corner is still blue; the last
  // ellipse falls on store columns -100 to -51 and must not put its red pen here.
  EXPECT_EQ(image.getPixel(0, 0), kBluePixel);
}

}  // namespace

// An escapement of 900 tenths is 90 degrees, so the text runs upwards. The width is measured along
// the baseline and therefore does not change with the turn.
TEST(DrawingContextTest, TurnedTextAdvancesAlongItsBaseline) {
  plat::FontRequest upright{"Arial", 16};
  plat::FontRequest turned = upright;
  turned.escapementTenthsDeg = 900;
  auto flat = plat::Font::create(upright);
  auto up = plat::Font::create(turned);
  ASSERT_TRUE(flat && up);
  EXPECT_EQ(up->textWidth("Liaison", -1), flat->textWidth("Liaison", -1));
  // Read upwards from the baseline start: the ink climbs the whole word.
  plat::Image image(40, 100);
  image.fill(kWhitePixel);
  plat::DrawingContext dc(&image);
  dc.setFont(up);
  dc.setBackgroundMode(plat::kTransparent);
  dc.setTextAlign(plat::kTextAlignBaseline);
  dc.textOut(25, 90, "Liaison", 7);
  // Both start outside the rows 0 to 99, so the first inked pixel replaces them. A bottom still at
  // -1 means that nothing was drawn.
  int top = 100, bottom = -1;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 40; ++x)
      if (image.getPixel(x, y) != kWhitePixel) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(bottom, 0);
  // The ink covers bottom - top + 1 rows and may fall up to 3 short of the measured width.
  EXPECT_GE(bottom - top + 2, flat->textWidth("Liaison", -1) - 2);
  EXPECT_LE(bottom, 90);
}

namespace {

// A window's store keeps what was drawn since it was last taken: for each primitive, the
// box of the pixels it set, within the window's visible part (a caret's line counts its
// own pixels, not the field around it); a block transfer, its whole destination.
TEST(DrawingContextTest, AStoreKeepsTheBoxOfThePixelsEachPrimitiveSets) {
  struct Case {
    const char* what;
    std::function<void(plat::DrawingContext&, plat::Image&)> draw;
    plat::Box destination;  // of a transfer (store coordinates); else the pixels changed
  };
  const Case cases[] = {
      {"a caret's line",
       [](plat::DrawingContext& dc, plat::Image&) {
         // Sets 13 pixels, y = 4 to 16. With the origin (10, 5) the box kept must be (30, 9)-(31,
         // 22), one pixel wide.
         dc.moveTo(20, 4);
         dc.lineTo(20, 17);
       },
       {}},
      {"a line leaving the visible part",
       [](plat::DrawingContext& dc, plat::Image&) {
         // The visible part ends at window column 40, so the box must stop at store column 50 and
         // not follow the line to its end.
         dc.moveTo(5, 10);
         dc.lineTo(80, 10);
       },
       {}},
      {"a box filled", [](plat::DrawingContext& dc, plat::Image&) { dc.rectangle(3, 4, 9, 12); }, {}},
      {"a wide outline",
       [](plat::DrawingContext& dc, plat::Image&) {
         dc.setPen(plat::Pen{plat::kPenSolid, 3, kRedPixel, {}});
         dc.setBrush(plat::Brush::null());
         dc.ellipse(2, 2, 20, 14);
       },
       {}},
      {"text",
       [](plat::DrawingContext& dc, plat::Image&) {
         dc.setBackgroundMode(plat::kTransparent);
         dc.textOut(4, 3, "Nom", 3);
       },
       {}},
      {"a pixel", [](plat::DrawingContext& dc, plat::Image&) { dc.setPixel(7, 8, kBluePixel); }, {}},
      {"a block scrolled within the store",
       [](plat::DrawingContext& dc, plat::Image& store) {
         store.setPixel(12, 7, kBlackPixel);
         // Throws away the record of the pixel just set, so that only the transfer is left to be
         // reported.
         store.takeChanges();
         // The source starts at store (10, 5), so the black pixel (12, 7) lands on (22, 17). Only
         // that one pixel changes, yet the whole 5 by 5 destination is expected.
         dc.bitBlt(10, 10, 5, 5, store, 0, 0, plat::kSrcCopy);
       },
       plat::Box{20, 15, 25, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::Image store(60, 40);
    store.fill(kWhitePixel);
    // Keeping starts after the fill and reports the whole store once. Taking that report here
    // empties the record before the case draws.
    store.keepChanges();
    EXPECT_EQ(store.takeChanges().size(), 1u) << "a store kept from now is whole";
    plat::DrawingContext dc(&store);
    dc.setOrigin(plat::Point{10, 5});
    dc.setSystemClip({plat::Box{0, 0, 40, 30}});
    dc.setPen(plat::Pen{plat::kPenSolid, 1, kRedPixel, {}});
    dc.setBrush(plat::Brush::solid(kBluePixel));
    c.draw(dc, store);
    plat::Image before(60, 40);
    before.fill(kWhitePixel);
    // The scrolling case sets this pixel itself before its transfer; putting it here too keeps it
    // from counting as a change made by the primitive.
    if (!c.destination.isEmpty()) before.setPixel(12, 7, kBlackPixel);
    // Starts inside out, with left and top at their largest, so the first changed pixel sets all
    // four edges and a box that found none stays empty.
    plat::Box set{60, 40, 0, 0};
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x)
        if (store.getPixel(x, y) != before.getPixel(x, y))
          set = plat::Box{std::min(set.left, x), std::min(set.top, y), std::max(set.right, x + 1),
                          std::max(set.bottom, y + 1)};
    ASSERT_FALSE(set.isEmpty());
    // For a transfer the destination replaces the measured box, but only after the check that at
    // least one pixel changed.
    if (!c.destination.isEmpty()) set = c.destination;
    // The boxes kept hold every pixel set, and no more than their bounds.
    plat::BoxRegion kept;
    for (const plat::Box& b : store.takeChanges()) kept.add(b);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x)
        if (store.getPixel(x, y) != before.getPixel(x, y)) {
          ASSERT_TRUE(kept.contains(x, y)) << x << "," << y;
        }
    // Comparing the four edges also catches a box that is too large, which the loop above would
    // let pass.
    const plat::Box bounds = kept.bounds();
    EXPECT_EQ(bounds.left, set.left);
    EXPECT_EQ(bounds.top, set.top);
    EXPECT_EQ(bounds.right, set.right);
    EXPECT_EQ(bounds.bottom, set.bottom);
    EXPECT_TRUE(store.takeChanges().empty()) << "taken once";
  }
}

}  // namespace
