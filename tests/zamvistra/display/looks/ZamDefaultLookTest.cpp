/*
 * Draws on a small white bitmap and reads single pixels back, or counts them by colour, to pin the
 * geometry of reliefs, shadows, markers, splines and labels. Canvas supplies the bitmap and four
 * palettes; a second canvas is made where a later drawing must not mix with the first. Mnemonic
 * parsing and spline flattening are checked directly, without drawing.
 */
#include "zamvistra/display/DrawingDisplay.h"
#include "zamvistra/display/PixelColours.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamSpline.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamMnemonic.h"

#include <gtest/gtest.h>

namespace {

struct Canvas : DrawingDisplay {
  // The display sits in the base class and so exists before the bitmap that needs its address.
  Canvas() : bitmap(&display, 60, 40, 24) {
    red = palette("white", "red");
    blue = palette("white", "blue");
    green = palette("white", "green");
    black = palette("white", "black");
  }
  // This body runs before the bitmap and the display are destroyed, so the palettes are given back
  // while their display still exists.
  ~Canvas() {
    for (ZamPalette* p : {red, blue, green, black}) p->unLock();
  }
  plat::ColorRef at(int x, int y) const { return bitmap.image()->getPixel(x, y); }
  // Scans the whole canvas; the limits repeat the 60 x 40 of the constructor and must change with
  // it.
  int count(plat::ColorRef c) const {
    int n = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x) n += at(x, y) == c;
    return n;
  }
  ZamBitmap bitmap;
  ZamPalette *red, *blue, *green, *black;
};

TEST(ZamDefaultLookTest, ThickReliefsOfSmallRectanglesAreFilledOnly) {
  Canvas c;
  // Two bevels of 5 would use up all 10 pixels of the side, so no bevel is drawn and the fill
  // covers 10 x 10 = 100.
  c.bitmap.drawReliefRectangle(c.black, c.green, c.red, c.blue, ZamRect{0, 0, 10, 10}, 5, nullptr);
  EXPECT_EQ(c.count(kGreen), 100);
  EXPECT_EQ(c.count(kRed) + c.count(kBlue), 0);
}

TEST(ZamDefaultLookTest, ReliefRectangleBevels) {
  Canvas c;
  c.bitmap.drawReliefRectangle(c.black, c.green, c.red, c.blue, ZamRect{5, 5, 20, 10}, 2, nullptr);
  EXPECT_EQ(c.at(5, 5), kRed);   // top left: light
  EXPECT_EQ(c.at(24, 5), kRed);  // the light bevel covers the shared corners
  EXPECT_EQ(c.at(5, 14), kRed);
  EXPECT_EQ(c.at(24, 14), kBlue);  // bottom right: dark
  EXPECT_EQ(c.at(23, 13), kBlue);
  EXPECT_EQ(c.at(6, 6), kRed);
  EXPECT_EQ(c.at(7, 7), kGreen);  // inside
  EXPECT_EQ(c.at(22, 12), kGreen);
  EXPECT_EQ(c.at(25, 5), kWhite);
  // The bevel takes 2 pixels on each side: 20 - 4 = 16 across and 10 - 4 = 6 down.
  EXPECT_EQ(c.count(kGreen), 16 * 6);
}

TEST(ZamDefaultLookTest, ShadowThicknessIsAThirdAtMost) {
  Canvas c;
  // 12 is asked for, but a third of 30 allows only 10. The shadows also start 10 pixels in, which
  // is why (25, 5) and (5, 25) stay white.
  c.bitmap.drawShadowRectangle(c.blue, c.green, ZamRect{0, 0, 30, 30}, 12, 2 | 8, nullptr);
  // Thickness 10: the body is 20 by 20, the shadows stand right and below.
  EXPECT_EQ(c.at(0, 0), kBlue);
  EXPECT_EQ(c.at(10, 10), kGreen);
  EXPECT_EQ(c.at(19, 19), kBlue);
  EXPECT_EQ(c.at(25, 15), kBlue);
  EXPECT_EQ(c.at(25, 5), kWhite);
  EXPECT_EQ(c.at(15, 25), kBlue);
  EXPECT_EQ(c.at(5, 25), kWhite);
  EXPECT_EQ(c.at(30, 15), kWhite);
}

