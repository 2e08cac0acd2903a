/*
 * Checks the hit tests, intersections, bounding boxes, arrow heads and fitting of the drawing
 * geometry, and the order and growth of ZamArray. The hit tests work with a point tolerance, 8
 * here, which ZamPointInPolygon() must leave as it found it. Rectangles are a corner plus an
 * unsigned size, so an empty result is a size of 0 rather than a negative one.
 */
#include "zamvistra/display/drawing/ZamGeometry.h"

#include "zamvistra/display/internal/ZamArray.h"

#include <gtest/gtest.h>

namespace {

TEST(ZamGeometryTest, PointsTouchSegmentsWithinTheTolerance) {
  ZamPoint a{0, 0}, b{10, 0};
  // Two units off the line still counts and three does not, a tighter bound than the 8 allowed
  // past the ends.
  EXPECT_TRUE(ZamPointOnSegment({5, 2}, a, b));
  EXPECT_FALSE(ZamPointOnSegment({5, 3}, a, b));
  EXPECT_TRUE(ZamPointOnSegment({18, 0}, a, b));  // the box widens by the tolerance
  EXPECT_FALSE(ZamPointOnSegment({19, 0}, a, b));
  ZamPoint single[] = {{0, 0}};
  EXPECT_FALSE(ZamPointInPolyline({0, 0}, 1, single));
  ZamPoint line[] = {{0, 0}, {10, 0}, {10, 10}};
  EXPECT_TRUE(ZamPointInPolyline({11, 5}, 3, line));
}

TEST(ZamGeometryTest, PolygonInsideFollowsTheHalfOpenRule) {
  ZamPoint square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  struct Case {
    ZamPoint p;
    bool inside;
  } cases[] = {
      {{5, 5}, true},   {{0, 5}, true},   {{10, 10}, true},   // on edges
      {{11, 5}, false}, {{-1, 0}, false}, {{20, 10}, false},  // on an edge's extension
      {{5, 11}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
    EXPECT_EQ(ZamPointInPolygon(c.p, 4, square), c.inside);
  }
  EXPECT_EQ(ZamGetPointTolerance(), 8.0f);  // restored
}

TEST(ZamGeometryTest, IntersectsLinesAndRectangles) {
  ZamPoint at;
  EXPECT_TRUE(ZamLineIntersection({0, 0}, {10, 10}, {0, 10}, {10, 0}, &at));
  EXPECT_EQ(at, (ZamPoint{5, 5}));
  EXPECT_FALSE(ZamLineIntersection({0, 0}, {10, 0}, {0, 1}, {10, 1}, nullptr));
  ZamRect r{0, 0, 10, 10};
  r.intersection({20, 20, 5, 5});
  EXPECT_EQ(r.width, 0u);
  EXPECT_EQ(r.height, 0u);
  ZamRect sum{0, 0, 0, 0};
  sum.add({2, 3, 4, 5});
  sum.add({0, 0, 1, 1});
  EXPECT_EQ(sum, (ZamRect{0, 0, 6, 8}));
  sum.addPoint({-2, 9});
  EXPECT_EQ(sum, (ZamRect{-2, 0, 9, 10}));
}

TEST(ZamGeometryTest, PointsBoxRunsThroughTheOutermostPoints) {
  ZamPoint one[1] = {{3, -4}};
  EXPECT_EQ(ZamPointsBox(1, one), (ZamRect{3, -4, 0, 0}));
  ZamPoint turned[4] = {{10, 0}, {20, 10}, {0, 10}, {10, 20}};
  EXPECT_EQ(ZamPointsBox(4, turned), (ZamRect{0, 0, 20, 20}));
  // The full span of 32-bit coordinates still fits the unsigned width.
  ZamPoint wide[2] = {{INT32_MAX, 0}, {INT32_MIN, -1}};
  EXPECT_EQ(ZamPointsBox(2, wide), (ZamRect{INT32_MIN, -1, 0xFFFFFFFFu, 1}));
}

TEST(ZamGeometryTest, ArrowHeadsAndFitting) {
  ZamPoint head[3];
  ZamComputeArrow({0, 0}, {100, 0}, 1.0f, head);
  EXPECT_EQ(head[0], (ZamPoint{100, 0}));
  // The barbs lie 8 behind the tip and 4 to either side: 100 - 8 = 92.
  EXPECT_EQ(head[1], (ZamPoint{92, -4}));
  EXPECT_EQ(head[2], (ZamPoint{92, 4}));
  ZamComputeArrow({0, 0}, {0, -50}, 1.0f, head);
  EXPECT_EQ(head[0], (ZamPoint{0, -50}));
  EXPECT_EQ(head[1], (ZamPoint{4, -42}));
  ZamComputeArrow({0, 0}, {30, 40}, 1.0f, head);
  EXPECT_EQ(head[0], (ZamPoint{30, 40}));
  ZamTransformer fit;
  // The box is stretched by 200 / 100 = 2 across and 200 / 50 = 4 down, so its proportions are not
  // kept.
  ZamFitTransformer({10, 10, 100, 50}, {0, 0, 200, 200}, fit);
  ZamRect mapped{10, 10, 100, 50};
  fit.apply(mapped);
  EXPECT_EQ(mapped, (ZamRect{0, 0, 200, 200}));
}

TEST(ZamArrayTest, GrowsByItsStepAndKeepsOrder) {
  ZamArray array(4);
  int items[8];
  for (int i = 0; i < 4; ++i) EXPECT_EQ(array.add(&items[i]), i + 1);
  EXPECT_EQ(array.capacity(), 4);
  // The array is full at 4; the fifth item takes the capacity to 7.
  array.add(&items[4]);
  EXPECT_EQ(array.capacity(), 7);
  array.insert(0, &items[5]);
  // An index past the end appends.
  array.insert(99, &items[6]);
  EXPECT_EQ(array[0], &items[5]);
  EXPECT_EQ(array[6], &items[6]);
  EXPECT_EQ(array.getIndex(&items[0]), 1);
  EXPECT_EQ(array.remove(&items[7]), -1);
  // remove() returns the count left, here 7 - 1, or -1 for an item it does not hold.
  EXPECT_EQ(array.remove(&items[0]), 6);
  EXPECT_EQ(array[1], &items[1]);
  EXPECT_EQ(array.erase(10), 6);  // out of range: nothing
  // A capacity below the count drops the items beyond it.
  array.setCapacity(2);
  EXPECT_EQ(array.count(), 2);
}

}  // namespace
