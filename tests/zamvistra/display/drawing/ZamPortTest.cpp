/*
 * Draws into a small bitmap through the port's calls and reads the pixels back, to pin down what
 * lines, shapes, text, bitmaps, clips and modes cover. Most tests take a Board, which holds a
 * display, a white bitmap and a red palette; the palette given to a call supplies its colours,
 * line width, mode and clip. Palettes from palette() are unlocked after use. While the display is
 * dumping, the same calls go to the page instead of the bitmap. Other tests look at the pens and
 * brushes created behind the port and at a window that shares a larger image.
 */
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamColorPattern.h"

#include "zamvistra/display/DrawingDisplay.h"
#include "zamvistra/display/PixelColours.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/internal/ZamDumpPort.h"
#include "zamvistra/display/internal/ZamWindowsPort.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamLineStyle.h"
#include "zamvistra/display/resources/ZamPattern.h"

#include <gtest/gtest.h>

namespace {

// The display lives in the base class, so it is built before the bitmap and the palette and is
// still there when the destructor gives up their locks.
struct Board : DrawingDisplay {
  explicit Board(const std::string& settings = "") : DrawingDisplay(settings) {
    bitmap = new ZamBitmap(&display, 40, 30, 24);
    bitmap->lock();
    red = palette("white", "red");
  }
  ~Board() {
    red->unLock();
    bitmap->unLock();
  }
  plat::ColorRef at(int x, int y) const { return bitmap->image()->getPixel(x, y); }
  // The bounds repeat the 40 by 30 given to the bitmap and have to change with it; a full board
  // counts 1200.
  int count(plat::ColorRef c) const {
    int n = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) n += at(x, y) == c;
    return n;
  }
  ZamBitmap* bitmap;
  ZamPalette* red;
};

TEST(ZamPortTest, LinesReachTheirEndPointOnScreen) {
  Board b;
  b.bitmap->drawLine(b.red, ZamPoint{0, 0}, ZamPoint{10, 0});
  // Both ends are drawn: x = 0 to 10 makes 11 pixels.
  EXPECT_EQ(b.count(kRed), 11);
  EXPECT_EQ(b.at(10, 0), kRed);
  b.bitmap->drawLine(b.red, ZamPoint{5, 5}, ZamPoint{5, 5});
  EXPECT_EQ(b.at(5, 5), kWhite);  // a single point: nothing to draw
  // Clipped to the port: a line far outside costs nothing and draws nothing.
  b.bitmap->drawLine(b.red, ZamPoint{-100000, 50}, ZamPoint{100000, 50});
  EXPECT_EQ(b.count(kRed), 11);
  // Row 20 crosses the bitmap, so cutting the line to the port must leave all of columns 0 to 39.
  b.bitmap->drawLine(b.red, ZamPoint{-100000, 20}, ZamPoint{100000, 20});
  EXPECT_EQ(b.at(0, 20), kRed);
  EXPECT_EQ(b.at(39, 20), kRed);
}

TEST(ZamPortTest, RectanglesKeepTheirSize) {
  Board b;
  b.bitmap->fillRectangle(b.red, ZamRect{2, 3, 10, 5});
  EXPECT_EQ(b.count(kRed), 50);
  EXPECT_EQ(b.at(11, 7), kRed);
  EXPECT_EQ(b.at(12, 7), kWhite);
  Board c;
  c.bitmap->drawRectangle(c.red, ZamRect{2, 3, 10, 5});
  EXPECT_EQ(c.at(2, 3), kRed);
  EXPECT_EQ(c.at(11, 7), kRed);
  EXPECT_EQ(c.at(12, 7), kWhite);
  EXPECT_EQ(c.at(5, 5), kWhite);  // outline only
  // Two full rows of 10, and two columns of the 3 rows between them, so no corner is counted
  // twice.
  EXPECT_EQ(c.count(kRed), 2 * 10 + 2 * 3);
}