TEST(ZamDefaultLookTest, DiamondBandsAndInside) {
  Canvas c;
  c.bitmap.drawReliefDiamond(c.red, c.blue, c.green, ZamRect{0, 0, 40, 40}, 4, nullptr);
  EXPECT_EQ(c.at(20, 2), kRed);
  EXPECT_EQ(c.at(20, 37), kBlue);
  EXPECT_EQ(c.at(20, 20), kGreen);
  EXPECT_EQ(c.at(2, 2), kWhite);
}

TEST(ZamDefaultLookTest, ReliefEllipseAndPolygonFrame) {
  Canvas c;
  c.bitmap.drawReliefEllipse(c.red, c.blue, c.green, ZamRect{0, 0, 40, 40}, 4, nullptr);
  EXPECT_EQ(c.at(20, 20), kGreen);
  // Both probes lie in the band between radius 16 and 20: (5, 8) is about 19.2 from the centre and
  // (34, 31) about 17.8.
  EXPECT_EQ(c.at(5, 8), kRed);
  EXPECT_EQ(c.at(34, 31), kBlue);
  Canvas d;
  // The first point is repeated at the end to close the frame, so four corners make five points.
  ZamPoint square[5] = {{5, 5}, {35, 5}, {35, 35}, {5, 35}, {5, 5}};
  d.bitmap.drawReliefPolygonFrame(d.red, d.blue, 5, square, 3, true, nullptr);
  EXPECT_GT(d.count(kRed), 30);
  EXPECT_GT(d.count(kBlue), 30);
  EXPECT_EQ(d.at(20, 20), kWhite);
}

TEST(ZamDefaultLookTest, MarkersCombineTheirKinds) {
  Canvas c;
  c.bitmap.drawMarker(c.red, ZamPoint{10, 10}, 33, 3);  // filled square and its outline
  // Size 3 reaches 3 pixels to each side of the centre, so the square is 7 x 7. The kinds add up
  // like bits, 33 = 32 + 1.
  EXPECT_EQ(c.count(kRed), 49);
  Canvas d;
  d.bitmap.drawMarker(d.red, ZamPoint{10, 10}, 8, 3);  // upright cross
  // Two arms of 7 pixels share the centre: 7 + 7 - 1 = 13.
  EXPECT_EQ(d.count(kRed), 13);
  EXPECT_EQ(d.at(13, 10), kRed);
  EXPECT_EQ(d.at(11, 11), kWhite);
}

TEST(ZamDefaultLookTest, Mnemonics) {
  EXPECT_EQ(ZamGetMnemonic("Fi^chier"), 'c');
  // The text holds one backslash, which makes the caret an ordinary character. A caret at the very
  // end marks nothing either.
  EXPECT_EQ(ZamGetMnemonic("a\\^b"), 0);
  EXPECT_EQ(ZamGetMnemonic("end^"), 0);
  EXPECT_EQ(ZamGetMnemonic(nullptr), 0);
  EXPECT_EQ(ZamGetMnemonic(""), 0);
  int position = 0;
  EXPECT_EQ(ZamStripMnemonic("Fi^chier", &position), "Fichier");
  // The position counts in the stripped text, where "c" follows "Fi"; it is -1 when there is no
  // mnemonic.
  EXPECT_EQ(position, 2);
  EXPECT_EQ(ZamStripMnemonic("a\\^b", &position), "a^b");
  EXPECT_EQ(position, -1);
}

