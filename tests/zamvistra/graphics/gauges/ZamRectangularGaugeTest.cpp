/*
 * Checks the geometry, value limits, drawing, file form and properties of the plain, relief and
 * slider gauges. A gauge maps its value to a rectangle, a point back to a value, and a pair of
 * values to the band to redraw, and the tests compare these with figures worked out from the range
 * and the size. Values are held to the range whenever the value or a bound is set. The plain and
 * relief gauges fill a share of their length, while the slider moves a knob along what the knob
 * leaves free.
 */
#include "zamvistra/graphics/internal/ZamRectangularGauge.h"

#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/PanelBoard.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/graphics/internal/ZamReliefGauge.h"
#include "zamvistra/graphics/internal/ZamSliderGauge.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(ZamRectangularGaugeTest, TheProgressBarFillsItsShare) {
  GraphicsBoard b;
  // A length of 250 for 100 units makes 2.5 pixels a unit, so the value 20 fills 50 pixels.
  ZamReliefGauge bar(&b.display, ZamRect{21, 121, 250, 18}, 0, 100, 20, 1, 4, true, b.red);
  EXPECT_EQ(bar.getValueRect(nullptr), (ZamRect{21, 121, 50, 18}));
  bar.setValue(100);
  EXPECT_EQ(bar.getValueRect(nullptr), (ZamRect{21, 121, 250, 18}));
  bar.setValue(150);
  EXPECT_EQ(bar.getValue(), 100);
  // The band runs from x 21 + 50 = 71 to 21 + 75 = 96; a thickness of 4 on either side makes it 67
  // to 100, 33 wide.
  bar.setValue(20);
  // The band between lengths 50 and 75, widened by the thickness.
  EXPECT_EQ(bar.getValueRegion(20, 30, nullptr), (ZamRect{67, 121, 33, 18}));
  bar.setMinimum(30);
  EXPECT_EQ(bar.getValue(), 30);
  // The maximum may be set below the minimum of 30, and the value then follows the maximum down to
  // 25.
  bar.setMaximum(25);
  EXPECT_EQ(bar.getValue(), 25);
  EXPECT_EQ(bar.getDefaultInteractor(), std::string("Gauge"));
}

TEST(ZamRectangularGaugeTest, DirectionsValueRectanglesAndValuesAtPoints) {
  struct Case {
    int direction;
    ZamRect valueRect;  // value 25 of 0 .. 100 in (0, 0, 100, 40)
    ZamPoint point;
    float valueAt;
  };
  // Directions 1 and 32 fill from the left, 2 from the right, 4 from the top, 8 and 64 from the
  // bottom. Measured from the top, y 10 of 40 is 25; from the bottom it is 75. Points off the
  // gauge, such as x -5 or y 50, give the value at the nearer end.
  const Case cases[] = {
      {1, {0, 0, 25, 40}, {75, 5}, 75},  {32, {0, 0, 25, 40}, {-5, 5}, 0},   {2, {75, 0, 25, 40}, {75, 5}, 25},
      {4, {0, 0, 100, 10}, {5, 10}, 25}, {8, {0, 30, 100, 10}, {5, 10}, 75}, {64, {0, 30, 100, 10}, {5, 50}, 0},
  };
  GraphicsBoard b;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    ZamRectangularGauge gauge(&b.display, ZamRect{0, 0, 100, 40}, 0, 100, 25, c.direction, false, b.red);
    EXPECT_EQ(gauge.getValueRect(nullptr), c.valueRect);
    int flag = 0;
    EXPECT_FLOAT_EQ(gauge.valueAt(c.point, nullptr, flag), c.valueAt);
    EXPECT_EQ(flag, 1);
    ZamRect box;
    gauge.boundingBox(box, nullptr);
    // Without its box the gauge covers just the filled part, so its extent changes with the value.
    EXPECT_EQ(box, c.valueRect);  // no box shown
  }
  ZamRectangularGauge gauge(&b.display, ZamRect{0, 0, 100, 40}, 0, 100, 25, 1, true, b.red);
  EXPECT_EQ(gauge.getValueRegion(25, 60, nullptr), (ZamRect{25, 0, 35, 40}));
}

