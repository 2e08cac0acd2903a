/*
 * Checks a chart that draws its values as steps down to a base line, on a bitmap, by hit tests and
 * through the points it computes. SmallStair supplies a three-point chart whose pixel positions
 * can be worked out by hand, and CountingStair counts the notices of a changed data size. A data
 * value reaches the view as origin x plus the scaled x and origin y minus the scaled y, so larger
 * values lie at smaller y. The tests also cover replacing the data set, editing points from the
 * view, and empty or absent sets.
 */
#include "zamvistra/graphics/charts/ZamStairChart.h"

#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/charts/ZamChartDataPoints.h"
#include "zamvistra/graphics/internal/ZamChartDataYPoints.h"

#include <cmath>

namespace {

// Values 2, 4, 1 at x 10, 30, 50 over the base line y = 70.
struct SmallStair {
  // With scale 20 the indices 0, 1, 2 land on x 10, 30, 50; with scale 10 the values put the step
  // tops at y 50, 30 and 60.
  explicit SmallStair(GraphicsBoard& b)
      : values{2, 4, 1}, chart(&b.display, new ZamChartDataYPoints(3, values, false), b.red) {
    chart.setOrigin(10, 70);
    chart.setScales(20, 10);
  }
  // The data set works on this array itself: tests write to it and the chart follows, and pushed
  // values show up here. It is declared before the chart so that it is filled first and destroyed
  // last.
  float values[3];
  ZamStairChart chart;
};

struct CountingStair : ZamStairChart {
  using ZamStairChart::ZamStairChart;
  // A call made while the base class is being constructed would not reach this override, so the
  // count covers changes after construction.
  void dataSizeChanged() override { ++changes; }
  int changes = 0;
};

TEST(ZamStairChartTest, EachValueHoldsUntilTheNextPoint) {
  struct Pixel {
    int x, y;
    bool inked;
  };
  const Pixel pixels[] = {
      {20, 60, true},  {20, 45, false},  // first step, height 20
      {40, 35, true},  {40, 25, false},  // second step, height 40
      {12, 69, true},  {45, 71, false},  // just above and below the base line
      {55, 65, false}, {8, 65, false},   // the last step has no width
  };
  GraphicsBoard b;
  SmallStair s(b);
  s.chart.draw(b.bitmap, nullptr, nullptr);
  for (const Pixel& p : pixels) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(b.inked(p.x, p.y), p.inked);
  }
  EXPECT_TRUE(b.errors.lines.empty());
}

TEST(ZamStairChartTest, HitTestFollowsTheSteps) {
  struct Hit {
    ZamPoint p;
    bool in;
  };
  // The outline belongs to the chart: the corners (10, 50) and (30, 30) and the base line up to x
  // 50 hit, while one pixel above a top, right of the end or below the base line misses.
  const Hit hits[] = {{{10, 50}, true}, {{30, 30}, true},  {{20, 49}, false}, {{40, 70}, true},
                      {{50, 70}, true}, {{51, 70}, false}, {{40, 71}, false}};
  GraphicsBoard b;
  SmallStair s(b);
  for (const Hit& h : hits) {
    SCOPED_TRACE(testing::Message() << h.p.x << "," << h.p.y);
    EXPECT_EQ(s.chart.contains(h.p, h.p, nullptr), h.in);
  }
  s.values[0] = s.values[1] = s.values[2] = 0;  // collapsed onto the base line
  EXPECT_TRUE(s.chart.contains(ZamPoint{20, 70}, ZamPoint{20, 70}, nullptr));
  EXPECT_FALSE(s.chart.contains(ZamPoint{20, 69}, ZamPoint{20, 69}, nullptr));
}

TEST(ZamStairChartTest, TheResultsChartSpansItsScale) {
  GraphicsBoard b;
  ZamStairChart chart(&b.display, new ZamChartDataYPoints(40), nullptr);
  chart.setOrigin(422, 331);
  chart.setScales(7.75487f, 6.12799f);
  std::uint32_t n = 0;
  const ZamPoint* p = chart.computePoints(n, nullptr, nullptr);
  ASSERT_EQ(n, 42u);  // the values and two base-line points
  EXPECT_EQ(p[0].x, 422);
  // The last value sits at 422 + 39 * 7.75487 = 724.4, cut to 724. The two points after it run
  // back along the base line and close the polygon.
  EXPECT_EQ(p[39].x, 724);
  EXPECT_EQ(p[40], (ZamPoint{724, 331}));
  EXPECT_EQ(p[41], (ZamPoint{422, 331}));
}

