/*
 * Draws a spline through the port, computes its bounding box and tests whether a point hits it.
 * The box is taken from the polyline that approximates the curve, and the hit test uses it to
 * reject distant points before looking at the curve itself. Drawing uses transformed points, while
 * the box and the hit test work on the untransformed ones.
 */
#include "zamvistra/graphics/internal/ZamSpline.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamSpline.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"

#include <algorithm>
#include <cmath>

namespace {

ZamGraphic* readSpline(ZamInputFile& input, ZamPalette* palette) { return new ZamSpline(input, palette); }

// The shared point tolerance divided by the transformer's scale while a
// test runs in object coordinates.
struct ScaledTolerance {
  explicit ScaledTolerance(const ZamTransformer* transformer) : saved(ZamGetPointTolerance()) {
    // The square root of the determinant is the linear scale: doubling both axes gives a
    // determinant of 4 and a scale of 2, so a tolerance of 6 becomes 3. fabs() lets mirrored
    // transformers through.
    double scale = transformer ? std::sqrt(std::fabs(transformer->getDeterminant())) : 1.0;
    // A scale of zero would divide by zero, so the tolerance then stays as it was.
    if (scale > 0) ZamSetPointTolerance(float(saved / scale));
  }
  ~ScaledTolerance() { ZamSetPointTolerance(saved); }
  float saved;
};

}  // namespace

ZamSpline::ZamSpline(ZamDisplay* display, const std::vector<ZamPoint>& points, ZamPalette* palette)
    : ZamPolyPoints(display, points, palette) {
  // Called here and not left to the base constructor, during which virtual calls do not yet reach
  // this class.
  recompute();
}

ZamSpline::ZamSpline(ZamInputFile& input, ZamPalette* palette) : ZamPolyPoints(input, palette) { recompute(); }

ZamClassInfo* ZamSpline::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamSpline", ZamPolyPoints::classInfo(), nullptr, readSpline);
  return record;
}

ZamClassInfo* ZamSpline::getClassInfo() { return classInfo(); }

ZamRect ZamSpline::curveBox(int count, const ZamPoint* points) {
  if (count <= 0 || points == nullptr) return ZamRect{0, 0, 1, 1};
  std::int32_t minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (int i = 1; i < count; ++i) {
    minX = std::min(minX, points[i].x);
    maxX = std::max(maxX, points[i].x);
    minY = std::min(minY, points[i].y);
    maxY = std::max(maxY, points[i].y);
  }
  // The subtraction is done in 64 bits because the distance between two 32-bit coordinates can
  // overflow 32 signed bits.
  auto w = std::uint32_t(std::int64_t(maxX) - minX), h = std::uint32_t(std::int64_t(maxY) - minY);
  // A flat curve still gets a side of 1: points from (10, 5) to (30, 5) give a box 20 wide and 1
  // high.
  return ZamRect{minX, minY, w ? w : 1, h ? h : 1};
}

void ZamSpline::computeBBox(ZamRect& box) const {
  if (points_.empty()) {
    box = ZamRect{0, 0, 1, 1};
    return;
  }
  int count = 0;
  const ZamPoint* curve = ZamSplineToPolyline(int(points_.size()), points_.data(), &count);
  box = curveBox(count, curve);
}

void ZamSpline::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  if (points_.empty()) return;
  ZamPalette* palette = getPalette();
  ZamClipGuard clipGuard(palette, clip);
  port->drawSpline(palette, int(points_.size()), getTransformedPoints(transformer));
}

bool ZamSpline::contains(const ZamPoint& point, const ZamPoint&, const ZamTransformer* transformer) {
  if (points_.empty()) return false;
  // The tolerance is shared, so it is changed only for this scope; the destructor puts it back on
  // either result.
  ScaledTolerance tolerance(transformer);
  return inBBox(point) && ZamPointInSpline(point, int(points_.size()), points_.data());
}
