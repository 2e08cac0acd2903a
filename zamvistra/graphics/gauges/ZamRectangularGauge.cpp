/*
 * Fills the part of a rectangle that stands for the value, and maps points back to values.
 * direction_ selects the side the fill starts from: 1 and 32 the left, 2 the right, 4 the top, and
 * other codes the bottom. Each switch on it must agree with horizontal(), which picks width or
 * height as the extent. draw paints the optional box and leaves the value to the virtual
 * drawValue, so a subclass can replace that part alone.
 */
#include "zamvistra/graphics/internal/ZamRectangularGauge.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace {

ZamGraphic* readGauge(ZamInputFile& input, ZamPalette* palette) { return new ZamRectangularGauge(input, palette); }

}  // namespace

ZamRectangularGauge::ZamRectangularGauge(ZamDisplay* display, const ZamRect& rect, float min, float max, float value,
                                         int direction, bool showBox, ZamPalette* palette)
    : ZamGauge(display, rect, min, max, value, palette), direction_(direction), showBox_(showBox) {}

ZamRectangularGauge::ZamRectangularGauge(ZamInputFile& input, ZamPalette* palette)
    : ZamRectangularGauge(input, palette, true) {}

// readFlags is false for a subclass whose record puts other fields between direction and box, and
// which reads them itself. If the base fields failed to read, the flags keep their defaults.
ZamRectangularGauge::ZamRectangularGauge(ZamInputFile& input, ZamPalette* palette, bool readFlags)
    : ZamGauge(input, palette) {
  if (!readFlags || !input.stream()) return;
  std::int32_t box = 0;
  if (input.readInt(direction_) && input.readInt(box)) showBox_ = box != 0;
}

ZamClassInfo* ZamRectangularGauge::classInfo() {
  static ZamGraphicClassInfo* record = new ZamGraphicClassInfo(
      "ZamRectangularGauge", ZamGauge::classInfo(),
      [](ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }, readGauge);
  return record;
}

ZamClassInfo* ZamRectangularGauge::getClassInfo() { return classInfo(); }

ZamRect ZamRectangularGauge::getValueRect(const ZamTransformer* transformer) const {
  ZamRect r = transformedRect(transformer);
  std::int32_t length = lengthFor(value_, horizontal() ? r.width : r.height);
  std::uint32_t n = std::uint32_t(length);
  switch (direction_) {
    case 1:
    case 32:
      return ZamRect{r.x, r.y, n, r.height};
    case 2:
      // Filling from the far side moves the origin back by the length, so the rectangle still ends
      // on that edge.
      return ZamRect{std::int32_t(r.right() - length), r.y, n, r.height};
    case 4:
      return ZamRect{r.x, r.y, r.width, n};
    default:
      return ZamRect{r.x, std::int32_t(r.bottom() - length), r.width, n};
  }
}

float ZamRectangularGauge::valueAt(const ZamPoint& p, const ZamTransformer* transformer, int& flag) const {
  flag = 1;
  ZamRect r = transformedRect(transformer);
  double range = double(max_) - min_;
  double d = horizontal() ? double(p.x) - r.x : double(p.y) - r.y;
  double extent = horizontal() ? r.width : r.height;
  // A gauge without extent gives a share of 0 instead of dividing by zero.
  double share = extent > 0 ? range * d / extent : 0;
  double v = 0;
  switch (direction_) {
    case 1:
    case 32:
      // With 0 to 100 over a width of 200, a point 50 to the right of r.x gives 25 here, and 75
      // for direction 2. Points before the edge take the end value, and points past the far edge
      // are clamped on return.
      v = p.x >= r.x ? min_ + share : min_;
      break;
    case 2:
      v = p.x >= r.x ? max_ - share : max_;
      break;
    case 4:
      v = p.y >= r.y ? min_ + share : min_;
      break;
    case 8:
    case 64:
      v = p.y >= r.y ? max_ - share : max_;
      break;
    default:
      v = 0;
  }
  return float(std::max<double>(std::min<double>(v, max_), min_));
}

