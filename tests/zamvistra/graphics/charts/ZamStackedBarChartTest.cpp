/*
 * Checks a bar chart that stacks the values of several data sets at each x position. Values above
 * zero pile up from the base line and the others hang below it, each group with its own running
 * sum. The tests follow these sums from values to rectangles and pixels, and back from view points
 * to values and picked sets.
 */
#include "zamvistra/graphics/internal/ZamStackedBarChart.h"

#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/internal/ZamChartDataYPoints.h"

namespace {

// Three sets of one value each, 2, -1 and 3, bars 6 wide over the base
// line y = 40 at x = 60, 5 view units per unit of value.
struct ThreeSets {
  explicit ThreeSets(GraphicsBoard& b) : values{{2}, {-1}, {3}}, chart(&b.display, 3, nullptr) {
    palettes[0] = b.palette("white", "red");
    palettes[1] = b.palette("white", "blue");
    palettes[2] = b.palette("white", "green");
    chart.setOrigin(60, 40);
    chart.setScales(1, 5);
    for (int k = 0; k < 3; ++k) {
      sets[k] = new ZamChartDataYPoints(1, values[k], false);
      chart.addData(sets[k], palettes[k]);
    }
  }
  // Releases the three palettes that the constructor obtained from the board.
  ~ThreeSets() {
    for (ZamPalette* p : palettes) p->unLock();
  }
  float values[3][1];
  ZamChartDataYPoints* sets[3];
  ZamPalette* palettes[3];
  ZamStackedBarChart chart;
};

TEST(ZamStackedBarChartTest, PositiveValuesPileUpAndTheOthersHangBelow) {
  GraphicsBoard b;
  ThreeSets s(b);
  // At 5 units per value the first bar covers y 30 to 40 and the negative one 40 to 45. The third
  // starts on the first, not on the second: 30 - 15 = 15.
  const ZamRect placed[] = {{57, 30, 6, 10}, {57, 40, 6, 5}, {57, 15, 6, 15}};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    ZamRect r;
    s.chart.getDataSetPointPosition(s.sets[k], 0, r, nullptr);
    EXPECT_EQ(r, placed[k]);
  }
  ZamRect stack;
  s.chart.getIndexRegion(0, stack, nullptr);
  EXPECT_EQ(stack, (ZamRect{57, 15, 6, 30}));
  ZamChartDataBox box;
  ASSERT_TRUE(s.chart.getDataBox(box, nullptr, nullptr));
  EXPECT_EQ(box.yMin, -1);
  // The top of the stack, 2 + 3, not the largest single value.
  EXPECT_EQ(box.yMax, 5);
  s.chart.draw(b.bitmap, nullptr, nullptr);
  EXPECT_EQ(b.at(60, 35), plat::rgb(255, 0, 0));
  EXPECT_EQ(b.at(60, 42), plat::rgb(0, 0, 255));
  EXPECT_EQ(b.at(60, 20), b.rgbOf("green"));
  EXPECT_EQ(b.ink(), (ZamRect{57, 15, 6, 30}));
}

TEST(ZamStackedBarChartTest, PickingFindsTheTopOfEachValueOnTheStack) {
  GraphicsBoard b;
  ThreeSets s(b);
  struct Case {
    ZamPoint p;
    std::int32_t index;
    int set;
  };
  // Picking aims at the outer end of each bar at x = 60, within 4 units. So (64, 15) hits and (65,
  // 15) misses, and (60, 22), though inside a bar, is 7 from one end and 8 from the next.
  const Case cases[] = {{{60, 15}, 0, 2}, {{61, 30}, 0, 0},   {{60, 45}, 0, 1},
                        {{64, 15}, 0, 2}, {{65, 15}, -1, -1}, {{60, 22}, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
    int set = -1;
    EXPECT_EQ(s.chart.pickDataPoint(4, set, c.p, nullptr), c.index);
    EXPECT_EQ(set, c.set);
  }
  ZamPoint top;
  ASSERT_TRUE(s.chart.getStackedPointPosition(s.sets[1], 0, top, nullptr));
  EXPECT_EQ(top, (ZamPoint{60, 45}));
  ZamChartDataYPoints stranger(1);
  EXPECT_FALSE(s.chart.getStackedPointPosition(&stranger, 0, top, nullptr));
}

TEST(ZamStackedBarChartTest, AValueSetFromTheViewLeavesTheBarsBeneathOut) {
  GraphicsBoard b;
  ThreeSets s(b);
  // The point y = 10 stands for a total of (40 - 10) / 5 = 6; less the 2 beneath, the set's own
  // value becomes 4. It shows up in the fixture's array, which the set uses directly.
  s.chart.setStackedPointFromView(s.sets[2], 0, ZamPoint{60, 10}, nullptr);
  EXPECT_EQ(s.values[2][0], 4);
  s.chart.setStackedPointFromView(s.sets[1], 0, ZamPoint{60, 50}, nullptr);
  EXPECT_EQ(s.values[1][0], -2);
  s.values[1][0] = 0;  // no height, at the bottom of the stack
  ZamRect r;
  s.chart.getDataSetPointPosition(s.sets[1], 0, r, nullptr);
  // Zero joins the group below, so the flat bar sits on the base line and not on top of the first
  // bar.
  EXPECT_EQ(r, (ZamRect{57, 40, 6, 0}));
  int set = -1;
  EXPECT_EQ(s.chart.pickDataPoint(0, set, ZamPoint{60, 40}, nullptr), 0);
  EXPECT_EQ(set, 1);
}

TEST(ZamStackedBarChartTest, ShorterSetsHaveNoPointsBeyondTheirCount) {
  GraphicsBoard b;
  float longer[] = {1, 2, 3};
  ZamStackedBarChart chart(&b.display, 2, b.red);
  chart.setOrigin(10, 70);
  chart.setScales(20, 10);
  chart.addData(new ZamChartDataYPoints(3, longer, false), nullptr);
  // Both sets share the array, so reading this one beyond its single value would find another 3 at
  // index 2 and double that bar's height.
  chart.addData(new ZamChartDataYPoints(1, longer, false), nullptr);
  ZamRect r;
  chart.getIndexRegion(2, r, nullptr);
  EXPECT_EQ(r, (ZamRect{48, 40, 4, 30}));
  int set = -1;
  EXPECT_EQ(chart.pickDataPoint(1, set, ZamPoint{50, 40}, nullptr), 2);
  EXPECT_EQ(set, 0);
  chart.draw(b.bitmap, nullptr, nullptr);
  // Bars 4 wide at x 10, 30 and 50 span 8 to 52; the tallest, 3 * 10, rises from 70 to 40.
  EXPECT_EQ(b.ink(), (ZamRect{8, 40, 44, 30}));
  EXPECT_EQ(chart.getDefaultInteractor(), std::string("SChDragY"));
}

}  // namespace
