#include "zamvistra/graphics/gauges/ZamGauge.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/internal/ZamAbstractChart.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

bool is(const ZamValue& value, const char* name) { return value.getName() == ZamGetSymbol(name, 1); }

void addGaugeAccessors(ZamAccessorList& accessors) {
  accessors.add("min", ZamTypeCode::Float);
  accessors.add("max", ZamTypeCode::Float);
  accessors.add("value", ZamTypeCode::Float);
}

}  // namespace

void ZamApplyGaugeValue(ZamGraphic* graphic, void* value) {
  static_cast<ZamGauge*>(graphic)->applyAccessor(*static_cast<ZamValue*>(value));
}

ZamGauge::ZamGauge(ZamDisplay* display, const ZamRect& rect, float min, float max, float value, ZamPalette* palette)
    : ZamSimpleGraphic(display, palette), rect_(rect), min_(min), max_(max), value_(min) {
  setValue(value);
  takeInverted();
}

ZamGauge::ZamGauge(const ZamGauge& other)
    : ZamSimpleGraphic(other), rect_(other.rect_), min_(other.min_), max_(other.max_), value_(other.value_) {
  takeInverted();
}

ZamGauge::ZamGauge(ZamInputFile& input, ZamPalette* palette)
    : ZamSimpleGraphic(input.getDisplay(), palette), min_(0), max_(100), value_(0) {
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
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamGauge", ZamSimpleGraphic::classInfo(), addGaugeAccessors, nullptr);
  return record;
}

ZamClassInfo* ZamGauge::getClassInfo() { return classInfo(); }

void ZamGauge::takeInverted() {
  ZamPalette* p = getPalette();
  ZamPalette* shared =
      getDisplay()->getPalette(p->foreground(), p->background(), p->pattern(), p->colorPattern(), p->font(),
                               p->lineStyle(), p->lineWidth(), p->fillStyle(), p->fillRule(), p->arcMode());
  if (shared == nullptr) shared = p;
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
  if (!(range > 0) || !std::isfinite(range)) return 0;
  double length = (double(v) - min_) * extent / range;
  return std::max(0, std::min(std::int32_t(extent), ZamAbstractChart::truncate(length)));
}

ZamRect ZamGauge::transformedRect(const ZamTransformer* transformer) const {
  ZamRect r = rect_;
  if (transformer != nullptr) transformer->apply(r);
  return r;
}

void ZamGauge::applyTransform(const ZamTransformer& transformer) { transformer.apply(rect_); }

void ZamGauge::queryValue(ZamValue& value) {
  if (is(value, "min")) {
    value = min_;
  } else if (is(value, "max")) {
    value = max_;
  } else if (is(value, "value")) {
    value = value_;
  } else {
    ZamSimpleGraphic::queryValue(value);
  }
}

bool ZamGauge::applyAccessor(ZamValue& value) {
  if (is(value, "min")) {
    setMinimum(value.toFloat());
  } else if (is(value, "max")) {
    setMaximum(value.toFloat());
  } else if (is(value, "value")) {
    setValue(value.toFloat());
  } else {
    return false;
  }
  return true;
}

bool ZamGauge::applyThroughHolder(ZamValue& value) {
  if (ZamGraphicHolder* holder = getHolder()) {
    holder->applyToObject(this, ZamApplyGaugeValue, &value, true);
    return true;
  }
  return applyAccessor(value);
}

bool ZamGauge::applyValue(ZamValue& value) {
  for (const char* name : {"min", "max", "value"})
    if (is(value, name)) return applyThroughHolder(value);
  return ZamSimpleGraphic::applyValue(value);
}

void ZamGauge::write(ZamOutputFile& output) const {
  output.stream() << rect_.x << ' ' << rect_.y << ' ' << rect_.width << ' ' << rect_.height << ' ' << min_ << ' '
                  << max_ << ' ' << value_;
}
