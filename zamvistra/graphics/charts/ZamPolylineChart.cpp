/*
 * Draws a chart as an open line through its points, followed by its items. Both draw and contains
 * work on the array computePoints answers, and test its count before using it.
 */
#include "zamvistra/graphics/internal/ZamPolylineChart.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"

namespace {

ZamGraphic* readPolyline(ZamInputFile& input, ZamPalette* palette) { return new ZamPolylineChart(input, palette); }

}  // namespace

ZamPolylineChart::ZamPolylineChart(ZamDisplay* display, ZamChartData* data, ZamPalette* palette)
    : ZamChart(display, data, palette) {}

ZamPolylineChart::ZamPolylineChart(ZamInputFile& input, ZamPalette* palette) : ZamChart(input, palette) {}

ZamClassInfo* ZamPolylineChart::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamPolylineChart", ZamChart::classInfo(), nullptr, readPolyline);
  return record;
}

ZamClassInfo* ZamPolylineChart::getClassInfo() { return classInfo(); }

void ZamPolylineChart::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  std::uint32_t n = 0;
  const ZamPoint* points = computePoints(n, clipBox(clip), transformer);
  if (n > 0) {
    // The guard lives only in this block, so it is gone again before drawItems, which gets the
    // clip itself and runs even when there are no points.
    ZamPalette* palette = getPalette();
    ZamClipGuard clipGuard(palette, clip);
    port->drawPolyLine(palette, int(n), points);
  }
  drawItems(port, transformer, clip);
}

bool ZamPolylineChart::contains(const ZamPoint&, const ZamPoint& p, const ZamTransformer* transformer) {
  std::uint32_t n = 0;
  const ZamPoint* points = computePoints(n, nullptr, transformer);
  // A single point makes no line, so it is tested as a segment from the point to itself; an empty
  // chart falls through and answers false.
  if (n == 1) return ZamPointOnSegment(p, points[0], points[0]);
  return n > 1 && ZamPointInPolyline(p, int(n), points);
}