TEST(ZamStairChartTest, DataToViewMapping) {
  struct Case {
    ZamFloatPoint data;
    ZamPoint computed;  // truncating each product
    ZamPoint position;  // truncating the sum
  };
  // The two roundings part where a product has a fraction. For (1, 1) the products are 2.5 and
  // 1.5: cut first they give 10 + 2 and 70 - 1 = 69, while cutting the sum 68.5 gives 68. For (-1,
  // -1) the x is 10 - 2 = 8 against 7.5 cut to 7.
  const Case cases[] = {
      {{0, 0}, {10, 70}, {10, 70}},
      {{1, 1}, {12, 69}, {12, 68}},
      {{-1, -1}, {8, 71}, {7, 71}},
      {{4, 10}, {20, 55}, {20, 55}},
  };
  GraphicsBoard b;
  ZamFloatPoint pairs[4];
  for (int i = 0; i < 4; ++i) pairs[i] = cases[i].data;
  ZamStairChart chart(&b.display, new ZamChartDataPoints(4, pairs, false), nullptr);
  chart.setOrigin(10, 70);
  chart.setScales(2.5f, 1.5f);
  std::uint32_t n = 0;
  const ZamPoint* p = chart.computePoints(n, nullptr, nullptr);
  ASSERT_EQ(n, 6u);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p[i], cases[i].computed);
    EXPECT_EQ(chart.getPointPosition(std::uint32_t(i), nullptr), cases[i].position);
  }
  // Through a transformer: the float form, shifted.
  ZamTransformer shift(1, 0, 0, 1, 100, 5);
  // The fraction survives until after the transformation: 68.5 + 5 = 73.5 gives 73, where shifting
  // the already cut 69 would give 74.
  p = chart.computePoints(n, nullptr, &shift);
  EXPECT_EQ(p[1], (ZamPoint{112, 73}));
  EXPECT_EQ(p[4].y, 75);  // the base line moves too
}

TEST(ZamStairChartTest, AClipAboveTheBaseLineClosesAlongItsBottom) {
  GraphicsBoard b;
  SmallStair s(b);
  // The clip covers y 20 to 49, so the closing points move up from the base line at 70 to its
  // lower edge at 50.
  ZamRect clip{0, 20, 120, 30};
  std::uint32_t n = 0;
  const ZamPoint* p = s.chart.computePoints(n, &clip, nullptr);
  ASSERT_EQ(n, 5u);
  EXPECT_EQ(p[3].y, 50);
  EXPECT_EQ(p[4].y, 50);
  ZamRegion region;
  region.add(clip);
  s.chart.draw(b.bitmap, nullptr, &region);
  EXPECT_TRUE(b.inked(40, 45));
  EXPECT_FALSE(b.inked(40, 60));  // outside the clip
}

TEST(ZamStairChartTest, OnePointEmptySetsAndNoSet) {
  GraphicsBoard b;
  float one[] = {3};
  ZamStairChart chart(&b.display, new ZamChartDataYPoints(1, one, false), b.red);
  chart.setOrigin(10, 70);
  chart.setScales(20, 10);
  // The point lies at (10, 40). The tolerance applies to x and y separately: (13, 36) is off by 3
  // and 4 and hits, although its straight distance is 5; (15, 36) is off by 5 in x and misses.
  EXPECT_EQ(chart.pointIndexAt(4, ZamPoint{13, 36}, nullptr), 0);
  EXPECT_EQ(chart.pointIndexAt(4, ZamPoint{15, 36}, nullptr), -1);
  chart.draw(b.bitmap, nullptr, nullptr);
  EXPECT_TRUE(b.ink().isEmpty());  // a step of no width
  chart.setData(new ZamChartDataYPoints(0));
  chart.draw(b.bitmap, nullptr, nullptr);
  EXPECT_EQ(chart.pointIndexAt(4, ZamPoint{10, 70}, nullptr), -1);
  EXPECT_FALSE(chart.contains(ZamPoint{10, 70}, ZamPoint{10, 70}, nullptr));
  ZamRect box;
  chart.boundingBox(box, nullptr);
  // With no points the box shrinks to one pixel at the origin, and the same holds below with no
  // set at all.
  EXPECT_EQ(box, (ZamRect{10, 70, 1, 1}));
  chart.setData(nullptr);
  chart.draw(b.bitmap, nullptr, nullptr);
  chart.boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{10, 70, 1, 1}));
  ZamRect region;
  EXPECT_FALSE(chart.pushValue(1, region, nullptr));
  chart.fitInRect(ZamRect{0, 0, 50, 50});
  EXPECT_EQ(chart.getOriginX(), 10);
  EXPECT_TRUE(b.ink().isEmpty());
}

