/*
 * Checks the data sets behind the charts: single values placed at their index, pairs with their
 * own x, and points computed by a function. The tests cover the range lookup used to find the
 * points near a span, the box that must follow edits, and who owns the arrays. Sets of values find
 * a range by calculation from the step, sets of pairs by searching. Sets are counted by reference
 * and delete themselves at the last release.
 */
#include "zamvistra/graphics/charts/ZamChartData.h"

#include "zamvistra/graphics/charts/ZamChartDataPoints.h"
#include "zamvistra/graphics/internal/ZamChartDataFunction.h"
#include "zamvistra/graphics/internal/ZamChartDataYPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const float kShipped[40] = {38, 23, 36, 21, 2,  27, 32, 25, 22, 15, 4,  13, 18, 35, 32, 25, 38, 39, 36, 5,
                            18, 35, 16, 9,  22, 31, 36, 29, 10, 27, 32, 25, 38, 15, 20, 37, 2,  19, 0,  9};

// Goes by the count alone, so with 0 it does not touch the pointer, whatever the lookup returned.
std::vector<float> xsOf(const ZamFloatPoint* points, std::uint32_t count) {
  std::vector<float> xs;
  for (std::uint32_t i = 0; i < count; ++i) xs.push_back(points[i].x);
  return xs;
}

TEST(ZamChartDataTest, ValueSetsSpanTheirIndexes) {
  // The constructor takes a non-const array, hence the cast; false leaves it with the caller, and
  // this test does not write through it. The y range 0 to 39 comes from indexes 38 and 17, not
  // from the count.
  ZamChartDataYPoints set(40, const_cast<float*>(kShipped), false);
  EXPECT_EQ(set.getXMin(), 0);
  EXPECT_EQ(set.getXMax(), 39);
  EXPECT_EQ(set.getXStep(), 1);
  ZamChartDataBox box;
  set.getBox(box);
  EXPECT_EQ(box.xMin, 0);
  EXPECT_EQ(box.yMin, 0);
  EXPECT_EQ(box.xMax, 39);
  EXPECT_EQ(box.yMax, 39);
  EXPECT_EQ(set.getPoint(4).y, 2);
  EXPECT_EQ(set.getPoint(4).x, 4);
  EXPECT_FALSE(set.isReadOnly());
}

TEST(ZamChartDataTest, PointsInRangeByTheStepTakeOneBeyondEachEnd) {
  struct Case {
    ZamChartDataBox box;
    std::vector<float> xs;
  };
  // For 2.5 to 4.5 the indexes 2 and 4 at or below the ends widen by one to 1 and 5. The result is
  // cut to the indexes that exist, as 0 to 9 shows. A NaN range must give nothing instead of being
  // turned into an index.
  const Case cases[] = {
      {{2.5f, 0, 4.5f, 0}, {1, 2, 3, 4, 5}},
      {{0, 0, 9, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {{-50, 0, 1, 0}, {0, 1, 2}},
      {{20, 0, 30, 0}, {}},  // wholly beyond the data
      {{std::nanf(""), 0, std::nanf(""), 0}, {}},
  };
  ZamChartDataYPoints set(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.box.xMin << ".." << c.box.xMax);
    // A start value no case expects, so a lookup that leaves the count unset is noticed.
    std::uint32_t n = 99;
    const ZamFloatPoint* points = set.getPointsInRange(c.box, n);
    EXPECT_EQ(xsOf(points, n), c.xs);
  }
  ZamChartDataYPoints one(1);
  EXPECT_EQ(one.getXMax(), 0);
  EXPECT_EQ(one.getXStep(), 0);
  std::uint32_t n = 0;
  one.getPointsInRange(ZamChartDataBox{0, 0, 0, 0}, n);  // a step of 0 counts as 1
  EXPECT_EQ(n, 1u);
  ZamChartDataYPoints empty(0);
  empty.getPointsInRange(ZamChartDataBox{0, 0, 5, 0}, n);
  EXPECT_EQ(n, 0u);
}

TEST(ZamChartDataTest, PointsInRangeBySearch) {
  struct Case {
    ZamChartDataBox box;
    std::vector<float> xs;
  };
  // 3 to 5 holds the point at 3 and takes the neighbours 1 and 7 with it, so lines to points
  // outside the span can be drawn. Past the data the last point remains here, where the set of
  // values gives none.
  const Case cases[] = {
      {{3, 0, 5, 0}, {1, 3, 7}},
      {{0, 0, 1, 0}, {0, 1, 3}},
      {{20, 0, 30, 0}, {12}},  // starts after the last point: that point alone
      {{-9, 0, -5, 0}, {0, 1}},
  };
  ZamFloatPoint pairs[] = {{0, 5}, {1, 6}, {3, 7}, {7, 8}, {12, 9}};
  ZamChartDataPoints set(5, pairs, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.box.xMin << ".." << c.box.xMax);
    std::uint32_t n = 0;
    const ZamFloatPoint* points = set.getPointsInRange(c.box, n);
    EXPECT_EQ(xsOf(points, n), c.xs);
  }
}

