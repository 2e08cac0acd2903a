/*
 * Draws the same three values as a line chart and as a filled polygon and checks inked pixels,
 * hits and bounding boxes. A shared template fixes origin and scales, so both tests use the same
 * vertices. The line must leave the area beneath it blank, while the polygon must fill it.
 */
#include "zamvistra/graphics/internal/ZamPolylineChart.h"

#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/internal/ZamChartDataYPoints.h"
#include "zamvistra/graphics/internal/ZamPolygonChart.h"

namespace {

// A chart of the values 1, 5 and 3 at x 10, 50 and 90 over the base line
// y = 70, drawn on the board.
template <typename Chart>
struct OneFiveThree {
  explicit OneFiveThree(GraphicsBoard& b) : chart(&b.display, new ZamChartDataYPoints(3, values, false), b.red) {
    chart.setOrigin(10, 70);
    chart.setScales(40, 10);
    chart.draw(b.bitmap, nullptr, nullptr);
  }
  // Declared before chart because members are initialised in that order and the data set is handed
  // a pointer to this array.
  float values[3] = {1, 5, 3};
  Chart chart;
};

TEST(ZamPolylineChartTest, ALineThroughThePoints) {
  GraphicsBoard b;
  OneFiveThree<ZamPolylineChart> drawn(b);
  ZamPolylineChart& chart = drawn.chart;
  // Each y is 70 - 10 * value, so value 5 gives 20; each x is 10 + 40 * index.
  const ZamPoint vertices[] = {{10, 60}, {50, 20}, {90, 40}};
  for (const ZamPoint& v : vertices) {
    SCOPED_TRACE(testing::Message() << v.x << "," << v.y);
    EXPECT_TRUE(chart.contains(v, v, nullptr));
  }
  EXPECT_TRUE(b.inked(10, 60));
  EXPECT_TRUE(b.inked(50, 20));
  EXPECT_TRUE(b.inked(30, 40));  // the middle of each segment
  EXPECT_TRUE(b.inked(70, 30));
  EXPECT_FALSE(b.inked(50, 60));
  EXPECT_FALSE(chart.contains(ZamPoint{50, 60}, ZamPoint{50, 60}, nullptr));
  ZamRect box;
  chart.boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{10, 20, 80, 40}));
  EXPECT_EQ(chart.getDefaultInteractor(), std::string("ChDragY"));
  EXPECT_FALSE(chart.drawsToBaseline());
}

TEST(ZamPolylineChartTest, APolygonChartFillsDownToTheBaseLine) {
  GraphicsBoard b;
  OneFiveThree<ZamPolygonChart> drawn(b);
  ZamPolygonChart& chart = drawn.chart;
  EXPECT_TRUE(b.inked(50, 60));
  EXPECT_TRUE(b.inked(50, 25));
  EXPECT_FALSE(b.inked(50, 15));
  EXPECT_FALSE(b.inked(50, 75));
  EXPECT_TRUE(chart.contains(ZamPoint{50, 60}, ZamPoint{50, 60}, nullptr));
  ZamRect box;
  chart.boundingBox(box, nullptr);
  // The peak sets the top, 70 - 5 * 10 = 20, while the lowest vertex is at y = 60, so a bottom of
  // 70 needs the base line.
  EXPECT_EQ(box.y, 20);
  EXPECT_GE(box.bottom(), 70);  // grown to the origin
}

}  // namespace
