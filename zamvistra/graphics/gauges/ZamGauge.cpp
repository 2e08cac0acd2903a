/*
 * Keeps a value between two bounds on a rectangle, together with a second palette that exchanges
 * foreground and background. Constructors take that palette and the destructor gives up its lock,
 * while a palette change goes through palettesChanged to take a new one. A named property goes
 * from applyValue through the holder, if there is one, back into the virtual applyAccessor, so the
 * holder can follow the change. Lengths along the rectangle come from lengthFor, which subclasses
 * use for their drawing.
 */
#include "zamvistra/graphics/gauges/ZamGauge.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/internal/ZamAbstractChart.h"
#include "zamvistra/graphics/internal/ZamHeldSetting.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <cmath>
#include <ostream>

void ZamApplyGaugeValue(ZamGraphic* graphic, void* setting) {
  auto* held = static_cast<ZamHeldSetting*>(setting);
  held->taken = static_cast<ZamGauge*>(graphic)->applyAccessor(held->value);
}

ZamGauge::ZamGauge(ZamDisplay* display, const ZamRect& rect, float min, float max, float value, ZamPalette* palette)
    : ZamSimpleGraphic(display, palette), rect_(rect), min_(min), max_(max), value_(min) {
  // value_ already holds min, so a NaN value leaves the gauge at its minimum.
  setValue(value);
  takeInverted();
}

ZamGauge::ZamGauge(const ZamGauge& other)
    : ZamSimpleGraphic(other), rect_(other.rect_), min_(other.min_), max_(other.max_), value_(other.value_) {
  // The copy takes its own lock on the inverted palette, because its destructor will release one.
  takeInverted();
}

ZamGauge::ZamGauge(ZamInputFile& input, ZamPalette* palette)
    : ZamSimpleGraphic(input.getDisplay(), palette), min_(0), max_(100), value_(0) {
  // The numbers are read into locals, so a record that fails part way keeps the range 0 to 100 and
  // the value 0.
  float min = 0, max = 100, value = 0;
  if (input.readRect(rect_) && (input.stream() >> min >> max >> value)) {
    min_ = min;
    max_ = max;
    setValue(value);
  }
  takeInverted();
}

ZamGauge::~ZamGauge() {
  if (inverted_ != nullptr) inverted_->unLock();
}

ZamClassInfo* ZamGauge::classInfo() {
  static ZamGraphicClassInfo* record = new ZamGraphicClassInfo(
      "ZamGauge", ZamSimpleGraphic::classInfo(),
      [](ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }, nullptr);
  return record;
}

ZamClassInfo* ZamGauge::getClassInfo() { return classInfo(); }

void ZamGauge::takeInverted() {
  ZamPalette* p = getPalette();
  ZamPalette* shared =
      getDisplay()->getPalette(p->foreground(), p->background(), p->pattern(), p->colorPattern(), p->font(),
                               p->lineStyle(), p->lineWidth(), p->fillStyle(), p->fillRule(), p->arcMode());
  if (shared == nullptr) shared = p;
  // The new palette is locked before the old one is released, since both may be the same object.
  // With no palette from the display, the gauge's own stands in, so inverted_ is not null once a
  // constructor has run.
  shared->lock();
  if (inverted_ != nullptr) inverted_->unLock();
  inverted_ = shared;
}

void ZamGauge::palettesChanged() { takeInverted(); }

void ZamGauge::setPalette(ZamPalette* palette) {
  ZamPalette* before = getPalette();
  ZamSimpleGraphic::setPalette(palette);
  if (getPalette() != before) palettesChanged();
}

void ZamGauge::setMode(std::int32_t mode) {
  ZamSimpleGraphic::setMode(mode);
  inverted_->setMode(mode);
}

