/*
 * Draws a chart as a filled area by closing its line of points down to a base line. Both draw and
 * contains take their outline from computePoints, which adds two corners to the points ZamChart
 * answers. The drawing passes the clip's box along, the hit test does not. The class record holds
 * readPolygon, which builds a chart from an input file.
 */
#include "zamvistra/graphics/internal/ZamPolygonChart.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"

namespace {

ZamGraphic* readPolygon(ZamInputFile& input, ZamPalette* palette) { return new ZamPolygonChart(input, palette); }

}  // namespace

ZamPolygonChart::ZamPolygonChart(ZamDisplay* display, ZamChartData* data, ZamPalette* palette)
    : ZamChart(display, data, palette) {}

ZamPolygonChart::ZamPolygonChart(ZamInputFile& input, ZamPalette* palette) : ZamChart(input, palette) {}

ZamClassInfo* ZamPolygonChart::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamPolygonChart", ZamChart::classInfo(), nullptr, readPolygon);
  return record;
}

ZamClassInfo* ZamPolygonChart::getClassInfo() { return classInfo(); }

const ZamPoint* ZamPolygonChart::computePoints(std::uint32_t& count, const ZamRect* clip,
                                               const ZamTransformer* transformer) const {
  const ZamPoint* computed = ZamChart::computePoints(count, clip, transformer);
  if (count == 0) return computed;
  // The scratch keeps room for four more points.
  ZamPoint* points = const_cast<ZamPoint*>(computed);
  // Points (10,50), (20,30), (30,40) with a base of 100 gain (30,100) and (10,100), so count goes
  // from 3 to 5.
  std::int32_t base = basePoint(transformer).y;
  if (clip != nullptr) {
    // A base outside the clip is pulled to its nearer edge, which keeps the two corners close to
    // the area drawn.
    if (base > clip->bottom()) base = std::int32_t(clip->bottom());
    if (base < clip->y) base = clip->y;
  }
  points[count] = ZamPoint{points[count - 1].x, base};
  points[count + 1] = ZamPoint{points[0].x, base};
  count += 2;
  return points;
}

void ZamPolygonChart::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  std::uint32_t n = 0;
  const ZamPoint* points = computePoints(n, clipBox(clip), transformer);
  if (n > 0) {
    ZamPalette* palette = getPalette();
    ZamClipGuard clipGuard(palette, clip);
    port->fillPolygon(palette, int(n), points);
  }
  drawItems(port, transformer, clip);
}

bool ZamPolygonChart::contains(const ZamPoint&, const ZamPoint& p, const ZamTransformer* transformer) {
  std::uint32_t n = 0;
  // Without a clip the base stays where basePoint puts it, so the answer doesn't depend on what
  // was last drawn.
  const ZamPoint* points = computePoints(n, nullptr, transformer);
  return n > 0 && ZamPointInPolygon(p, int(n), points);
}

void ZamPolygonChart::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  rect = dataBoxInView(transformer);
  // The filled area reaches down or up to the base, which the data's own box need not include.
  rect.addPoint(basePoint(transformer));
}