TEST(ZamRectangularGaugeTest, EmptyRangesAndOddValuesStaySafe) {
  GraphicsBoard b;
  // The range has no width, so a share of it cannot be computed by division: 80 is held to 50,
  // nothing is filled, and a point anywhere means 50.
  ZamRectangularGauge gauge(&b.display, ZamRect{0, 0, 100, 40}, 50, 50, 80, 1, true, b.red);
  EXPECT_EQ(gauge.getValue(), 50);
  EXPECT_EQ(gauge.getValueRect(nullptr).width, 0u);
  int flag = 0;
  EXPECT_EQ(gauge.valueAt(ZamPoint{70, 5}, nullptr, flag), 50);
  // NaN compares false with both bounds, so limiting by comparison alone would not catch it.
  gauge.setValue(std::nanf(""));
  EXPECT_EQ(gauge.getValue(), 50);
  // A gauge without length has no share to measure, and a point on it gives the minimum 0 rather
  // than the current 5.
  ZamRectangularGauge flat(&b.display, ZamRect{0, 0, 0, 0}, 0, 10, 5, 1, true, b.red);
  EXPECT_EQ(flat.valueAt(ZamPoint{3, 3}, nullptr, flag), 0);
  flat.draw(b.bitmap, nullptr, nullptr);
  // The knob is as long as the gauge, which leaves 10 - 10 = 0 pixels to move in.
  ZamSliderGauge full(&b.display, ZamRect{0, 0, 10, 10}, 0, 100, 50, 1, 10, b.red);
  EXPECT_EQ(full.valueAt(ZamPoint{9, 5}, nullptr, flag), 50);  // no track: the value stays
}

TEST(ZamRectangularGaugeTest, DrawsTheBoxAndTheFilledPart) {
  struct Pixel {
    int x, y;
    bool inked;
  };
  // The value 25 fills x 10 to 34, so (34, 20) is inked and (36, 20) is not. (60, 10) and (10, 25)
  // lie on the box's top and left edges, and (60, 31) is below it.
  const Pixel pixels[] = {{20, 20, true}, {34, 20, true}, {36, 20, false}, {60, 20, false},
                          {60, 10, true}, {10, 25, true}, {60, 31, false}};
  GraphicsBoard b;
  ZamRectangularGauge gauge(&b.display, ZamRect{10, 10, 100, 20}, 0, 100, 25, 1, true, b.red);
  gauge.draw(b.bitmap, nullptr, nullptr);
  for (const Pixel& p : pixels) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(b.inked(p.x, p.y), p.inked);
  }
  // Inverting swaps foreground and background, and the original palette is kept as the inverted
  // one, ready for the way back.
  gauge.invert();
  EXPECT_EQ(gauge.getPalette()->foreground(), b.red->background());
  EXPECT_EQ(gauge.getInvertedPalette(), b.red);
}

TEST(ZamRectangularGaugeTest, TheSliderKnob) {
  GraphicsBoard b;
  // The knob takes 10 of the 110 pixels, which leaves a track of 100, one pixel a unit.
  ZamSliderGauge slider(&b.display, ZamRect{0, 0, 110, 10}, 0, 100, 50, 1, 10, b.red);
  EXPECT_EQ(slider.getValueRect(nullptr), (ZamRect{50, 0, 10, 10}));
  int flag = 0;
  // The pointer stands for the knob's middle: 55 - 10 / 2 = 50.
  EXPECT_EQ(slider.valueAt(ZamPoint{55, 5}, nullptr, flag), 50);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(slider.valueAt(ZamPoint{-40, 5}, nullptr, flag), 0);
  // Both knob positions need redrawing, 50 to 60 and 60 to 70, hence a width of 20.
  EXPECT_EQ(slider.getValueRegion(50, 60, nullptr), (ZamRect{50, 0, 20, 10}));
  EXPECT_EQ(slider.getValue(), 50);
  slider.draw(b.bitmap, nullptr, nullptr);
  EXPECT_TRUE(b.inked(55, 5));
  EXPECT_FALSE(b.inked(45, 5));
  EXPECT_FALSE(b.inked(61, 5));
  ZamValue size("sliderSize");
  size = std::uint32_t(1);
  EXPECT_TRUE(slider.applyValue(size));
  EXPECT_TRUE(slider.getValueRect(nullptr).isEmpty());  // a knob below 2 is none
  // Without a knob a point says nothing about the value, so the current 50 comes back.
  EXPECT_EQ(slider.valueAt(ZamPoint{5, 5}, nullptr, flag), 50);
}