TEST(ZamStairChartTest, SetDataCountsReferencesAndSizeChanges) {
  GraphicsBoard b;
  auto* first = new ZamChartDataYPoints(3);
  CountingStair chart(&b.display, first, nullptr);
  EXPECT_EQ(first->getReferences(), 1u);
  chart.setData(first);  // the set held stays alive
  EXPECT_EQ(first->getReferences(), 1u);
  // A new set of the same length is no size change; going from 3 to 5 values is one.
  chart.setData(new ZamChartDataYPoints(3));
  EXPECT_EQ(chart.changes, 0);
  chart.setData(new ZamChartDataYPoints(5));
  EXPECT_EQ(chart.changes, 1);
  std::unique_ptr<ZamGraphic> copy(chart.copy());
  auto* other = static_cast<ZamStairChart*>(copy.get());
  // The copy gets a data set of its own, so editing one chart's values leaves the other's alone.
  EXPECT_NE(other->getData(), chart.getData());
  EXPECT_EQ(other->getData()->getReferences(), 1u);
}

TEST(ZamStairChartTest, FittingPushingAndDraggingPoints) {
  GraphicsBoard b;
  SmallStair s(b);
  // The scales come from 100 / 2 = 50 across and 40 / 4 = 10 up, with the base line on the lower
  // edge.
  s.chart.fitInRect(ZamRect{0, 0, 100, 40});
  EXPECT_EQ(s.chart.getScaleX(), 50);  // x 0 .. 2
  EXPECT_EQ(s.chart.getScaleY(), 10);  // values above 0: from the base line to the largest
  EXPECT_EQ(s.chart.getOriginX(), 0);
  EXPECT_EQ(s.chart.getOriginY(), 40);
  ZamRect region;
  // The values move one place to the left, 2, 4, 1 becoming 4, 1, 3, and the first one drops out.
  ASSERT_TRUE(s.chart.pushValue(3, region, nullptr));
  EXPECT_EQ(s.values[0], 4);
  EXPECT_EQ(s.values[2], 3);
  EXPECT_EQ(region, (ZamRect{-1, -1, 102, 43}));  // the box holds the base-line row
  // y 20 means (40 - 20) / 10 = 2. The x of 77 has no effect, since this kind of set takes x from
  // the index.
  s.chart.setPointFromView(1, ZamPoint{77, 20}, nullptr);
  EXPECT_EQ(s.values[1], 2);
  ZamRect around;
  // A moved point alters the steps on both sides, so the region spans its neighbours: x 0 to 100
  // and y from 0, the top of value 4, to 20.
  s.chart.getIndexRegion(1, around, nullptr);
  EXPECT_EQ(around, (ZamRect{0, 0, 101, 21}));
  s.chart.setScales(0, 0);  // a zero scale neither divides nor moves the point
  s.chart.setPointFromView(1, ZamPoint{5, 5}, nullptr);
  EXPECT_EQ(s.values[1], 2);
  ZamChartDataBox window;
  EXPECT_FALSE(s.chart.computeDataWindow(ZamRect{5, 5, 10, 10}, ZamChartDataBox{0, 0, 2, 4}, window, nullptr));
  EXPECT_EQ(window.xMax, 0);  // the degenerate box at the data box's corner
}

TEST(ZamStairChartTest, ATransformationMovesOriginAndScales) {
  GraphicsBoard b;
  SmallStair s(b);
  ZamTransformer zoom(2, 0, 0, 2, 5, 0);
  ZamRect before;
  // The box seen through the transformer is taken first, because applyTransform moves that change
  // into the chart: origin 10 * 2 + 5 = 25 and 70 * 2 = 140, scales doubled. Drawn without a
  // transformer it must then fill the same box.
  s.chart.boundingBox(before, &zoom);
  s.chart.applyTransform(zoom);
  EXPECT_EQ(s.chart.getOriginX(), 25);
  EXPECT_EQ(s.chart.getOriginY(), 140);
  EXPECT_EQ(s.chart.getScaleX(), 40);
  EXPECT_EQ(s.chart.getScaleY(), 20);
  ZamRect after;
  s.chart.boundingBox(after, nullptr);
  EXPECT_EQ(after, before);
}

}  // namespace
