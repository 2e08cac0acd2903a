/*
 * Fills a rectangle and lets its whole area be hit. draw and contains both start from the
 * transformed rectangle, so the area that reacts is the area shown.
 */
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"

namespace {

ZamGraphic* readFilledRectangle(ZamInputFile& input, ZamPalette* palette) {
  return new ZamFilledRectangle(input, palette);
}

}  // namespace

ZamClassInfo* ZamFilledRectangle::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamFilledRectangle", ZamRectangle::classInfo(), nullptr, readFilledRectangle);
  return record;
}

ZamClassInfo* ZamFilledRectangle::getClassInfo() { return classInfo(); }

void ZamFilledRectangle::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamPalette* palette = getPalette();
  ZamClipGuard clipGuard(palette, clip);
  port->fillRectangle(palette, transformed(transformer));
}

// Uses the second point, which is already transformed like the box it is compared with; the first
// one is ignored.
bool ZamFilledRectangle::contains(const ZamPoint&, const ZamPoint& p, const ZamTransformer* transformer) {
  return boxContains(transformed(transformer), p);
}
