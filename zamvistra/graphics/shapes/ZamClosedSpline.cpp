/*
 * Draws the closed curve defined by the control points in points_ and tests hits against it.
 * Drawing transforms the points, while contains compares the untransformed point with the stored
 * ones, after a quick look at the bounding box. Without points nothing is drawn or hit.
 */
#include "zamvistra/graphics/internal/ZamClosedSpline.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamSpline.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"

namespace {

ZamGraphic* readShape(ZamInputFile& input, ZamPalette* palette) { return new ZamClosedSpline(input, palette); }

}  // namespace

ZamClosedSpline::ZamClosedSpline(ZamDisplay* display, const std::vector<ZamPoint>& points, ZamPalette* palette)
    : ZamSpline(display, points, palette) {
  // Needed here although the base class is already built: during its constructor a virtual call
  // cannot reach the overrides of this class.
  recompute();
}

ZamClosedSpline::ZamClosedSpline(ZamInputFile& input, ZamPalette* palette) : ZamSpline(input, palette) { recompute(); }

ZamClassInfo* ZamClosedSpline::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamClosedSpline", ZamSpline::classInfo(), nullptr, readShape);
  return record;
}

ZamClassInfo* ZamClosedSpline::getClassInfo() { return classInfo(); }

void ZamClosedSpline::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  if (points_.empty()) return;
  ZamPalette* palette = getPalette();
  ZamClipGuard clipGuard(palette, clip);
  port->drawClosedSpline(palette, int(points_.size()), getTransformedPoints(transformer));
}

bool ZamClosedSpline::contains(const ZamPoint& point, const ZamPoint&, const ZamTransformer*) {
  return !points_.empty() && inBBox(point) && ZamPointInClosedSpline(point, int(points_.size()), points_.data());
}

void ZamClosedSpline::computeBBox(ZamRect& box) const {
  if (points_.empty()) {
    box = ZamRect{0, 0, 1, 1};
    return;
  }
  int count = 0;
  // The box is taken from the flattened curve and not from the control points, which a spline need
  // not touch.
  const ZamPoint* curve = ZamClosedSplineToPolyline(int(points_.size()), points_.data(), &count);
  box = curveBox(count, curve);
}
