/*
 * Shows the value as a square knob that travels along the rectangle instead of a growing fill.
 * getValueRect places the knob, and drawing, hit mapping and redraw regions are all built on it.
 * valueAt is its inverse, taking the point as the knob's centre, so the two must use the same
 * track length and the same sense of direction.
 */
#include "zamvistra/graphics/internal/ZamSliderGauge.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/internal/ZamAbstractChart.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <ostream>

namespace {

ZamGraphic* readSlider(ZamInputFile& input, ZamPalette* palette) { return new ZamSliderGauge(input, palette); }

}  // namespace

ZamSliderGauge::ZamSliderGauge(ZamDisplay* display, const ZamRect& rect, float min, float max, float value,
                               int direction, std::uint16_t sliderSize, ZamPalette* palette)
    : ZamRectangularGauge(display, rect, min, max, value, direction, false, palette), sliderSize_(sliderSize) {}

ZamSliderGauge::ZamSliderGauge(ZamInputFile& input, ZamPalette* palette) : ZamRectangularGauge(input, palette) {
  std::uint32_t size = 0;
  // The size follows direction and box, which the base constructor has already read from the
  // stream.
  if (input.stream() && input.readUInt(size)) sliderSize_ = std::uint16_t(size);
}

ZamClassInfo* ZamSliderGauge::classInfo() {
  static ZamGraphicClassInfo* record = new ZamGraphicClassInfo(
      "ZamSliderGauge", ZamRectangularGauge::classInfo(),
      [](ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }, readSlider);
  return record;
}

ZamClassInfo* ZamSliderGauge::getClassInfo() { return classInfo(); }

ZamRect ZamSliderGauge::getValueRect(const ZamTransformer* transformer) const {
  ZamRect r = transformedRect(transformer);
  // A size of 0 means the knob fills the shorter side of the transformed rectangle. Below 2 there
  // is no knob, and the empty result tells drawValue and valueAt so.
  std::uint32_t s = sliderSize_ != 0 ? sliderSize_ : std::min(r.width, r.height);
  if (s < 2) return ZamRect{r.x, r.y, 0, 0};
  double extent = horizontal() ? r.width : r.height;
  double range = double(max_) - min_;
  bool fromMin = direction_ == 1 || direction_ == 4 || direction_ == 32;
  double d = fromMin ? double(value_) - min_ : double(max_) - value_;
  // The track is the extent less the knob. With width 110, size 10 and 0 to 100, a value of 25
  // gives offset 25 from the left, or 75 for direction 2. An empty range leaves the knob at the
  // start.
  std::int32_t offset = range > 0 ? ZamAbstractChart::truncate(d * (extent - s) / range) : 0;
  if (horizontal()) return ZamRect{r.x + offset, r.y, s, s};
  return ZamRect{r.x, r.y + offset, s, s};
}

void ZamSliderGauge::drawValue(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamRect knob = getValueRect(transformer);
  if (knob.isEmpty()) return;
  ZamClipGuard clipGuard(getPalette(), clip);
  port->fillRectangle(getPalette(), knob);
}

float ZamSliderGauge::valueAt(const ZamPoint& p, const ZamTransformer* transformer, int& flag) const {
  ZamRect r = transformedRect(transformer);
  ZamRect knob = getValueRect(transformer);
  // Without a knob the value stays and flag is left as the caller set it.
  if (knob.width == 0) return value_;
  flag = 1;
  double track = horizontal() ? double(r.width) - knob.width : double(r.height) - knob.height;
  // A knob as long as the gauge leaves no track: the value stays.
  if (!(track > 0)) return value_;
  // Half the knob is taken off so that its centre follows the point. With width 110, knob 10 and 0
  // to 100, a point 30 from the left gives 25. Points beyond the track are brought back by the
  // clamp at the end.
  double dx = double(p.x) - std::int32_t(knob.width / 2) - r.x;
  double dy = double(p.y) - std::int32_t(knob.height / 2) - r.y;
  double range = double(max_) - min_;
  double v = 0;
  switch (direction_) {
    case 1:
    case 32:
      v = min_ + range * dx / track;
      break;
    case 2:
      v = max_ - range * dx / track;
      break;
    case 4:
      v = min_ + range * dy / track;
      break;
    case 8:
    case 64:
      v = max_ - range * dy / track;
      break;
    default:
      v = 0;
  }
  return float(std::max<double>(std::min<double>(v, max_), min_));
}

// Covers the knob at both values by setting each in turn, so value_ changes for a moment and the
// object must not be read elsewhere meanwhile. setValue clamps a and b as a real change would. It
// is virtual, so an override with side effects would run twice here.
ZamRect ZamSliderGauge::getValueRegion(float a, float b, const ZamTransformer* transformer) {
  float kept = value_;
  setValue(a);
  ZamRect region = getValueRect(transformer);
  setValue(b);
  region.add(getValueRect(transformer));
  // Restored by plain assignment, so the earlier value returns exactly and setValue does not run
  // again.
  value_ = kept;
  return region;
}

const ZamPropertyTable<ZamSliderGauge>& ZamSliderGauge::propertyTable() {
  using G = ZamSliderGauge;
  using V = ZamValue;
  static const ZamPropertyTable<ZamSliderGauge> table{
      {"sliderSize", ZamTypeOf<ZamTypeCode::UInt>, [](G& g, V& v) { v = std::uint32_t(g.sliderSize_); },
       [](G& g, V& v) { g.sliderSize_ = std::uint16_t(v.toUInt()); }},
  };
  return table;
}

void ZamSliderGauge::queryValue(ZamValue& value) {
  if (!propertyTable().query(*this, value)) ZamRectangularGauge::queryValue(value);
}

bool ZamSliderGauge::applyAccessor(ZamValue& value) {
  bool answer = false;
  // Names outside this table climb through the rectangular gauge to the plain gauge, so min, max
  // and value still work on a slider.
  return propertyTable().apply(*this, value, answer) ? answer : ZamRectangularGauge::applyAccessor(value);
}

// The holder follows a new knob size without redrawing the slider.
bool ZamSliderGauge::applyValue(ZamValue& value) {
  if (propertyTable().sets(value.getName())) return applyThroughHolder(value, false);
  return ZamRectangularGauge::applyValue(value);
}

void ZamSliderGauge::write(ZamOutputFile& output) const {
  // The size must come last, because the stream constructor reads it after the base class's
  // fields.
  ZamRectangularGauge::write(output);
  output.stream() << ' ' << sliderSize_;
}
