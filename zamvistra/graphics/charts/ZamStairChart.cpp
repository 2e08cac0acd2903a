/*
 * Draws a chart's points as a filled staircase and tests whether a point hits it. Both methods
 * take their points from computePoints, which gives the data points followed by two base points,
 * so fewer than three points leave nothing to fill or hit. The chart's items are drawn after the
 * staircase, even when it is missing.
 */
#include "zamvistra/graphics/charts/ZamStairChart.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

ZamGraphic* readStair(ZamInputFile& input, ZamPalette* palette) { return new ZamStairChart(input, palette); }

}  // namespace

ZamStairChart::ZamStairChart(ZamDisplay* display, ZamChartData* data, ZamPalette* palette)
    : ZamPolygonChart(display, data, palette) {}

ZamStairChart::ZamStairChart(ZamInputFile& input, ZamPalette* palette) : ZamPolygonChart(input, palette) {}

ZamClassInfo* ZamStairChart::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamStairChart", ZamPolygonChart::classInfo(), nullptr, readStair);
  return record;
}

ZamClassInfo* ZamStairChart::getClassInfo() { return classInfo(); }

void ZamStairChart::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  std::uint32_t m = 0;
  const ZamPoint* p = computePoints(m, clipBox(clip), transformer);
  if (m >= 3) {
    std::uint32_t n = m - 2;
    std::vector<ZamPoint> outline;
    outline.reserve(2 * std::size_t(m));
    // Each point gives its own corner and a second one at the next point's x on the same level.
    // With m = 5, n is 3, so 6 corners and 2 base points make 8, within the 10 reserved.
    for (std::uint32_t i = 0; i < n; ++i) {
      outline.push_back(p[i]);
      outline.push_back(ZamPoint{p[i + 1].x, p[i].y});  // p[n] is the base point under the last
    }
    outline.push_back(p[n]);
    outline.push_back(p[n + 1]);
    ZamPalette* palette = getPalette();
    ZamClipGuard clipGuard(palette, clip);
    port->fillPolygon(palette, int(outline.size()), outline.data());
  }
  drawItems(port, transformer, clip);
}

bool ZamStairChart::contains(const ZamPoint&, const ZamPoint& q, const ZamTransformer* transformer) {
  std::uint32_t m = 0;
  const ZamPoint* p = computePoints(m, nullptr, transformer);
  if (m < 3) return false;
  std::uint32_t n = m - 2;
  std::int64_t base = p[n].y;
  for (std::uint32_t i = 0; i < n; ++i) {
    // The minimum and the absolute difference let a step lie on either side of the base. With y 40
    // and base 100 it covers 40 to 100, edges included.
    std::int64_t low = std::min<std::int64_t>(p[i].y, base);
    if (p[i].x <= q.x && q.x <= p[i + 1].x && low <= q.y && q.y <= low + std::llabs(base - p[i].y)) return true;
  }
  return false;
}