TEST(ZamPortTest, RectangleOutlinesTakeThePaletteLineWidth) {
  // The box 10..29 x 5..24: a wide pen is centred on its outline, so across the middle row
  // it covers width pixels at each side.
  struct Case {
    std::uint16_t width;
    int firstRed, lastRed, red;
  };
  // Width 0 draws like width 1. Width 2 covers 9 and 10 on the left and 28 and 29 on the right;
  // width 3 covers 9 to 11 and 28 to 30.
  const Case cases[] = {{0, 10, 29, 2}, {1, 10, 29, 2}, {2, 9, 29, 4}, {3, 9, 30, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Board b;
    ZamPalette* wide = b.palette("white", "red", c.width);
    b.bitmap->drawRectangle(wide, ZamRect{10, 5, 20, 20});
    int first = -1, last = -1, red = 0;
    for (int x = 0; x < 40; ++x) {
      if (b.at(x, 15) != kRed) continue;
      if (first < 0) first = x;
      last = x;
      ++red;
    }
    EXPECT_EQ(first, c.firstRed);
    EXPECT_EQ(last, c.lastRed);
    EXPECT_EQ(red, c.red);
    wide->unLock();
  }
}

TEST(ZamPortTest, NegativeArcRangeStartsAtItsEnd) {
  Board a, b;
  // Going 90 back from 90 ends at 0, so this is the arc that runs from 0 to 90.
  a.bitmap->drawArc(a.red, ZamRect{5, 5, 20, 20}, 90, -90);
  b.bitmap->drawArc(b.red, ZamRect{5, 5, 20, 20}, 0, 90);
  EXPECT_GT(a.count(kRed), 10);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(a.at(x, y), b.at(x, y)) << x << "," << y;
  int upperRight = 0, elsewhere = 0;  // the upper right quarter only
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      if (a.at(x, y) == kRed) ++(x >= 15 && y <= 15 ? upperRight : elsewhere);
  EXPECT_GT(upperRight, 10);
  EXPECT_EQ(elsewhere, 0);
}

TEST(ZamPortTest, FilledArcsArePiesOrChords) {
  Board pie, chord;
  pie.bitmap->fillArc(pie.red, ZamRect{0, 0, 30, 30}, 0, 90);
  // The centre is (15, 15), so (18, 12) lies 3 right and 3 up, inside the quarter, and (12, 18)
  // opposite it.
  EXPECT_EQ(pie.at(18, 12), kRed);
  EXPECT_EQ(pie.at(12, 18), kWhite);
  ZamPalette* chordPalette =
      chord.display.getPalette(nullptr, chord.display.getColor("red"), nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 1);
  chord.bitmap->fillArc(chordPalette, ZamRect{0, 0, 30, 30}, 0, 90);
  // The chord runs from (30, 15) to (15, 0), where x - y is 15: (18, 12) gives 6 and stays on the
  // centre's side, (25, 5) gives 20 and lies beyond it.
  EXPECT_EQ(chord.at(18, 12), kWhite);  // inside the pie, outside the chord
  EXPECT_EQ(chord.at(25, 5), kRed);
  chord.bitmap->fillArc(chordPalette, ZamRect{0, 0, 30, 30}, 180, 0.1f);
  EXPECT_EQ(chord.at(0, 15), kRed);  // a tiny range sets the start point
}

TEST(ZamPortTest, PaletteClipLimitsDrawing) {
  Board b;
  ZamRect clip{5, 5, 10, 10};
  b.red->setClip(&clip);
  b.bitmap->fillRectangle(b.red, ZamRect{0, 0, 40, 30});
  EXPECT_EQ(b.count(kRed), 100);
  // The cast picks the region overload; a bare nullptr would fit the rectangle pointer just as
  // well and not compile.
  b.red->setClip(static_cast<const ZamRegion*>(nullptr));
  b.red->resetClip();  // no rectangles: the clip goes
  b.bitmap->fillRectangle(b.red, ZamRect{0, 0, 40, 30});
  EXPECT_EQ(b.count(kRed), 1200);
}

TEST(ZamPortTest, CopiesWithinThePortKeepToThePaletteClipOrToNone) {
  Board b;
  b.bitmap->fillRectangle(b.red, ZamRect{0, 0, 10, 10});
  ZamPalette* blue = b.palette("white", "blue");
  ZamRect corner{35, 25, 5, 5};
  blue->setClip(&corner);
  b.bitmap->fillRectangle(blue, ZamRect{0, 0, 40, 30});  // its clip stays selected
  // Without a palette the clip the last drawing left does not cut the copy short.
  EXPECT_TRUE(b.bitmap->copyArea(ZamRect{0, 0, 10, 10}, ZamPoint{20, 10}));
  EXPECT_EQ(b.at(25, 15), kRed);
  EXPECT_EQ(b.count(kRed), 200);
  Board clipped;
  clipped.bitmap->fillRectangle(clipped.red, ZamRect{0, 0, 10, 10});
  ZamPalette* green = clipped.palette("white", "green");
  ZamRect right{30, 0, 10, 30};
  green->setClip(&right);
  // The copy would cover columns 25 to 34, but the clip starts at 30, so 5 columns of 10 rows
  // arrive: 100 + 50 = 150 red pixels.
  EXPECT_TRUE(clipped.bitmap->copyArea(ZamRect{0, 0, 10, 10}, ZamPoint{25, 10}, ZamCopyLimits{green}));
  EXPECT_EQ(clipped.at(27, 15), kWhite);
  EXPECT_EQ(clipped.at(32, 15), kRed);
  EXPECT_EQ(clipped.count(kRed), 150);
  for (ZamPalette* p : {blue, green}) {
    p->resetClip();
    p->unLock();
  }
}

// A page to print on, its paper as large as the board.
struct Page : ZamDumpPort {
  explicit Page(ZamDisplay* display) : ZamDumpPort(display) { setPaper(40, 30); }
};

TEST(ZamPortTest, CopiesWithinThePortMoveNothingWhileTheDisplayPrints) {
  Board b;
  b.bitmap->fillRectangle(b.red, ZamRect{0, 0, 10, 10});
  Page page(&b.display);
  // The page is opened first, then initDump() turns the display's drawing over to it until
  // endDump().
  ASSERT_EQ(page.initDevice(nullptr), 1);
  ASSERT_EQ(b.display.initDump(&page), 1);
  struct Case {
    const char* name;
    ZamCopyLimits limits;
  };
  const Case cases[] = {
      {"the whole port", ZamCopyLimits{}},
      {"inside the palette's clip", ZamCopyLimits{b.red}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drawing goes to the page, which holds none of the board's pixels.
    EXPECT_FALSE(b.bitmap->copyArea(ZamRect{0, 0, 10, 10}, ZamPoint{20, 10}, c.limits));
    EXPECT_EQ(b.at(25, 15), kWhite);
    EXPECT_EQ(page.surface()->getPixel(25, 15), kWhite);
  }
  b.display.endDump();
  // With the dump ended the same copy works on the bitmap again, which shows that the refusals
  // came from the dump alone.
  EXPECT_TRUE(b.bitmap->copyArea(ZamRect{0, 0, 10, 10}, ZamPoint{20, 10}));
  EXPECT_EQ(b.at(25, 15), kRed);
  EXPECT_EQ(b.count(kRed), 200);
}

TEST(ZamPortTest, XorOnBlackDrawsTwiceToNothing) {
  Board b;
  b.bitmap->fillRectangle(b.red, ZamRect{0, 0, 20, 30});
  plat::Image before = *b.bitmap->image();
  ZamPalette* black = b.palette("white", "black");
  black->setMode(ZamPalette::kXor);
  for (int pass = 0; pass < 2; ++pass) {
    b.bitmap->drawLine(black, ZamPoint{0, 0}, ZamPoint{39, 29});
    b.bitmap->fillArc(black, ZamRect{5, 5, 25, 15}, 0, 360);
    b.bitmap->drawString(black, ZamPoint{3, 20}, "Xor", -1, 1);
    // One pass has to leave a mark; otherwise drawing nothing at all would also pass the
    // comparison at the end.
    if (pass == 0) {
      EXPECT_NE(b.at(0, 0), before.getPixel(0, 0));
    }
  }
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(b.at(x, y), before.getPixel(x, y)) << x << "," << y;
  black->unLock();
}

TEST(ZamPortTest, PatternsDrawForegroundOnSetBits) {
  Board b;
  ZamPalette* gray = b.display.getPalette(b.display.getColor("white"), b.display.getColor("red"),
                                          b.display.getPattern("gray"), nullptr, nullptr, nullptr, 0, 0, 0, 0);
  b.bitmap->fillRectangle(gray, ZamRect{0, 0, 4, 2});
  // "gray": rows aaaa and 5555, the first pixel in the low bit of each byte.
  EXPECT_EQ(b.at(0, 0), kWhite);
  // 0xaa has bit 0 clear and bit 1 set, so the first pixel is background and the second
  // foreground; 0x55 swaps them in the next row.
  EXPECT_EQ(b.at(1, 0), kRed);
  EXPECT_EQ(b.at(0, 1), kRed);
  EXPECT_EQ(b.at(1, 1), kWhite);
  // Rows are padded to whole 16-bit words: 8 and 16 pixels take 2 bytes, 17 take 4.
  EXPECT_EQ(ZamPattern::rowBytes(8), 2);
  EXPECT_EQ(ZamPattern::rowBytes(16), 2);
  EXPECT_EQ(ZamPattern::rowBytes(17), 4);
}

TEST(ZamPortTest, PolygonsAndOutlines) {
  Board b;
  ZamPoint square[4] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
  b.bitmap->fillPolygon(b.red, 4, square);
  // The right and bottom edges are left out: 2 to 11 each way, 10 by 10.
  EXPECT_EQ(b.count(kRed), 100);
  Board c;
  // A polygon with no points and a null pointer may stand in the list and adds nothing.
  ZamPolyLine two[2] = {{4, square}, {0, nullptr}};
  c.bitmap->fillPolygons(c.red, 2, two);
  EXPECT_EQ(c.count(kRed), 100);
  Board d;
  ZamPoint line[3] = {{0, 0}, {5, 0}, {5, 5}};
  d.bitmap->drawPolyLine(d.red, 3, line);
  EXPECT_EQ(d.count(kRed), 10);  // the last point is left out
  std::int16_t deltas[4] = {5, 0, 0, 5};
  Board e;
  e.bitmap->drawPolyLineDeltas(e.red, ZamPoint{0, 0}, 2, deltas);
  EXPECT_EQ(e.count(kRed), 10);
}

TEST(ZamPortTest, WideLinesAndDashes) {
  Board b;
  ZamPalette* wide = b.palette("white", "red", 3);
  b.bitmap->drawLine(wide, ZamPoint{5, 10}, ZamPoint{30, 10});
  EXPECT_EQ(b.at(15, 9), kRed);
  EXPECT_EQ(b.at(15, 11), kRed);
  EXPECT_EQ(b.at(15, 13), kWhite);
  wide->unLock();
  Board c;
  ZamPalette* dotted = c.display.getPalette(nullptr, c.display.getColor("red"), nullptr, nullptr, nullptr,
                                            c.display.getLineStyle("dot"), 0, 0, 0, 0);
  c.bitmap->drawLine(dotted, ZamPoint{0, 0}, ZamPoint{11, 0});
  // The probes fit dots of 3 pixels on and 3 off: 0 to 2 red, 3 to 5 white, and 6 starts the next
  // dot.
  EXPECT_EQ(c.at(0, 0), kRed);
  EXPECT_EQ(c.at(3, 0), kWhite);
  EXPECT_EQ(c.at(6, 0), kRed);
}

TEST(ZamPortTest, TextInkStaysInItsBox) {
  Board b;
  ZamFont* font = b.display.getFont("%Arial-16-");
  ASSERT_TRUE(font->hasHandle());
  ZamPalette* p =
      b.display.getPalette(nullptr, b.display.getColor("black"), nullptr, nullptr, font, nullptr, 0, 0, 0, 0);
  int width = font->stringWidth("Hi");
  b.bitmap->drawString(p, ZamPoint{30, 20}, "Hi", -1, 2);  // right-aligned on the point
  int inked = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      // Whatever is not white counts as ink, so lighter shades at the glyphs' edges are held to
      // the box too.
      if (b.at(x, y) == kWhite) continue;
      ++inked;
      EXPECT_GE(x, 30 - width);
      EXPECT_LE(x, 30);
      EXPECT_GT(y, 20 - font->ascent() - 1);
      EXPECT_LT(y, 20 + font->descent());
    }
  EXPECT_GT(inked, 10);
  Board c;
  c.bitmap->drawIString(p, ZamPoint{0, 20}, "Hi", 2, 1);  // on its background box
  // The palette was made without a background colour, so the box takes the display's default one.
  EXPECT_EQ(c.at(0, 20 - font->ascent()), DrawingDisplay::rgbOf(c.display.getDefaultBackground()->getName()));
}

TEST(ZamPortTest, TextInOtherModesIsADottedBox) {
  Board b;
  ZamFont* font = b.display.getFont("%Arial-16-");
  ZamPalette* p = b.display.getPalette(nullptr, b.display.getColor("red"), nullptr, nullptr, font, nullptr, 0, 0, 0, 0);
  p->setMode(ZamPalette::kXor);
  b.bitmap->drawString(p, ZamPoint{5, 20}, "Hi", -1, 1);
  int width = font->stringWidth("Hi");
  // The box ends with the descent below the baseline at 20 and is as high as the string, which
  // gives its top row.
  int top = 20 + font->descent() - font->stringHeight("Hi");
  EXPECT_NE(b.at(5, 20 + font->descent() - 1), kWhite);  // the left edge
  EXPECT_NE(b.at(5, top), kWhite);                       // the top left corner
  EXPECT_EQ(b.at(5 + width / 2, 20), kWhite);            // no glyphs inside
}

TEST(ZamPortTest, MonochromeBitmapsTakeThePaletteColours) {
  Board b;
  const std::uint8_t bits[2] = {0x01, 0x00};  // first pixel set (white), second clear
  ZamBitmap mono(&b.display, 2, 2, 1, bits, 1);
  b.bitmap->drawBitmap(b.red, &mono, ZamRect{0, 0, 2, 1}, ZamPoint{4, 4});
  EXPECT_EQ(b.at(4, 4), kWhite);  // 1 bits: background
  EXPECT_EQ(b.at(5, 4), kRed);    // 0 bits: foreground
}

TEST(ZamPortTest, TransparentBitmapsKeepTheDestinationUnderTheMask) {
  Board b;
  b.bitmap->fillRectangle(b.red, ZamRect{0, 0, 40, 30});
  ZamBitmap picture(&b.display, 2, 1, 24);
  const std::uint8_t pixels[8] = {0, 0, 0, 255, 0, 0, 255, 0};  // blue, green
  picture.drawDIB(ZamRect{0, 0, 2, 1}, pixels, 8);
  ZamPalette* copy = b.palette("white", "black");
  b.bitmap->drawTransparentBitmap(copy, &picture, ZamRect{0, 0, 2, 1}, ZamPoint{1, 1});
  EXPECT_EQ(b.at(1, 1), kRed);  // no mask: a colour bitmap draws nothing
  // The transparent value is set before setTransparency(), which makes the mask from it; here it
  // is the picture's first, blue pixel.
  picture.setTransparentPixel(0x0000FF);
  picture.setTransparency();
  ASSERT_NE(picture.getMask(), nullptr);
  b.bitmap->drawTransparentBitmap(copy, &picture, ZamRect{0, 0, 2, 1}, ZamPoint{1, 1});
  EXPECT_EQ(b.at(1, 1), kRed);
  EXPECT_EQ(b.at(2, 1), plat::rgb(0, 255, 0));
  // Two by one pixels stretched to four by two: columns 10 and 11 come from the masked pixel and
  // stay red, 12 and 13 from the green one.
  b.bitmap->stretchTransparentBitmap(copy, &picture, ZamRect{10, 10, 4, 2}, ZamRect{0, 0, 2, 1});
  EXPECT_EQ(b.at(11, 11), kRed);
  EXPECT_EQ(b.at(12, 11), plat::rgb(0, 255, 0));
  EXPECT_EQ(b.at(13, 10), plat::rgb(0, 255, 0));
  copy->unLock();
}

TEST(ZamPortTest, CachesBoundTheCreatedPens) {
  Board b("[DrawTest]\nMaxGDIObjects=1\n");
  ZamWindowsPort* gdi = b.display.resources()->windowsPort();
  EXPECT_EQ(gdi->maxObjects(), 1);
  const char* colours[3] = {"red", "green", "blue"};
  // With room for one created pen, three colours in turn push each other out, and the second round
  // has to create them afresh.
  for (int round = 0; round < 2; ++round)
    for (const char* c : colours) {
      ZamPalette* p = b.palette("white", c);
      b.bitmap->drawLine(p, ZamPoint{0, round}, ZamPoint{10, round});
      EXPECT_LE(gdi->createdPens(), 1);
      p->unLock();
    }
  EXPECT_EQ(b.at(3, 1), plat::rgb(0, 0, 255));
  Board plain;
  ZamWindowsPort* stock = plain.display.resources()->windowsPort();
  ZamPalette* black = plain.palette("white", "black");
  plain.bitmap->drawLine(black, ZamPoint{0, 0}, ZamPoint{5, 0});
  plain.bitmap->fillRectangle(black, ZamRect{0, 2, 5, 5});
  // Black lines and fills are served by stock objects, so the counts of created ones stay at 0.
  EXPECT_EQ(stock->createdPens(), 0);
  EXPECT_EQ(stock->createdBrushes(), 0);
  EXPECT_EQ(plain.at(4, 0), kBlack);
  black->unLock();
}

TEST(ZamPortTest, LineStylesChooseTheirPenStyle) {
  struct Case {
    std::vector<std::uint8_t> dashes;
    int style;
  };
  const Case cases[] = {
      {{}, plat::kPenSolid},          {{1, 1}, plat::kPenAlternate},     {{3, 3}, plat::kPenDot},
      {{18, 6}, plat::kPenDash},      {{9, 6, 3, 6}, plat::kPenDashDot}, {{9, 6, 3, 6, 3, 6}, plat::kPenDashDotDot},
      {{21, 3}, plat::kPenUserStyle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dashes.size());
    // No dashes at all means solid, and a pattern matching none of the known ones, such as 21 on
    // and 3 off, falls to the user style.
    EXPECT_EQ(ZamLineStyle::styleOf(std::uint16_t(c.dashes.size()), c.dashes.data()), c.style);
  }
}

}  // namespace

