/*
 * Checks bars drawn from a base line or a base column. Chart values become view points through
 * origin and scales, with y growing downwards, and a bar spans from its point to the base.
 * Drawing, hit testing and the bounding box are compared against the same worked coordinates, then
 * a transformation is applied and must leave the picture consistent.
 */
#include "zamvistra/graphics/internal/ZamBarChart.h"

#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/charts/ZamChartDataPoints.h"

namespace {

// Points (1, 3) and (3, -2) at scale 10 from the origin (20, 50).
ZamChartData* twoBars() {
  // The set goes to the chart that is built with it, so callers neither keep nor delete it.
  auto* set = new ZamChartDataPoints(2);
  set->setPoint(0, ZamFloatPoint{1, 3});
  set->setPoint(1, ZamFloatPoint{3, -2});
  return set;
}

struct Pixel {
  int x, y;
  bool inked;
};

TEST(ZamBarChartTest, VerticalBarsRiseAndFallFromTheBaseLine) {
  const Pixel pixels[] = {
      {30, 21, true}, {30, 49, true}, {30, 19, false}, {30, 51, false},  // up to y 20
      {26, 35, true}, {33, 35, true}, {25, 35, false}, {34, 35, false},  // x 26 .. 33
      {50, 51, true}, {50, 69, true}, {50, 71, false}, {50, 45, false},  // down to y 70
  };
  GraphicsBoard b;
  // The points fall at (20 + 10, 50 - 30) = (30, 20) and (20 + 30, 50 + 20) = (50, 70). The 4 is
  // half a bar's width; 64 gives upright bars here, 32 lying ones in the next test.
  ZamBarChart chart(&b.display, twoBars(), 4, 64, b.red);
  chart.setOrigin(20, 50);
  chart.setScales(10, 10);
  chart.draw(b.bitmap, nullptr, nullptr);
  for (const Pixel& p : pixels) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(b.inked(p.x, p.y), p.inked);
  }
  EXPECT_EQ(chart.barOf(ZamPoint{30, 20}, ZamPoint{20, 50}), (ZamRect{26, 20, 8, 30}));
  // x 34 is 30 + 4. Hit testing includes that edge although the painted pixels end at 33.
  EXPECT_TRUE(chart.contains(ZamPoint{34, 20}, ZamPoint{34, 20}, nullptr));  // edges included
  EXPECT_FALSE(chart.contains(ZamPoint{35, 20}, ZamPoint{35, 20}, nullptr));
  ZamRect box;
  chart.boundingBox(box, nullptr);
  EXPECT_EQ(box.x, 26);
  EXPECT_EQ(box.right(), 54);
  EXPECT_EQ(box.y, 20);
  EXPECT_EQ(box.bottom(), 70);
}

TEST(ZamBarChartTest, HorizontalBarsGrowFromTheBaseColumn) {
  GraphicsBoard b;
  // From the origin (60, 70) the points fall at (70, 40) and (90, 90), and half the thickness is
  // 2, so the first bar covers y 38 to 41.
  ZamBarChart chart(&b.display, twoBars(), 2, 32, b.red);
  chart.setOrigin(60, 70);
  chart.setScales(10, 10);
  EXPECT_EQ(chart.getDirection(), 32);
  chart.draw(b.bitmap, nullptr, nullptr);
  EXPECT_TRUE(b.inked(65, 40));  // point (70, 40): x 60 .. 69
  EXPECT_FALSE(b.inked(71, 40));
  EXPECT_FALSE(b.inked(65, 43));                                             // y 38 .. 41
  EXPECT_TRUE(chart.contains(ZamPoint{75, 90}, ZamPoint{75, 90}, nullptr));  // point (90, 90): x 60 .. 90
  EXPECT_FALSE(chart.contains(ZamPoint{59, 90}, ZamPoint{59, 90}, nullptr));
}

TEST(ZamBarChartTest, ATransformationKeepsTheBarsInPlace) {
  GraphicsBoard b;
  ZamBarChart chart(&b.display, twoBars(), 4, 64, b.red);
  chart.setOrigin(20, 50);
  chart.setScales(10, 10);
  ZamTransformer shift(1, 0, 0, 1, 7, -3);
  ZamRect before;
  // Measured through the shift before it is applied; afterwards the chart must give the same box
  // with no transformer.
  chart.boundingBox(before, &shift);
  chart.applyTransform(shift);
  EXPECT_EQ(chart.getOriginX(), 27);
  EXPECT_EQ(chart.getOriginY(), 47);
  ZamRect after;
  chart.boundingBox(after, nullptr);
  EXPECT_EQ(after, before);
}

}  // namespace
