/*
 * Checks a bar chart whose bars have a front, a top and a side face. The tests read pixels back
 * from a board, compare regions and boxes with worked coordinates, and apply transformers to see
 * how origin and scales follow. The depth of the faces is a fixed number of pixels given to the
 * constructor, apart from the chart's scales.
 */
#include "zamvistra/graphics/internal/Zam3dBarChart.h"

#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/internal/ZamChartDataYPoints.h"

namespace {

// One bar of value 4 at x 0: in view the point (60, 30) over the base line
// y = 70, 10 deep to the right and 6 up.
struct OneBar {
  // The y is 70 - 4 * 10 = 30. The set uses the value array without owning it, so the array is
  // declared before the chart and outlives it.
  explicit OneBar(GraphicsBoard& b)
      : value{4}, chart(&b.display, new ZamChartDataYPoints(1, value, false), 10, 6, b.red) {
    chart.setOrigin(60, 70);
    chart.setScales(1, 10);
  }
  float value[1];
  Zam3dBarChart chart;
};

TEST(Zam3dBarChartTest, FrontTopAndSideFacesTakeTheirShades) {
  GraphicsBoard b;
  OneBar s(b);
  s.chart.draw(b.bitmap, nullptr, nullptr);
  plat::ColorRef front = b.at(55, 50), top = b.at(60, 27), side = b.at(65, 50);
  EXPECT_EQ(front, plat::rgb(255, 0, 0));
  EXPECT_NE(top, front);
  EXPECT_NE(side, front);
  EXPECT_NE(top, side);
  EXPECT_TRUE(b.inked(60, 27));
  EXPECT_TRUE(b.inked(65, 50));
  struct Pixel {
    int x, y;
  };
  // Left, right, above, the corner beside the slanted top, and below. At y 26 the top face has
  // already slanted right to about x 57, so (53, 26) stays blank although it is inside the ink's
  // box.
  const Pixel blanks[] = {{45, 50}, {75, 50}, {60, 22}, {53, 26}, {55, 72}};
  for (const Pixel& p : blanks) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_FALSE(b.inked(p.x, p.y));
  }
  EXPECT_EQ(b.ink(), (ZamRect{50, 24, 20, 46}));
}

TEST(Zam3dBarChartTest, TheRegionHoldsTheBarWithItsFaces) {
  GraphicsBoard b;
  float value[] = {10};
  Zam3dBarChart chart(&b.display, new ZamChartDataYPoints(1, value, false), 10, 6, b.red);
  chart.setOrigin(100, 140);
  chart.setScales(1, 10);
  ZamRect region;
  chart.getPointRegion(chart.getData(), 0, region, nullptr);
  // The point is at (100, 140 - 10 * 10) = (100, 40). The top face adds 6 above it, giving y 34
  // and height 106; the depth of 10 is part of the width of 20.
  EXPECT_EQ(region, (ZamRect{90, 34, 20, 106}));
  struct Hit {
    ZamPoint p;
    bool in;
  };
  // The far edges x 110 and y 140 count as hits, one pixel beyond them does not. The bounding box
  // is therefore one larger each way than the region.
  const Hit hits[] = {{{90, 34}, true},    {{110, 140}, true}, {{89, 100}, false},
                      {{111, 100}, false}, {{100, 33}, false}, {{100, 141}, false}};
  for (const Hit& h : hits) {
    SCOPED_TRACE(testing::Message() << h.p.x << "," << h.p.y);
    EXPECT_EQ(chart.contains(h.p, h.p, nullptr), h.in);
  }
  ZamRect box;
  chart.boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{90, 34, 21, 107}));
}

TEST(Zam3dBarChartTest, ATranslationKeepsTheScalesExactly) {
  GraphicsBoard b;
  OneBar s(b);
  s.chart.setScales(1.1f, 9.7f);
  s.chart.applyTransform(ZamTransformer(1, 0, 0, 1, 5, -7));
  EXPECT_EQ(s.chart.getOriginX(), 65);
  EXPECT_EQ(s.chart.getOriginY(), 63);
  // Compared exactly: working the scales out again from whole-pixel boxes would lose digits of 1.1
  // and 9.7.
  EXPECT_EQ(s.chart.getScaleX(), 1.1f);
  EXPECT_EQ(s.chart.getScaleY(), 9.7f);
}

TEST(Zam3dBarChartTest, ScalingFollowsTheBarsWithoutTheirFaces) {
  GraphicsBoard b;
  float values[] = {1, 4};
  Zam3dBarChart chart(&b.display, new ZamChartDataYPoints(2, values, false), 10, 6, b.red);
  chart.setOrigin(20, 70);
  chart.setScales(40, 10);
  chart.applyTransform(ZamTransformer(2, 0, 0, 2, 0, 0));
  // The points lie 40 apart and move to 80 apart; the margins allow for rounding to pixels. Depths
  // of 10 and 6 do not grow with the zoom, so counting them would distort the result.
  EXPECT_NEAR(chart.getScaleX(), 80, 1.5);
  EXPECT_NEAR(chart.getScaleY(), 20, 0.5);
  // Boxes no wider than the faces leave the scales alone and never divide by zero.
  Zam3dBarChart thin(&b.display, new ZamChartDataYPoints(1, values, false), 10, 6, b.red);
  thin.setScales(0, 0);
  thin.applyTransform(ZamTransformer(2, 0, 0, 2, 0, 0));
  EXPECT_EQ(thin.getScaleX(), 0);
  EXPECT_EQ(thin.getScaleY(), 0);
}

TEST(Zam3dBarChartTest, EmptyAndMissingSetsDrawNothing) {
  GraphicsBoard b;
  // A set with no points and no set at all are separate paths, and neither may touch a point.
  Zam3dBarChart empty(&b.display, new ZamChartDataYPoints(0), 10, 6, b.red);
  Zam3dBarChart none(&b.display, nullptr, 10, 6, b.red);
  for (Zam3dBarChart* chart : {&empty, &none}) {
    chart->draw(b.bitmap, nullptr, nullptr);
    EXPECT_FALSE(chart->contains(ZamPoint{0, 0}, ZamPoint{0, 0}, nullptr));
  }
  EXPECT_TRUE(b.ink().isEmpty());
}

}  // namespace