TEST(ZamChartDataTest, EditsKeepTheBoxUpToDate) {
  ZamChartDataPoints set(2);
  set.setPoint(0, ZamFloatPoint{1, -2});
  set.setPoint(1, ZamFloatPoint{4, 8});
  ZamChartDataBox box;
  set.getBox(box);
  EXPECT_EQ(box.xMin, 1);
  EXPECT_EQ(box.yMin, -2);
  EXPECT_EQ(box.xMax, 4);
  EXPECT_EQ(box.yMax, 8);
  // Adding a point: a longer array replaces the owned one.
  auto* more = new ZamFloatPoint[3]{{1, -2}, {4, 8}, {6, 20}};
  set.setPoints(3, more, true);
  EXPECT_EQ(set.getCount(), 3u);
  // The last index, 3 - 1 = 2, while the box below takes 6 from the real x of the last pair.
  EXPECT_EQ(set.getXMax(), 2);
  set.getBox(box);
  EXPECT_EQ(box.xMax, 6);
  EXPECT_EQ(box.yMax, 20);
  // Freeing the held array before noticing that it is the same one would leave the set with a
  // dangling pointer.
  set.setPoints(3, more, true);  // the same array stays
  EXPECT_EQ(set.getPoint(2).y, 20);
  // Removing every point.
  set.setPoints(0, new ZamFloatPoint[1], true);
  set.getBox(box);
  EXPECT_EQ(box.xMax, 0);
  EXPECT_EQ(box.yMax, 0);
  EXPECT_EQ(set.getXMax(), 0);
  set.setPoint(0, ZamFloatPoint{1, 1});  // out of range: ignored
  EXPECT_EQ(set.getCount(), 0u);
}

TEST(ZamChartDataTest, ValueEditsAndPushes) {
  ZamChartDataYPoints set(3);
  set.setPoint(1, ZamFloatPoint{50, 7});  // x is the index
  EXPECT_EQ(set.getPoint(1).x, 1);
  EXPECT_EQ(set.getPoint(1).y, 7);
  // A push drops the first value and moves the others down: 0, 7, 0 becomes 7, 0, -3.
  set.pushValue(-3);
  EXPECT_EQ(set.getPoint(0).y, 7);
  EXPECT_EQ(set.getPoint(2).y, -3);
  ZamChartDataBox box;
  set.getBox(box);
  EXPECT_EQ(box.yMin, -3);
  EXPECT_EQ(box.yMax, 7);
  float* values = set.getValues();
  set.setValues(3, values, true);  // the array held is not freed
  EXPECT_EQ(set.getPoint(0).y, 7);
  ZamChartDataYPoints empty(0);
  empty.pushValue(4);
  EXPECT_EQ(empty.getCount(), 0u);
}

TEST(ZamChartDataTest, ValuesThatAreNotFiniteStayOutOfTheBox) {
  float values[] = {std::nanf(""), 3, INFINITY, -1};
  ZamChartDataYPoints set(4, values, false);
  ZamChartDataBox box;
  set.getBox(box);
  EXPECT_EQ(box.yMin, -1);
  EXPECT_EQ(box.yMax, 3);
  // A pair counts as a whole: the NaN x also keeps its y of 1 out, so the lowest y is 5.
  ZamFloatPoint pairs[] = {{std::nanf(""), 1}, {2, 5}};
  ZamChartDataPoints points(2, pairs, false);
  points.getBox(box);
  EXPECT_EQ(box.xMin, 2);
  EXPECT_EQ(box.yMin, 5);
}

TEST(ZamChartDataTest, FunctionSetsAreReadOnly) {
  ZamChartDataFunction set(0, 4, 5, [](float x) { return x * x; });
  EXPECT_TRUE(set.isReadOnly());
  // Five points over 0 to 4 leave four gaps, so the step is 4 / 4 = 1.
  EXPECT_EQ(set.getXStep(), 1);
  // Ignored, as the set is read-only; the point at 2 still gives 2 * 2 = 4.
  set.setPoint(2, ZamFloatPoint{0, 0});
  EXPECT_EQ(set.getPoint(2).y, 4);
  ZamChartDataBox box;
  set.getBox(box);
  EXPECT_EQ(box.yMax, 16);
  std::unique_ptr<ZamChartData> copy(set.copy());
  EXPECT_EQ(copy->getPoint(3).y, 9);
}

TEST(ZamChartDataTest, TheLastReleaseDeletesTheSet) {
  auto* set = new ZamChartDataYPoints(2);
  set->reference();
  set->reference();
  set->release();
  // Two references less one release leave 1, so a new set starts at 0 and belongs to nobody until
  // it is referenced.
  EXPECT_EQ(set->getReferences(), 1u);
  set->release();  // deleted here; the sanitizers see a leak otherwise
}

}  // namespace
