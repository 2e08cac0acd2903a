/*
 * Fills the closed curve of its control points and tests hits against the filled shape. The points
 * come from the base classes; they are transformed for drawing but used as stored for hit testing.
 */
#include "zamvistra/graphics/shapes/ZamFilledSpline.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamSpline.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"

namespace {

ZamGraphic* readFilledSpline(ZamInputFile& input, ZamPalette* palette) { return new ZamFilledSpline(input, palette); }

}  // namespace

ZamFilledSpline::ZamFilledSpline(ZamDisplay* display, const std::vector<ZamPoint>& points, ZamPalette* palette)
    : ZamClosedSpline(display, points, palette) {
  // Repeated after the base constructors' own calls, since only now do virtual calls reach the
  // overrides of this class.
  recompute();
}

ZamFilledSpline::ZamFilledSpline(ZamInputFile& input, ZamPalette* palette) : ZamClosedSpline(input, palette) {
  recompute();
}

ZamClassInfo* ZamFilledSpline::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamFilledSpline", ZamClosedSpline::classInfo(), nullptr, readFilledSpline);
  return record;
}

ZamClassInfo* ZamFilledSpline::getClassInfo() { return classInfo(); }

void ZamFilledSpline::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  if (points_.empty()) return;
  ZamPalette* palette = getPalette();
  ZamClipGuard clipGuard(palette, clip);
  // The clip is passed to the port as well as to the guard.
  port->fillClosedSpline(palette, int(points_.size()), getTransformedPoints(transformer), clip);
}

bool ZamFilledSpline::contains(const ZamPoint& point, const ZamPoint&, const ZamTransformer*) {
  // The box test comes first, so the curve is examined only for points inside the box.
  return !points_.empty() && inBBox(point) && ZamPointInFilledSpline(point, int(points_.size()), points_.data());
}
