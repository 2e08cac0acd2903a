/*
 * Places square markers on two data points and checks ink, hits and extents. Points are mapped
 * through origin and scales, and each marker reaches 3 pixels around its place.
 */
#include "zamvistra/graphics/internal/ZamScatterChart.h"

#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/charts/ZamChartDataPoints.h"

namespace {

TEST(ZamScatterChartTest, AMarkerOnEveryPoint) {
  GraphicsBoard b;
  auto* set = new ZamChartDataPoints(2);
  set->setPoint(0, ZamFloatPoint{2, 4});
  set->setPoint(1, ZamFloatPoint{8, 1});
  ZamScatterChart chart(&b.display, set, 3, 32, b.red);  // filled squares
  chart.setOrigin(0, 80);
  chart.setScales(10, 10);
  chart.draw(b.bitmap, nullptr, nullptr);
  EXPECT_TRUE(b.inked(20, 40));
  EXPECT_TRUE(b.inked(80, 70));
  // Halfway between the two points, where a connecting line would pass.
  EXPECT_FALSE(b.inked(50, 55));
  EXPECT_FALSE(b.inked(20, 30));
  struct Hit {
    ZamPoint p;
    std::int32_t index;
  };
  // Distance counts per axis and includes the limit: (23, 37) is 3 away both ways and hits, (24,
  // 40) is 4 away and misses.
  const Hit hits[] = {{{20, 40}, 0}, {{23, 37}, 0}, {{24, 40}, -1}, {{78, 72}, 1}};
  for (const Hit& h : hits) {
    SCOPED_TRACE(testing::Message() << h.p.x << "," << h.p.y);
    EXPECT_EQ(chart.pointIndexAt(3, h.p, nullptr), h.index);
    EXPECT_EQ(chart.contains(h.p, h.p, nullptr), h.index >= 0);
  }
  ZamRect box;
  chart.boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{17, 37, 66, 36}));
  chart.getIndexRegion(1, box, nullptr);
  EXPECT_EQ(box, (ZamRect{77, 67, 6, 6}));
}

}  // namespace
