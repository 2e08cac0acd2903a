/*
 * Draws one rectangle per data point, from the point to the base line and with a fixed half width
 * to either side. With direction 64 the bars run along y, otherwise along x. Drawing and hit
 * testing share barOf, and the bounding box widens the data box by the same half width, which
 * applyTransform has to allow for when the base class derives the origin from that box.
 */
#include "zamvistra/graphics/internal/ZamBarChart.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace {

ZamGraphic* readBar(ZamInputFile& input, ZamPalette* palette) { return new ZamBarChart(input, palette); }

// Bars wider than this are held to it, so that sums stay in range.
constexpr std::uint32_t kMaxHalfWidth = 1u << 24;

// The difference is taken in 64 bits, as two int32 values can lie further apart than an int32
// holds.
std::uint32_t distance(std::int32_t a, std::int32_t b) { return std::uint32_t(std::llabs(std::int64_t(a) - b)); }

}  // namespace

ZamBarChart::ZamBarChart(ZamDisplay* display, ZamChartData* data, std::uint32_t halfWidth, int direction,
                         ZamPalette* palette)
    : ZamChart(display, data, palette), halfWidth_(std::min(halfWidth, kMaxHalfWidth)), direction_(direction) {}

// The bar's own fields precede those of the chart in the file, so they are read as an argument
// before the base class reads the rest.
ZamBarChart::ZamBarChart(ZamInputFile& input, ZamPalette* palette) : ZamBarChart(readFields(input), input, palette) {}

ZamBarChart::ZamBarChart(const Fields& fields, ZamInputFile& input, ZamPalette* palette)
    : ZamChart(input, palette), halfWidth_(std::min(fields.halfWidth, kMaxHalfWidth)), direction_(fields.direction) {}

ZamBarChart::Fields ZamBarChart::readFields(ZamInputFile& input) {
  Fields fields;
  // If the half width cannot be read, the direction is not tried and keeps its initial value.
  input.readUInt(fields.halfWidth) && input.readInt(fields.direction);
  return fields;
}

ZamClassInfo* ZamBarChart::classInfo() {
  static ZamGraphicClassInfo* record = new ZamGraphicClassInfo("ZamBarChart", ZamChart::classInfo(), nullptr, readBar);
  return record;
}

ZamClassInfo* ZamBarChart::getClassInfo() { return classInfo(); }

// With half width 5, a point at (50, 20) and a base at (0, 100), direction 64 gives x 45, y 20,
// width 10 and height 80; otherwise the bar has x 0, y 15, width 50 and height 10. Taking the
// minimum lets bars lie on either side of the base.
ZamRect ZamBarChart::barOf(const ZamPoint& p, const ZamPoint& base) const {
  std::int32_t w = std::int32_t(halfWidth_);
  if (direction_ == 64) return ZamRect{p.x - w, std::min(p.y, base.y), 2 * halfWidth_, distance(base.y, p.y)};
  return ZamRect{std::min(p.x, base.x), p.y - w, distance(base.x, p.x), 2 * halfWidth_};
}

void ZamBarChart::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  std::uint32_t n = 0;
  const ZamPoint* points = computePoints(n, clipBox(clip), transformer);
  ZamPoint base = basePoint(transformer);
  ZamPalette* palette = getPalette();
  {
    // The block ends this guard before drawItems places another on the same palette.
    ZamClipGuard clipGuard(palette, clip);
    for (std::uint32_t i = 0; i < n; ++i) port->fillRectangle(palette, barOf(points[i], base));
  }
  drawItems(port, transformer, clip);
}

bool ZamBarChart::contains(const ZamPoint&, const ZamPoint& q, const ZamTransformer* transformer) {
  std::uint32_t n = 0;
  // No clip is passed, so each bar is tested; a point on an edge counts as inside.
  const ZamPoint* points = computePoints(n, nullptr, transformer);
  ZamPoint base = basePoint(transformer);
  for (std::uint32_t i = 0; i < n; ++i) {
    ZamRect r = barOf(points[i], base);
    if (r.x <= q.x && q.x <= r.right() && r.y <= q.y && q.y <= r.bottom()) return true;
  }
  return false;
}

void ZamBarChart::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  rect = dataBoxInView(transformer);
  ZamPoint base = basePoint(transformer);
  std::int64_t w = halfWidth_;
  if (direction_ == 64) {
    // Takes in the base line before the half width is added on both sides: x 10 and width 100 with
    // half width 5 become 5 and 110.
    rect.addPoint(ZamPoint{rect.x, base.y});
    rect.x = truncate(double(rect.x) - w);
    rect.width = std::uint32_t(std::min<std::int64_t>(rect.width + 2 * w, INT32_MAX));
  } else {
    rect.addPoint(ZamPoint{base.x, rect.y});
    rect.y = truncate(double(rect.y) - w);
    rect.height = std::uint32_t(std::min<std::int64_t>(rect.height + 2 * w, INT32_MAX));
  }
}

void ZamBarChart::applyTransform(const ZamTransformer& transformer) {
  ZamChart::applyTransform(transformer);
  if (direction_ == 64) {
    // The base class puts the lowest x on the left edge of the box, but that edge lies a half
    // width before it. Adding the half width moves the data back into place; the other direction
    // has the same shift at the top edge.
    originX_ = truncate(double(originX_) + halfWidth_);
  } else {
    originY_ = truncate(double(originY_) + halfWidth_);
  }
}

void ZamBarChart::write(ZamOutputFile& output) const {
  // Same order as readFields, ahead of the chart's fields.
  output.stream() << halfWidth_ << ' ' << direction_ << ' ';
  ZamChart::write(output);
}
