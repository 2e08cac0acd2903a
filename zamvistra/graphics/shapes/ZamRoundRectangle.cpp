/*
 * Draws a rectangle with rounded corners and reads and writes it in panel files. The rectangle
 * itself belongs to the base class, and this class adds only the corner radius, which follows the
 * base data in a file. Reading and writing therefore both let the base go first.
 */
#include "zamvistra/graphics/internal/ZamRoundRectangle.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace {

ZamGraphic* readRoundRectangle(ZamInputFile& input, ZamPalette* palette) {
  return new ZamRoundRectangle(input, palette);
}

}  // namespace

ZamRoundRectangle::ZamRoundRectangle(ZamDisplay* display, const ZamRect& rect, std::uint16_t radius,
                                     ZamPalette* palette)
    : ZamRectangle(display, rect, palette), radius_(radius) {}

// The base is constructed before radius_, so rect_ already holds the rectangle from the file when
// readRadius() derives a radius from it.
ZamRoundRectangle::ZamRoundRectangle(ZamInputFile& input, ZamPalette* palette)
    : ZamRectangle(input, palette), radius_(readRadius(input, rect_)) {}

ZamClassInfo* ZamRoundRectangle::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamRoundRectangle", ZamRectangle::classInfo(), nullptr, readRoundRectangle);
  return record;
}

ZamClassInfo* ZamRoundRectangle::getClassInfo() { return classInfo(); }

void ZamRoundRectangle::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamPalette* palette = getPalette();
  ZamClipGuard clipGuard(palette, clip);
  port->drawRoundRectangle(palette, transformed(transformer), radius_);
}

void ZamRoundRectangle::write(ZamOutputFile& output) const {
  ZamRectangle::write(output);
  output.stream() << ' ' << radius_;
}

std::uint16_t ZamRoundRectangle::readRadius(ZamInputFile& input, const ZamRect& rect) {
  std::int32_t radius = 0;
  if (!input.stream() || !input.readInt(radius)) return 0;
  // A radius that does not fit 16 bits marks the stream as failed, so the caller sees a damaged
  // entry.
  if (radius > 0xFFFF) {
    input.stream().setstate(std::ios::failbit);
    return 0;
  }
  // Zero or less asks for a derived radius, an eighth of the shorter side: an 80 by 40 rectangle
  // gets 40 / 8 = 5.
  if (radius <= 0) return std::uint16_t(std::min<std::uint32_t>(std::min(rect.width, rect.height) / 8, 0xFFFF));
  return std::uint16_t(radius);
}