// Gives the strip between the ends of the fill for two values, both clamped first. With 0 to 100
// over 200, going from 25 to 40 gives lengths 50 and 80, so the strip is 30 long and starts 50
// from the filled side. Equal lengths give an empty strip.
ZamRect ZamRectangularGauge::getValueRegion(float a, float b, const ZamTransformer* transformer) {
  ZamRect r = transformedRect(transformer);
  std::uint32_t extent = horizontal() ? r.width : r.height;
  std::int32_t la = lengthFor(std::max(std::min(a, max_), min_), extent);
  std::int32_t lb = lengthFor(std::max(std::min(b, max_), min_), extent);
  std::uint32_t band = std::uint32_t(std::abs(lb - la));
  switch (direction_) {
    case 1:
    case 32:
      return ZamRect{r.x + std::min(la, lb), r.y, band, r.height};
    case 2:
      // From the far side the longer length marks the strip's near edge, hence max where the other
      // cases use min.
      return ZamRect{std::int32_t(r.right() - std::max(la, lb)), r.y, band, r.height};
    case 4:
      return ZamRect{r.x, r.y + std::min(la, lb), r.width, band};
    default:
      return ZamRect{r.x, std::int32_t(r.bottom() - std::max(la, lb)), r.width, band};
  }
}

void ZamRectangularGauge::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  if (showBox_) {
    ZamRect r = transformedRect(transformer);
    // The guard covers both palettes and ends with this block, before drawValue sets up its own.
    // The fill comes first so that the outline stays on top of it.
    ZamClipGuard clipGuard({inverted_, getPalette()}, clip);
    port->fillRectangle(inverted_, r);
    port->drawRectangle(getPalette(), r);
  }
  drawValue(port, transformer, clip);
}

void ZamRectangularGauge::drawValue(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamRect v = getValueRect(transformer);
  if (v.isEmpty()) return;
  ZamClipGuard clipGuard(getPalette(), clip);
  port->fillRectangle(getPalette(), v);
}

void ZamRectangularGauge::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  // Without the box the bounds are those of the value itself, so they move whenever it does.
  rect = showBox_ ? transformedRect(transformer) : getValueRect(transformer);
}

const ZamPropertyTable<ZamRectangularGauge>& ZamRectangularGauge::propertyTable() {
  using G = ZamRectangularGauge;
  using V = ZamValue;
  static const ZamPropertyTable<ZamRectangularGauge> table{
      {"direction", ZamTypeOf<ZamTypeCode::Direction>, [](G& g, V& v) { v = ZamDirection(g.direction_); },
       [](G& g, V& v) { g.direction_ = v.toDirection(); }},
      {"showBox", ZamTypeOf<ZamTypeCode::Boolean>, [](G& g, V& v) { v = g.showBox_; },
       [](G& g, V& v) { g.showBox_ = v.toBoolean(); }},
  };
  return table;
}

void ZamRectangularGauge::queryValue(ZamValue& value) {
  if (!propertyTable().query(*this, value)) ZamGauge::queryValue(value);
}

bool ZamRectangularGauge::applyAccessor(ZamValue& value) {
  bool answer = false;
  // A name in this table is settled by its own answer, and other names climb to the superclass.
  // The holder's callback enters at the most derived class, so this chain has to reach each table
  // above it.
  return propertyTable().apply(*this, value, answer) ? answer : ZamGauge::applyAccessor(value);
}

bool ZamRectangularGauge::applyValue(ZamValue& value) {
  if (propertyTable().sets(value.getName())) return applyThroughHolder(value);
  return ZamGauge::applyValue(value);
}

void ZamRectangularGauge::write(ZamOutputFile& output) const {
  ZamGauge::write(output);
  output.stream() << ' ' << direction_ << ' ' << (showBox_ ? 1 : 0);
}