namespace {

// A window drawing into part of a shared backing store.
struct WindowPort : ZamPort {
  // The image is borrowed: the caller keeps it alive longer than the port.
  WindowPort(ZamDisplay* display, plat::Image* store) : ZamPort(display, 10, 10), store_(store) {}
  plat::Image* surface() override { return store_; }
  // Port coordinates are moved by (5, 5) into the store. The clip box is counted from that origin,
  // so the window owns the store's pixels 5 to 14 each way.
  void prepareContext(plat::DrawingContext* dc) override {
    dc->setOrigin(plat::Point{5, 5});
    dc->setSystemClip({plat::Box{0, 0, 10, 10}});
  }
  plat::Image* store_;
};

TEST(ZamPortTest, WindowPortsDrawInTheirPlaceOfTheBackingStore) {
  DrawingDisplay d;
  plat::Image store(30, 30);
  store.fill(kWhite);
  WindowPort window(&d.display, &store);
  ZamPalette* red = d.palette("white", "red");
  // Reaches far past the window on every side, so the white pixels around it show the clip at work
  // and not the size of the rectangle.
  window.fillRectangle(red, ZamRect{-5, -5, 40, 40});
  EXPECT_EQ(store.getPixel(5, 5), kRed);
  EXPECT_EQ(store.getPixel(14, 14), kRed);
  EXPECT_EQ(store.getPixel(15, 14), kWhite);
  EXPECT_EQ(store.getPixel(4, 5), kWhite);
  red->unLock();
}

}  // namespace