// The current palette is locked first because inverted_ is about to hold it. The base setter is
// called directly, as the override would run palettesChanged and derive the inverted palette
// again. The last unLock gives up the lock inverted_ had on the other palette.
void ZamGauge::invert() {
  ZamPalette* palette = getPalette();
  palette->lock();
  ZamPalette* inverted = inverted_;
  inverted_ = palette;
  // The exchange: the graphic's palette becomes the inverted one without a rebuild.
  ZamSimpleGraphic::setPalette(inverted);
  inverted->unLock();
}

void ZamGauge::setValue(float value) {
  if (std::isnan(value)) return;
  // The minimum is applied last and so wins when the bounds are crossed: with min 10 and max 5 the
  // value becomes 10.
  value_ = std::max(std::min(value, max_), min_);
}

void ZamGauge::setMinimum(float min) {
  if (std::isnan(min)) return;
  min_ = min;
  if (value_ < min_) value_ = min_;
}

void ZamGauge::setMaximum(float max) {
  if (std::isnan(max)) return;
  max_ = max;
  if (value_ > max_) value_ = max_;
}

std::int32_t ZamGauge::lengthFor(float v, std::uint32_t extent) const {
  double range = double(max_) - min_;
  // The negated test also catches a NaN range, so the division below has a positive, finite
  // divisor.
  if (!(range > 0) || !std::isfinite(range)) return 0;
  // With 0 to 100, a value of 33 and an extent of 50 this is 16.5, cut to 16. The result is then
  // held to 0 through extent.
  double length = (double(v) - min_) * extent / range;
  return std::max(0, std::min(std::int32_t(extent), ZamAbstractChart::truncate(length)));
}

ZamRect ZamGauge::transformedRect(const ZamTransformer* transformer) const {
  ZamRect r = rect_;
  if (transformer != nullptr) transformer->apply(r);
  return r;
}

void ZamGauge::applyTransform(const ZamTransformer& transformer) { transformer.apply(rect_); }

const ZamPropertyTable<ZamGauge>& ZamGauge::propertyTable() {
  using G = ZamGauge;
  using V = ZamValue;
  static const ZamPropertyTable<ZamGauge> table{
      {"min", ZamTypeOf<ZamTypeCode::Float>, [](G& g, V& v) { v = g.min_; },
       [](G& g, V& v) { g.setMinimum(v.toFloat()); }},
      {"max", ZamTypeOf<ZamTypeCode::Float>, [](G& g, V& v) { v = g.max_; },
       [](G& g, V& v) { g.setMaximum(v.toFloat()); }},
      {"value", ZamTypeOf<ZamTypeCode::Float>, [](G& g, V& v) { v = g.value_; },
       [](G& g, V& v) { g.setValue(v.toFloat()); }},
  };
  return table;
}

void ZamGauge::queryValue(ZamValue& value) {
  if (!propertyTable().query(*this, value)) ZamSimpleGraphic::queryValue(value);
}

bool ZamGauge::applyAccessor(ZamValue& value) {
  bool answer = false;
  // apply tells whether the table has the name, and answer whether the setting was taken. Both
  // must be true.
  return propertyTable().apply(*this, value, answer) && answer;
}

bool ZamGauge::applyThroughHolder(ZamValue& value, bool redraw) {
  if (ZamGraphicHolder* holder = getHolder()) {
    // taken starts as false, so the setting counts as refused unless ZamApplyGaugeValue runs and
    // the gauge accepts it.
    ZamHeldSetting held{value, false};
    holder->applyToObject(this, ZamApplyGaugeValue, &held, redraw);
    return held.taken;
  }
  return applyAccessor(value);
}

bool ZamGauge::applyValue(ZamValue& value) {
  if (propertyTable().sets(value.getName())) return applyThroughHolder(value);
  return ZamSimpleGraphic::applyValue(value);
}

// The order must match what the stream constructor reads. Subclasses append their own fields after
// these.
void ZamGauge::write(ZamOutputFile& output) const {
  output.stream() << rect_.x << ' ' << rect_.y << ' ' << rect_.width << ' ' << rect_.height << ' ' << min_ << ' '
                  << max_ << ' ' << value_;
}
