/*
 * Draws and hit-tests the border of a rectangle stored as position and size. Drawing, hit-testing,
 * the bounding box and applyTransform() go through transformed(), so they share one idea of where
 * the rectangle lies and how small it can get.
 */
#include "zamvistra/graphics/shapes/ZamRectangle.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <ostream>

namespace {

ZamGraphic* readRectangle(ZamInputFile& input, ZamPalette* palette) { return new ZamRectangle(input, palette); }

}  // namespace

ZamRectangle::ZamRectangle(ZamDisplay* display, const ZamRect& rect, ZamPalette* palette)
    : ZamSimpleGraphic(display, palette), rect_(rect) {}

ZamRectangle::ZamRectangle(ZamInputFile& input, ZamPalette* palette) : ZamSimpleGraphic(input.getDisplay(), palette) {
  input.readRect(rect_);
}

ZamClassInfo* ZamRectangle::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamRectangle", ZamSimpleGraphic::classInfo(), nullptr, readRectangle);
  return record;
}

ZamClassInfo* ZamRectangle::getClassInfo() { return classInfo(); }

ZamRect ZamRectangle::transformed(const ZamTransformer* transformer) const {
  ZamRect r = rect_;
  if (transformer != nullptr) transformer->apply(r);
  // The limit is applied after the transformer, so a side that shrinks to 0 still has one pixel to
  // draw and to hit.
  if (r.width == 0) r.width = 1;
  if (r.height == 0) r.height = 1;
  return r;
}

void ZamRectangle::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  rect = transformed(transformer);
}

// The raised size is stored too: a side shrunk to 0 is kept as 1, and a later enlargement starts
// from there.
void ZamRectangle::applyTransform(const ZamTransformer& transformer) { rect_ = transformed(&transformer); }

void ZamRectangle::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  // The guard is given the same palette that the port draws with, and must outlive the call.
  ZamClipGuard clipGuard(getPalette(), clip);
  port->drawRectangle(getPalette(), transformed(transformer));
}

bool ZamRectangle::contains(const ZamPoint&, const ZamPoint& p, const ZamTransformer* transformer) {
  ZamRect r = transformed(transformer);
  // A quick refusal for points farther out than the tolerance. With tolerance 3, a 20 by 5
  // rectangle at 10, 10 grows to 26 by 11 at 7, 7. Points inside pass on to the edge test.
  if (!boxContains(r, p)) {
    auto d = static_cast<std::int32_t>(ZamGetPointTolerance());
    std::int64_t w = std::int64_t(r.width) + 2 * d, h = std::int64_t(r.height) + 2 * d;
    ZamRect grown{r.x - d, r.y - d, std::uint32_t(w < 0 ? 0 : w), std::uint32_t(h < 0 ? 0 : h)};
    if (!boxContains(grown, p)) return false;
  }
  std::int32_t right = std::int32_t(r.right()), bottom = std::int32_t(r.bottom());
  ZamPoint topLeft{r.x, r.y}, topRight{right, r.y}, bottomRight{right, bottom}, bottomLeft{r.x, bottom};
  // A point in the middle of a large rectangle gets this far but lies on none of the four edges,
  // so it is not a hit.
  return ZamPointOnSegment(p, topLeft, topRight) || ZamPointOnSegment(p, topRight, bottomRight) ||
         ZamPointOnSegment(p, bottomRight, bottomLeft) || ZamPointOnSegment(p, topLeft, bottomLeft);
}

void ZamRectangle::write(ZamOutputFile& output) const {
  // Writes the stored rectangle, in the field order the reading constructor expects.
  output.stream() << rect_.x << ' ' << rect_.y << ' ' << rect_.width << ' ' << rect_.height;
}