TEST(ZamDefaultLookTest, SplinesFlatten) {
  ZamPoint line[4] = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};
  int n = 0;
  const ZamPoint* flat = ZamSplineToPolyline(4, line, &n);
  // Control points on one line need no steps between them, so only the two ends remain.
  ASSERT_EQ(n, 2);
  EXPECT_EQ(flat[1], (ZamPoint{30, 0}));
  ZamPoint curve[4] = {{0, 0}, {0, 30}, {30, 30}, {30, 0}};
  flat = ZamSplineToPolyline(4, curve, &n);
  EXPECT_GT(n, 4);
  EXPECT_EQ(flat[0], (ZamPoint{0, 0}));
  EXPECT_EQ(flat[n - 1], (ZamPoint{30, 0}));
  // The middle of the curve is (15, 22.5), since 3/8 * 30 + 3/8 * 30 = 22.5. (15, 22) therefore
  // lies on the line, while (15, 10) is only inside the closed shape.
  EXPECT_TRUE(ZamPointInSpline(ZamPoint{15, 22}, 4, curve));
  EXPECT_FALSE(ZamPointInSpline(ZamPoint{15, 5}, 4, curve));
  EXPECT_TRUE(ZamPointInFilledSpline(ZamPoint{15, 10}, 4, curve));
  flat = ZamClosedSplineToPolyline(4, curve, &n);
  EXPECT_EQ(flat[n - 1], (ZamPoint{0, 0}));
  ZamPoint five[5] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {20, 0}};  // a cubic and a line
  flat = ZamSplineToPolyline(5, five, &n);
  // The result is read before the next call replaces flat and n, and the test does not free the
  // points.
  EXPECT_EQ(flat[n - 1], (ZamPoint{20, 0}));
  EXPECT_EQ(flat[n - 2], (ZamPoint{10, 0}));
  Canvas c;
  c.bitmap.fillClosedSpline(c.red, 4, curve, nullptr);
  EXPECT_EQ(c.at(15, 10), kRed);
}

TEST(ZamDefaultLookTest, LabelsAreCentredAndUnderlined) {
  Canvas c;
  ZamFont* font = c.display.getFont("%Arial-14-");
  ZamPalette* p =
      c.display.getPalette(nullptr, c.display.getColor("black"), nullptr, nullptr, font, nullptr, 0, 0, 0, 0);
  ZamRect box{10, 5, 40, 30};
  c.bitmap.drawLabelString(p, "Ok", 0, box, nullptr, 16);
  // The limits start outside the canvas, so the first inked pixel sets all four. If nothing is
  // drawn, right stays -1 and the assertion below stops the test.
  int left = 60, right = -1, top = 40, bottom = -1;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x)
      if (c.at(x, y) != kWhite) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, 0);
  EXPECT_NEAR((left + right) / 2.0, 30, 3);  // centred on the box
  EXPECT_NEAR((top + bottom) / 2.0, 20, 4);
  Canvas d;
  d.bitmap.drawLabel(p, "^Open", box, nullptr, 1);
  int width = font->stringWidth("O");
  // The text height is centred in the box. With an ascent of 13 and a descent of 3 this is 5 + 46
  // / 2 - 3 = 25, and the underline runs one row below.
  int baseline = 5 + (30 + font->ascent() + font->descent()) / 2 - font->descent();
  EXPECT_EQ(d.at(10, baseline + 1), kBlack);  // the underline under the "O"
  EXPECT_EQ(d.at(10 + width + 3, baseline + 1), kWhite);
  // Text wider than its box is clipped to it.
  Canvas e;
  e.bitmap.drawLabelString(p, "A rather long label", 0, ZamRect{10, 5, 20, 30}, nullptr, 1);
  // The box covers columns 10 to 29, so its neighbours 9 and 30 must stay white in each row.
  for (int y = 0; y < 40; ++y) {
    EXPECT_EQ(e.at(9, y), kWhite);
    EXPECT_EQ(e.at(30, y), kWhite);
  }
  // Clipping to the box is only temporary: the shared palette must have no clip left after
  // drawing.
  EXPECT_EQ(p->clip().count(), 0);
}

}  // namespace