namespace {

TEST(ZamPortTest, ColourPatternsTileTheirBitmap) {
  Board b;
  ZamBitmap tile(&b.display, 2, 1, 24);
  const std::uint8_t pixels[8] = {0, 0, 0, 255, 0, 0, 255, 0};  // blue, green
  tile.drawDIB(ZamRect{0, 0, 2, 1}, pixels, 8);
  auto* pattern = new ZamColorPattern(&tile, "tiles");
  EXPECT_EQ(b.display.getColorPattern("tiles"), pattern);
  EXPECT_EQ(b.display.getPattern("tiles"), nullptr);  // colour patterns have their own list
  EXPECT_EQ(pattern->depth(), 24);
  ZamPalette* p = b.display.getPalette(nullptr, nullptr, nullptr, pattern, nullptr, nullptr, 0, 2, 0, 0);
  b.bitmap->fillRectangle(p, ZamRect{0, 0, 4, 2});
  // The tile is 2 wide and 1 high, so every row repeats blue on even columns and green on odd
  // ones.
  EXPECT_EQ(b.at(0, 0), plat::rgb(0, 0, 255));
  EXPECT_EQ(b.at(1, 1), plat::rgb(0, 255, 0));
  EXPECT_EQ(b.at(2, 0), plat::rgb(0, 0, 255));
}

TEST(ZamPortTest, NamedPatternsHaveTheirBits) {
  Board b;
  ZamPattern* dark = b.display.getPattern("dark4");
  ZamPattern* light = b.display.getPattern("light4");
  ASSERT_NE(dark, nullptr);
  ASSERT_NE(light, nullptr);
  const auto& d = dark->windowsPattern().bits;
  const auto& l = light->windowsPattern().bits;
  ASSERT_EQ(d.size(), 32u);
  // ~ works on int and sets the high bits, so the cast back to a byte is needed for the
  // comparison: ~0x0F would otherwise be negative.
  for (std::size_t i = 0; i < d.size(); ++i) EXPECT_EQ(d[i], std::uint8_t(~l[i]));
  EXPECT_EQ(b.display.getPattern("pattern1")->windowsPattern().bits[2], 0xDD);
  EXPECT_EQ(b.display.getPattern("solid")->kind(), ZamWindowsPattern::kSolid);
  EXPECT_EQ(b.display.getPattern("clear")->kind(), ZamWindowsPattern::kClear);
  EXPECT_EQ(b.display.getPattern("vert")->kind(), ZamWindowsPattern::kBitmap);
  EXPECT_EQ(b.display.getLineStyle("dashdoubledot")->dashCount(), 6);
}

TEST(ZamPortTest, TransformedStringsScaleTheirInk) {
  Board plain, scaled;
  ZamFont* font = plain.display.getFont("%Arial-10-");
  // Height from the first to the last inked row. An empty board gives -1 - 30 = -31, so missing
  // ink fails the checks below.
  auto ink = [](Board& b) {
    int top = 30, bottom = -1;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x)
        if (b.at(x, y) != kWhite) top = std::min(top, y), bottom = std::max(bottom, y);
    return bottom - top;
  };
  ZamPalette* p =
      plain.display.getPalette(nullptr, plain.display.getColor("black"), nullptr, nullptr, font, nullptr, 0, 0, 0, 0);
  ZamTransformer identity;
  plain.bitmap->drawTransformedString(p, ZamPoint{2, 20}, "H", 1, &identity);
  ZamFont* same = scaled.display.getFont("%Arial-10-");
  ZamPalette* q =
      scaled.display.getPalette(nullptr, scaled.display.getColor("black"), nullptr, nullptr, same, nullptr, 0, 0, 0, 0);
  // y' = 2 y - 20 keeps the baseline at 20 and x' = 2 x takes 1 to 2, so both letters stand at (2,
  // 20) and differ in size alone.
  ZamTransformer twice(2, 0, 0, 2, 0, -20);
  scaled.bitmap->drawTransformedString(q, ZamPoint{1, 20}, "H", 1, &twice);
  EXPECT_GT(ink(plain), 4);
  EXPECT_GT(ink(scaled), ink(plain) + 4);
}

}  // namespace

namespace {

TEST(ZamPortTest, RecordsWithNothingAreTheNullPenAndBrush) {
  DrawingDisplay d;
  ZamWindowsPort* gdi = d.display.resources()->windowsPort();
  ZamWindowsPen pen;
  gdi->createPen(&pen);
  EXPECT_TRUE(pen.stock);
  EXPECT_TRUE(pen.pen.isNull());
  ZamWindowsBrush brush;
  gdi->createBrush(&brush);
  EXPECT_TRUE(brush.stock);
  EXPECT_EQ(brush.brush.kind, plat::Brush::kNull);
  ZamFont font(&d.display, "probe", "Arial", 10, 0);
  font.setHandle(nullptr, 8, 0);
  EXPECT_EQ(font.descent(), 3);  // a descent of 0 is taken as 3
}

}  // namespace
