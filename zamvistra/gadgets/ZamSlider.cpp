/*
 * Holds a slider's range, value, thumb size, page step and orientation, and leaves its drawing to
 * the handler of the current look. Values from a panel file or from the property table are stored
 * first and then brought into order by normalise, while setValue clamps its argument itself.
 * setValue does not notify: callbacks and value attributes are served by valueChanged. Files may
 * lack the page step, which is then derived from the range, but write always stores it.
 */
#include "zamvistra/gadgets/ZamSlider.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/looks/ZamSliderLFHandler.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <ostream>

namespace {

ZamGraphic* readSlider(ZamInputFile& input, ZamPalette* palette) { return new ZamSlider(input, palette); }

// The page step of a range that stores none: a tenth, between 1 and 10
// (a range stored reversed pages forward all the same).
std::int32_t defaultPage(std::int32_t min, std::int32_t max) {
  // Taken in 64 bits because the span of two 32-bit numbers may not fit in 32. A range of 0 to 50
  // gives a page of 5, 0 to 1000 is held to 10, and 0 to 5 is raised from 0 to 1.
  std::int64_t range = std::int64_t(max) - min;
  std::int64_t tenth = std::min<std::int64_t>((range < 0 ? -range : range) / 10, 10);
  return tenth == 0 ? 1 : std::int32_t(tenth);
}

}  // namespace

ZamSlider::ZamSlider(ZamInputFile& input, ZamPalette* palette) : ZamGadget(input, palette) {
  if (input.stream()) readContents(input);
  // Set only after reading, since readContents tests the flag to learn whether this file holds a
  // page step. From here on it matches write, which always puts one out.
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
  // The numbers are read into locals, so input that breaks off leaves the members at their earlier
  // values.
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
  // Must follow the assignments, as it orders and limits all the numbers against each other.
  normalise();
  pressed_ = false;
}

std::uint32_t ZamSlider::mapOrientation(std::uint32_t orientation) {
  // Files and the orientation property both pass through here, so 64 and 32 never remain as the
  // stored orientation. Other values are kept as they are.
  if (orientation == 64) return kTop;
  if (orientation == 32) return kLeft;
  return orientation;
}

void ZamSlider::normalise() {
  // The ends are swapped first because the limits below need a range that is not negative. A
  // minimum of 100, maximum of 0, value of 150 and thumb size of 300 become 0, 100, 100 and 100.
  if (minValue_ > maxValue_) std::swap(minValue_, maxValue_);
  std::int64_t range = std::int64_t(maxValue_) - minValue_;
  std::int64_t slider = std::min<std::int64_t>(sliderSize_, range);
  // The thumb's size is at least 1, even in an empty range; the page step has only an upper limit.
  sliderSize_ = slider < 2 ? 1u : std::uint32_t(slider);
  value_ = std::max(minValue_, std::min(value_, maxValue_));
  pageIncrement_ = std::int32_t(std::min<std::int64_t>(pageIncrement_, range));
}

ZamClassInfo* ZamSlider::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamSlider", ZamGadget::classInfo(), addOwnAccessors, readSlider);
  return record;
}

ZamClassInfo* ZamSlider::getClassInfo() { return classInfo(); }

void ZamSlider::write(ZamOutputFile& output) const {
  ZamGadget::write(output);
  // The order must match readContents, with the page step last because it is the optional field
  // there.
  output.stream() << ' ' << minValue_ << ' ' << maxValue_ << ' ' << value_ << ' ' << sliderSize_ << ' ' << orientation_
                  << ' ' << pageIncrement_;
}

bool ZamSlider::isReversed() const {
  if (isVertical()) return (orientation_ & kBottom) != 0 && (orientation_ & kTop) == 0;
  // Right-to-left layout turns the sense round: kRight is reversed only left to right, and the
  // other horizontal orientations only right to left.
  return (orientation_ == kRight) != ZamGetRightToLeft();
}

bool ZamSlider::setValue(std::int32_t value, bool redraw) {
  std::int32_t clamped = std::max(minValue_, std::min(value, maxValue_));
  // The comparison uses the clamped number: asking for 120 when the value is already at a maximum
  // of 100 answers false and draws nothing.
  if (clamped == value_) return false;
  value_ = clamped;
  if (redraw) reDraw();
  return true;
}

const ZamPropertyTable<ZamSlider>& ZamSlider::propertyTable() {
  using S = ZamSlider;
  using V = ZamValue;
  static const ZamPropertyTable<ZamSlider> table{
      // A change of the range, the value or the thumb's size is brought back within the range.
      {"minValue", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = s.minValue_; },
       [](S& s, V& v) {
         // A minimum above the maximum swaps the two: setting 200 on a range of 0 to 100 leaves
         // 100 to 200. The order in which both ends are set therefore matters.
         s.minValue_ = v.toInt();
         s.normalise();
       }},
      {"maxValue", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = s.maxValue_; },
       [](S& s, V& v) {
         s.maxValue_ = v.toInt();
         s.normalise();
       }},
      {"sliderSize", ZamTypeOf<ZamTypeCode::UInt>, [](S& s, V& v) { v = s.sliderSize_; },
       [](S& s, V& v) {
         s.sliderSize_ = v.toUInt();
         s.normalise();
       }},
      {"value", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = s.value_; },
       [](S& s, V& v) {
         s.value_ = v.toInt();
         s.normalise();
       }},
      {"pageIncrement", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = s.pageIncrement_; },
       [](S& s, V& v) {
         s.pageIncrement_ = std::int32_t(std::min<std::int64_t>(v.toInt(), std::int64_t(s.maxValue_) - s.minValue_));
       }},
      {"orientation", ZamTypeOf<ZamTypeCode::Direction>, [](S& s, V& v) { v = ZamDirection(s.orientation_); },
       [](S& s, V& v) { s.orientation_ = mapOrientation(std::uint32_t(v.toDirection())); }},
  };
  return table;
}

void ZamSlider::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamSlider, ZamGadget)

ZamSliderLFHandler* ZamSlider::handler() const {
  // The cast gives null when the look's handler is of another type, so each caller tests the
  // result and otherwise does nothing.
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
  // Callbacks run first, so if one of them changes the value, the attributes receive the newer
  // number.
  callCallbacks(ZamGraphicSymbols::get().genericCallback);
  propagateAttribute("ZamSliderValueAttribute", value_, nullptr);
}
