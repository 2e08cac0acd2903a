#include "zamvistra/gadgets/ZamSlider.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/looks/ZamSliderLFHandler.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <ostream>

namespace {

struct SliderSymbols {
  ZamSymbol* minValue = ZamGetSymbol("minValue", 1);
  ZamSymbol* maxValue = ZamGetSymbol("maxValue", 1);
  ZamSymbol* sliderSize = ZamGetSymbol("sliderSize", 1);
  ZamSymbol* value = ZamGetSymbol("value", 1);
  ZamSymbol* pageIncrement = ZamGetSymbol("pageIncrement", 1);
  ZamSymbol* orientation = ZamGetSymbol("orientation", 1);
};

const SliderSymbols& symbols() {
  static const SliderSymbols s;
  return s;
}

void addAccessors(ZamAccessorList& accessors) {
  accessors.add("minValue", ZamTypeCode::Int);
  accessors.add("maxValue", ZamTypeCode::Int);
  accessors.add("sliderSize", ZamTypeCode::UInt);
  accessors.add("value", ZamTypeCode::Int);
  accessors.add("pageIncrement", ZamTypeCode::Int);
  accessors.add("orientation", ZamTypeCode::Direction);
}

ZamGraphic* readSlider(ZamInputFile& input, ZamPalette* palette) { return new ZamSlider(input, palette); }

// The page step of a range that stores none: a tenth, between 1 and 10
// (a range stored reversed pages forward all the same).
std::int32_t defaultPage(std::int32_t min, std::int32_t max) {
  std::int64_t range = std::int64_t(max) - min;
  std::int64_t tenth = std::min<std::int64_t>((range < 0 ? -range : range) / 10, 10);
  return tenth == 0 ? 1 : std::int32_t(tenth);
}

}  // namespace

ZamSlider::ZamSlider(ZamInputFile& input, ZamPalette* palette) : ZamGadget(input, palette) {
  if (input.stream()) readContents(input);
  setFlag(kPageStored, true);
}

ZamSlider::ZamSlider(const ZamSlider& other)
    : ZamGadget(other),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      value_(other.value_),
      sliderSize_(other.sliderSize_),
      orientation_(other.orientation_),
      pageIncrement_(other.pageIncrement_),
      pressed_(other.pressed_) {
  setFlag(kPageStored, true);
}

void ZamSlider::readContents(ZamInputFile& input) {
  std::int32_t min = 0, max = 0, value = 0;
  std::uint32_t slider = 0, orientation = 0;
  if (!(input.readInt(min) && input.readInt(max) && input.readInt(value) && input.readUInt(slider) &&
        input.readUInt(orientation)))
    return;
  std::int32_t page = 0;
  if (getFlags() & kPageStored) {
    if (!input.readInt(page)) return;
  } else {
    page = defaultPage(min, max);
  }
  minValue_ = min;
  maxValue_ = max;
  value_ = value;
  sliderSize_ = slider;
  orientation_ = mapOrientation(orientation);
  pageIncrement_ = page;
  normalise();
  pressed_ = false;
}

std::uint32_t ZamSlider::mapOrientation(std::uint32_t orientation) {
  if (orientation == 64) return kTop;
  if (orientation == 32) return kLeft;
  return orientation;
}

void ZamSlider::normalise() {
  if (minValue_ > maxValue_) std::swap(minValue_, maxValue_);
  std::int64_t range = std::int64_t(maxValue_) - minValue_;
  std::int64_t slider = std::min<std::int64_t>(sliderSize_, range);
  sliderSize_ = slider < 2 ? 1u : std::uint32_t(slider);
  value_ = std::max(minValue_, std::min(value_, maxValue_));
  pageIncrement_ = std::int32_t(std::min<std::int64_t>(pageIncrement_, range));
}

ZamClassInfo* ZamSlider::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamSlider", ZamGadget::classInfo(), addAccessors, readSlider);
  return record;
}

ZamClassInfo* ZamSlider::getClassInfo() { return classInfo(); }

void ZamSlider::write(ZamOutputFile& output) const {
  ZamGadget::write(output);
  output.stream() << ' ' << minValue_ << ' ' << maxValue_ << ' ' << value_ << ' ' << sliderSize_ << ' ' << orientation_
                  << ' ' << pageIncrement_;
}

bool ZamSlider::isReversed() const {
  if (isVertical()) return (orientation_ & kBottom) != 0 && (orientation_ & kTop) == 0;
  return (orientation_ == kRight) != ZamGetRightToLeft();
}

bool ZamSlider::setValue(std::int32_t value, bool redraw) {
  std::int32_t clamped = std::max(minValue_, std::min(value, maxValue_));
  if (clamped == value_) return false;
  value_ = clamped;
  if (redraw) reDraw();
  return true;
}

void ZamSlider::queryValue(ZamValue& value) {
  const SliderSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.minValue)
    value = minValue_;
  else if (name == s.maxValue)
    value = maxValue_;
  else if (name == s.sliderSize)
    value = sliderSize_;
  else if (name == s.value)
    value = value_;
  else if (name == s.pageIncrement)
    value = pageIncrement_;
  else if (name == s.orientation)
    value = ZamDirection(orientation_);
  else
    ZamGadget::queryValue(value);
}

bool ZamSlider::applyValue(ZamValue& value) {
  const SliderSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  if (name == s.orientation) {
    orientation_ = mapOrientation(std::uint32_t(value.toDirection()));
  } else if (name == s.pageIncrement) {
    pageIncrement_ = std::int32_t(std::min<std::int64_t>(value.toInt(), std::int64_t(maxValue_) - minValue_));
  } else if (name == s.minValue || name == s.maxValue || name == s.value || name == s.sliderSize) {
    if (name == s.minValue) minValue_ = value.toInt();
    if (name == s.maxValue) maxValue_ = value.toInt();
    if (name == s.value) value_ = value.toInt();
    if (name == s.sliderSize) sliderSize_ = value.toUInt();
    normalise();
  } else {
    return ZamGadget::applyValue(value);
  }
  return true;
}

ZamSliderLFHandler* ZamSlider::handler() const {
  return dynamic_cast<ZamSliderLFHandler*>(getDisplay()->getLookFeelHandler(classInfo()));
}

void ZamSlider::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  checkLook();
  if (ZamSliderLFHandler* look = handler()) look->draw(this, port, transformer, clip);
}

void ZamSlider::drawHighlight(ZamAbstractPort* port, ZamPalette*, const ZamTransformer* transformer,
                              const ZamRegion* clip) {
  if (ZamSliderLFHandler* look = handler()) look->drawHighlight(this, port, transformer, clip);
}

void ZamSlider::computeHighlightRegion(ZamRegion& region, const ZamTransformer* transformer) {
  if (ZamSliderLFHandler* look = handler()) look->highlightRegion(this, region, transformer);
}

void ZamSlider::valueChanged() {
  callCallbacks(ZamGraphicSymbols::get().genericCallback);
  propagateAttribute("ZamSliderValueAttribute", value_, nullptr);
}
