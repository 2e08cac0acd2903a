/*
 * Checks a bar chart that places the bars of several data sets next to each other around each x
 * position. A fixture builds a chart of two sets with known values, and the tests compare bar
 * rectangles, pixels and hits. Others insert, replace and remove sets, where the chart's
 * references decide how long a set lives.
 */
#include "zamvistra/graphics/internal/ZamSideBySideBarChart.h"

#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/internal/ZamChartDataYPoints.h"

namespace {

// Two sets of one value each, 3 and 2, spaced 5 apart, bars 4 wide over
// the base line y = 70 at x = 60.
struct TwoSets {
  explicit TwoSets(GraphicsBoard& b)
      : a{3},
        c{2},
        first(new ZamChartDataYPoints(1, a, false)),
        second(new ZamChartDataYPoints(1, c, false)),
        chart(&b.display, 5, 2, nullptr) {
    blue = b.palette("white", "blue");
    chart.setOrigin(60, 70);
    chart.setScales(1, 10);
    chart.addData(first, b.red);
    chart.addData(second, blue);
  }
  // The fixture obtained this palette itself and so releases it; red comes from the board.
  ~TwoSets() { blue->unLock(); }
  float a[1], c[1];
  ZamChartDataYPoints* first;
  ZamChartDataYPoints* second;
  ZamSideBySideBarChart chart;
  ZamPalette* blue;
};

TEST(ZamSideBySideBarChartTest, TheSetsStandSideBySide) {
  GraphicsBoard b;
  TwoSets s(b);
  ZamRect r;
  s.chart.getDataSetPointPosition(s.first, 0, r, nullptr);
  // Two bars 5 apart are centred on x = 60 by shifts of -2.5 and +2.5, rounded down to -3 and +2.
  // With half a width of 2 they start at 55 and 60.
  EXPECT_EQ(r, (ZamRect{55, 40, 4, 30}));  // moved by -3
  s.chart.getDataSetPointPosition(s.second, 0, r, nullptr);
  EXPECT_EQ(r, (ZamRect{60, 50, 4, 20}));  // moved by +2
  // Never added to the chart, so it can live on the stack; its position comes back empty.
  ZamChartDataYPoints stranger(1);
  s.chart.getDataSetPointPosition(&stranger, 0, r, nullptr);
  EXPECT_TRUE(r.isEmpty());
  s.chart.getIndexRegion(0, r, nullptr);
  EXPECT_EQ(r, (ZamRect{55, 40, 9, 30}));
  s.chart.boundingBox(r, nullptr);
  EXPECT_EQ(r, (ZamRect{55, 40, 9, 30}));
  ZamChartDataBox box;
  ASSERT_TRUE(s.chart.getDataBox(box, nullptr, nullptr));
  EXPECT_EQ(box.yMin, 2);
  // Values are compared, not summed: side by side, 3 and 2 reach up to 3.
  EXPECT_EQ(box.yMax, 3);
}

TEST(ZamSideBySideBarChartTest, EachSetIsDrawnInItsPalette) {
  GraphicsBoard b;
  TwoSets s(b);
  s.chart.draw(b.bitmap, nullptr, nullptr);
  EXPECT_EQ(b.at(56, 45), plat::rgb(255, 0, 0));
  EXPECT_EQ(b.at(61, 55), plat::rgb(0, 0, 255));
  EXPECT_FALSE(b.inked(61, 45));
  EXPECT_EQ(b.ink(), (ZamRect{55, 40, 9, 30}));
  struct Hit {
    ZamPoint p;
    bool in;
  };
  // Hits go by the area around both bars, not by ink: (63, 45) lies above the shorter bar yet
  // counts. The right edge x = 64 is included.
  const Hit hits[] = {{{57, 60}, true}, {{63, 45}, true}, {{64, 45}, true}, {{65, 45}, false}, {{60, 39}, false}};
  for (const Hit& h : hits) {
    SCOPED_TRACE(testing::Message() << h.p.x << "," << h.p.y);
    EXPECT_EQ(s.chart.contains(h.p, h.p, nullptr), h.in);
  }
}

TEST(ZamSideBySideBarChartTest, SetsAreAddedInsertedReplacedAndRemoved) {
  GraphicsBoard b;
  TwoSets s(b);
  auto* third = new ZamChartDataYPoints(1);
  EXPECT_TRUE(s.chart.insertData(0, third, nullptr));
  EXPECT_EQ(s.chart.getData(0), third);
  EXPECT_EQ(s.chart.getDataPalette(0), s.chart.getPalette());  // none stands for the chart's own
  EXPECT_EQ(s.chart.positionOf(s.second), 2);
  auto* spare = new ZamChartDataYPoints(1);
  // With three sets, 3 is the last valid place. A refused set still belongs to the caller, which
  // is why spare can be used again.
  EXPECT_FALSE(s.chart.insertData(4, spare, nullptr));
  EXPECT_TRUE(s.chart.insertData(3, spare, nullptr));  // at the end
  EXPECT_TRUE(s.chart.removeData(3));                  // the last reference: deleted
  EXPECT_FALSE(s.chart.removeData(4));
  EXPECT_FALSE(s.chart.replaceData(4, third, nullptr));
  // A set replaced by itself stays alive.
  EXPECT_TRUE(s.chart.replaceData(0, third, nullptr));
  // The same set is both added and released here, so its count must end where it began.
  EXPECT_EQ(third->getReferences(), 1u);
  EXPECT_TRUE(s.chart.removeData(0));
  EXPECT_EQ(s.chart.getDataCount(), 2u);
  EXPECT_EQ(s.chart.getData(0), s.first);
}

TEST(ZamSideBySideBarChartTest, WithoutSetsNothingIsDrawnOrHit) {
  GraphicsBoard b;
  ZamSideBySideBarChart chart(&b.display, 5, 2, b.red);
  chart.draw(b.bitmap, nullptr, nullptr);
  EXPECT_TRUE(b.ink().isEmpty());
  EXPECT_FALSE(chart.contains(ZamPoint{0, 0}, ZamPoint{0, 0}, nullptr));
  ZamRect box;
  chart.boundingBox(box, nullptr);
  EXPECT_EQ(box.width, 0u);
  EXPECT_EQ(box.height, 0u);
  EXPECT_EQ(chart.getDefaultInteractor(), std::string("SSChDragY"));
}

}  // namespace