TEST(ZamRectangularGaugeTest, TheReliefGaugeDrawsOnlyItsValue) {
  GraphicsBoard b;
  ZamReliefGauge gauge(&b.display, ZamRect{10, 10, 100, 20}, 0, 100, 40, 1, 3, false, b.red);
  gauge.draw(b.bitmap, nullptr, nullptr);
  ZamRect ink = b.ink();
  EXPECT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.x, 10);
  // The value 40 fills 40 of the 100 pixels, so the ink must end by x 10 + 40 = 50; without a box
  // nothing may be drawn beyond it.
  EXPECT_LE(ink.right(), 50);
  ZamPalette* light = gauge.getReliefPalette(0);
  gauge.invert();
  // The light and dark sides change places, so the palette at index 0 turns up at index 1.
  EXPECT_EQ(gauge.getReliefPalette(1), light);
}

TEST(ZamRectangularGaugeTest, PanelFilesKeepTheGauges) {
  PanelBoard b;
  // After the rectangle come the minimum, maximum, value and direction. The relief gauge then adds
  // its thickness and box flag, the slider its box flag and knob size, and the plain gauge its box
  // flag alone. Writing must give the same fields in the same order.
  std::istringstream in(
      "// Zam Version: 3.0\n// File generated: x\n// Creator class: ZamContainerOutput\nPalettes 1\n"
      "0 \"white\" \"red\" \"default\" \"StockedDefaultGui\" 0 solid solid 0 0 0\n"
      "ZamObjects 3\n"
      "{ 0 0 ZamReliefGauge 21 121 250 18 0 100 20 1 4 1 } 96 \"PBar\" \"Gauge\"\n"
      "{ 1 0 ZamSliderGauge 0 0 110 10 0 100 50 1 0 10 } 0\n"
      "{ 2 0 ZamRectangularGauge 0 0 10 100 -5 5 2.5 8 1 } 0\n"
      "EOF\n");
  ASSERT_TRUE(b.container->read(in));
  EXPECT_TRUE(b.errors.lines.empty());
  auto* bar = dynamic_cast<ZamReliefGauge*>(b.container->getObject("PBar"));
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(ZamViewInteractor::of(bar), nullptr);
  EXPECT_EQ(ZamViewInteractor::of(bar)->getName(), std::string("Gauge"));
  EXPECT_EQ(bar->getThickness(), 4);
  EXPECT_TRUE(bar->getShowBox());
  EXPECT_EQ(bar->getValue(), 20);
  std::ostringstream out;
  b.container->write(out, "x");
  EXPECT_NE(out.str().find("ZamReliefGauge 21 121 250 18 0 100 20 1 4 1 } 96 \"PBar\" \"Gauge\""), std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("ZamSliderGauge 0 0 110 10 0 100 50 1 0 10 }"), std::string::npos);
  EXPECT_NE(out.str().find("ZamRectangularGauge 0 0 10 100 -5 5 2.5 8 1 }"), std::string::npos);
}

TEST(ZamRectangularGaugeTest, PropertiesReadSetAndReadAgain) {
  GraphicsBoard b;
  ZamRectangularGauge gauge(&b.display, ZamRect{0, 0, 100, 40}, 0, 100, 25, 1, false, b.red);
  expectAccessorsInOrder(gauge, {"min", "max", "value", "direction", "showBox"});
  // The settings stay in force for the checks that follow: 50 of 100 from the top fills 20 of the
  // 40 pixels, and the shown box widens the extent to the whole gauge.
  expectPropertiesRoundTrip(gauge, &b.display, {{"direction", "top"}, {"showBox", "true"}, {"value", "50"}});
  EXPECT_EQ(gauge.getValueRect(nullptr), (ZamRect{0, 0, 100, 20}));
  ZamRect box;
  gauge.boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{0, 0, 100, 40}));
  expectUnknownNameRefused(gauge);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(gauge, "showBox", point);
}

}  // namespace
