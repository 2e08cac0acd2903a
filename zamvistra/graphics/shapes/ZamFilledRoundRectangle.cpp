/*
 * Adds a corner radius to the filled rectangle. The radius follows the rectangle's fields in a
 * panel file, and reading it is left to ZamRoundRectangle.
 */
#include "zamvistra/graphics/internal/ZamFilledRoundRectangle.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/internal/ZamRoundRectangle.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <ostream>

namespace {

ZamGraphic* readFilledRoundRectangle(ZamInputFile& input, ZamPalette* palette) {
  return new ZamFilledRoundRectangle(input, palette);
}

}  // namespace

ZamFilledRoundRectangle::ZamFilledRoundRectangle(ZamDisplay* display, const ZamRect& rect, std::uint16_t radius,
                                                 ZamPalette* palette)
    : ZamFilledRectangle(display, rect, palette), radius_(radius) {}

// The base must come first, because readRadius is given the rectangle it has just read.
ZamFilledRoundRectangle::ZamFilledRoundRectangle(ZamInputFile& input, ZamPalette* palette)
    : ZamFilledRectangle(input, palette), radius_(ZamRoundRectangle::readRadius(input, rect_)) {}

ZamClassInfo* ZamFilledRoundRectangle::classInfo() {
  static ZamGraphicClassInfo* record = new ZamGraphicClassInfo(
      "ZamFilledRoundRectangle", ZamFilledRectangle::classInfo(), nullptr, readFilledRoundRectangle);
  return record;
}

ZamClassInfo* ZamFilledRoundRectangle::getClassInfo() { return classInfo(); }

void ZamFilledRoundRectangle::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamPalette* palette = getPalette();
  ZamClipGuard clipGuard(palette, clip);
  // Only the rectangle follows the transformer: a radius of 8 is passed as 8 at every zoom.
  port->fillRoundRectangle(palette, transformed(transformer), radius_);
}

void ZamFilledRoundRectangle::write(ZamOutputFile& output) const {
  // The base fields go out before the radius, in the order in which the reading constructor takes
  // them; another order would make files unreadable to it.
  ZamFilledRectangle::write(output);
  output.stream() << ' ' << radius_;
}
