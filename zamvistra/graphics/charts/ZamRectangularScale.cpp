/*
 * Keeps the stored state of a straight scale and translates it between its forms: an origin with a
 * size, the rectangle rect_, named properties and text in a file. setOrigin builds rect_ from the
 * origin, size, direction and position, and getOrigin works the origin back out of it. A change of
 * direction or position therefore reads the origin first, changes the field and then calls
 * setOrigin again. Changes that affect the layout set layoutDirty_, which makes the next
 * computeLabelSkip work out the label skip afresh.
 */
#include "zamvistra/graphics/charts/ZamRectangularScale.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/internal/ZamAbstractChart.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>

namespace {

ZamGraphic* readScale(ZamInputFile& input, ZamPalette* palette) { return new ZamRectangularScale(input, palette); }

// Callers add in double, so a sum beyond 32 bits doesn't overflow before it gets here.
std::int32_t trunc32(double value) { return ZamAbstractChart::truncate(value); }

}  // namespace

ZamRectangularScale::ZamRectangularScale(ZamDisplay* display, const ZamPoint& origin, std::uint32_t size,
                                         std::uint16_t steps, std::uint16_t subSteps, std::uint16_t stepSize,
                                         std::uint16_t subStepSize, int direction, int position, ZamPalette* palette)
    : ZamScale(display, ZamRect{}, steps, subSteps, stepSize, subStepSize, palette) {
  // 64 and 32 are stored as 8 and 1, because horizontal() and the layout code compare with 1, 2
  // and 8 only. Both fields must be set before setOrigin, which reads them.
  direction_ = direction == 64 ? 8 : direction == 32 ? 1 : direction;
  position_ = position;
  setOrigin(origin, size);
}

ZamRectangularScale::ZamRectangularScale(const ZamRectangularScale& other)
    : ZamScale(other),
      direction_(other.direction_),
      position_(other.position_),
      labelSkip_(other.labelSkip_),
      stepSizeFixed_(other.stepSizeFixed_),
      verticalLabels_(other.verticalLabels_),
      centerLabels_(other.centerLabels_),
      drawOverlappingLabels_(other.drawOverlappingLabels_) {
  layoutDirty_ = true;
}

ZamRectangularScale::ZamRectangularScale(ZamInputFile& input, ZamPalette* palette) : ZamScale(input, palette) {
  ZamPoint origin;
  std::uint32_t size = 0;
  // The order matches write. A failed read returns before setOrigin, and the flags keep their
  // defaults.
  if (!input.stream() || !input.readInt(origin.x) || !input.readInt(origin.y) || !input.readUInt(size) ||
      !input.readInt(direction_) || !input.readInt(position_))
    return;
  direction_ = direction_ == 64 ? 8 : direction_ == 32 ? 1 : direction_;
  setOrigin(origin, size);
  std::istream& in = input.stream();
  ZamSkipSpaces(in);
  // The flags are optional, so the character is only peeked at: one other than F stays in the
  // stream for the next reader.
  if (in.peek() != 'F') return;
  in.get();
  std::uint32_t flags = 0;
  if (!input.readUInt(flags)) return;
  // Flags 18, which is 16 + 2, fix the step size and turn overlapping labels off; bit 16 is the
  // only one stored inverted.
  stepSizeFixed_ = flags & 2;
  verticalLabels_ = flags & 4;
  centerLabels_ = flags & 8;
  drawOverlappingLabels_ = !(flags & 16);
  layoutDirty_ = true;
}

ZamClassInfo* ZamRectangularScale::classInfo() {
  static ZamGraphicClassInfo* record = new ZamGraphicClassInfo(
      "ZamRectangularScale", ZamScale::classInfo(),
      [](ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }, readScale);
  return record;
}

ZamClassInfo* ZamRectangularScale::getClassInfo() { return classInfo(); }

// Geometry.

void ZamRectangularScale::setOrigin(const ZamPoint& origin, std::uint32_t size) {
  // A scale is at least one pixel long. The other side of rect_ is the longer of the two tick
  // lengths. Origin (300,50), size 200, ticks of 10, direction 2 and position 4 give x 100, y 40,
  // width 200 and height 10.
  if (size == 0) size = 1;
  std::uint32_t t = std::max(stepSize_, subStepSize_);
  rect_ = ZamRect{origin.x, origin.y, size, t};
  if (horizontal()) {
    if (direction_ == 2) rect_.x = trunc32(double(rect_.x) - size);
    if (position_ == 4) rect_.y = trunc32(double(rect_.y) - t);
  } else {
    rect_.width = t;
    rect_.height = size;
    if (direction_ == 8) rect_.y = trunc32(double(rect_.y) - size);
    if (position_ == 1) rect_.x = trunc32(double(rect_.x) - t);
  }
  layoutDirty_ = true;
}

std::uint32_t ZamRectangularScale::getOrigin(ZamPoint& origin) const {
  // Undoes the shifts of setOrigin, taking the thickness from the tick lengths and not from rect_.
  // The rectangle at (100,40) with width 200, ticks of 10, direction 2 and position 4 gives back
  // (300,50).
  std::int32_t t = std::max(stepSize_, subStepSize_);
  origin = ZamPoint{rect_.x, rect_.y};
  if (horizontal()) {
    if (direction_ == 2) origin.x = trunc32(double(origin.x) + rect_.width);
    if (position_ == 4) origin.y = trunc32(double(origin.y) + t);
    return rect_.width;
  }
  if (direction_ == 8) origin.y = trunc32(double(origin.y) + rect_.height);
  if (position_ == 1) origin.x = trunc32(double(origin.x) + t);
  return rect_.height;
}

void ZamRectangularScale::setSize(std::uint32_t size) {
  (horizontal() ? rect_.width : rect_.height) = size;
  // Only the extent changes and rect_ keeps its left or top edge, so with direction 2 or 8 the
  // origin that getOrigin answers moves along.
  layoutDirty_ = true;
}

void ZamRectangularScale::setDirection(int direction) {
  ZamPoint origin;
  // This must come before direction_ changes, since getOrigin decodes rect_ by the current
  // direction.
  std::uint32_t size = getOrigin(origin);
  direction_ = direction == 64 ? 8 : direction == 32 ? 1 : direction;
  // Ticks of a horizontal axis lie above or below it, so a position that fits neither becomes 8.
  if (direction_ == 1 && position_ != 4 && position_ != 8) position_ = 8;
  setOrigin(origin, size);
}

void ZamRectangularScale::setPosition(int position) {
  ZamPoint origin;
  std::uint32_t size = getOrigin(origin);
  position_ = (position != 4 && position != 8 && direction_ == 1) ? 8 : position;
  setOrigin(origin, size);
}

void ZamRectangularScale::applyTransform(const ZamTransformer& transformer) {
  ZamPoint origin;
  // The origin is mapped as a point, while the mapped rectangle only supplies the new size.
  // setOrigin then rebuilds the thickness from the tick lengths, so ticks are not scaled.
  getOrigin(origin);
  transformer.applyPoint(origin);
  transformer.apply(rect_);
  setOrigin(origin, horizontal() ? rect_.width : rect_.height);
}

// Accessors and files.

ZamPoint ZamRectangularScale::origin() const {
  ZamPoint origin;
  getOrigin(origin);
  return origin;
}

const ZamPropertyTable<ZamRectangularScale>& ZamRectangularScale::propertyTable() {
  using S = ZamRectangularScale;
  using V = ZamValue;
  // Rows write through the setters, which keep rect_ and layoutDirty_ in step with the fields. The
  // two origin rows read the other coordinate back first, so that setting one leaves the other
  // alone.
  static const ZamPropertyTable<ZamRectangularScale> table{
      {"originX", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = s.origin().x; },
       [](S& s, V& v) {
         s.setOriginPoint(ZamPoint{v.toInt(), s.origin().y});
       }},
      {"originY", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = s.origin().y; },
       [](S& s, V& v) {
         s.setOriginPoint(ZamPoint{s.origin().x, v.toInt()});
       }},
      {"size", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = std::int32_t(s.getSize()); },
       [](S& s, V& v) { s.setSize(v.toUInt()); }},
      {"direction", ZamTypeOf<ZamTypeCode::Direction>, [](S& s, V& v) { v = ZamDirection(s.direction_); },
       [](S& s, V& v) { s.setDirection(v.toDirection()); }},
      {"position", ZamTypeOf<ZamTypeCode::Direction>, [](S& s, V& v) { v = ZamDirection(s.position_); },
       [](S& s, V& v) { s.setPosition(v.toDirection()); }},
      {"stepSizeFixed", ZamTypeOf<ZamTypeCode::Boolean>, [](S& s, V& v) { v = s.stepSizeFixed_; },
       [](S& s, V& v) { s.setStepSizeFixed(v.toBoolean()); }},
      {"verticalLabels", ZamTypeOf<ZamTypeCode::Boolean>, [](S& s, V& v) { v = s.verticalLabels_; },
       [](S& s, V& v) { s.setVerticalLabels(v.toBoolean()); }},
      {"centerLabels", ZamTypeOf<ZamTypeCode::Boolean>, [](S& s, V& v) { v = s.centerLabels_; },
       [](S& s, V& v) { s.setCenterLabels(v.toBoolean()); }},
      {"drawOverlappingLabels", ZamTypeOf<ZamTypeCode::Boolean>, [](S& s, V& v) { v = s.drawOverlappingLabels_; },
       [](S& s, V& v) { s.setDrawOverlappingLabels(v.toBoolean()); }},
  };
  return table;
}

void ZamRectangularScale::queryValue(ZamValue& value) {
  if (!propertyTable().query(*this, value)) ZamScale::queryValue(value);
}

bool ZamRectangularScale::applyAccessor(ZamValue& value) {
  bool answer = false;
  // apply tells whether the table handled the value, and answer whether that succeeded; a value
  // the table doesn't handle goes to applyOwn.
  return propertyTable().apply(*this, value, answer) ? answer : applyOwn(value);
}

bool ZamRectangularScale::applyValue(ZamValue& value) {
  if (propertyTable().sets(value.getName())) return applyThroughHolder(value);
  return ZamScale::applyValue(value);
}

std::uint16_t ZamRectangularScale::flagsNumber() const {
  // These are the bits the file constructor reads. Bit 16 stands for overlapping labels being off,
  // so a scale with default flags gives 0 and write leaves the F part out.
  return std::uint16_t((stepSizeFixed_ ? 2 : 0) | (verticalLabels_ ? 4 : 0) | (centerLabels_ ? 8 : 0) |
                       (drawOverlappingLabels_ ? 0 : 16));
}

void ZamRectangularScale::write(ZamOutputFile& output) const {
  // The base part goes first, as the file constructor also lets ZamScale read before it takes its
  // own numbers.
  ZamScale::write(output);
  ZamPoint origin;
  std::uint32_t size = getOrigin(origin);
  std::ostream& out = output.stream();
  out << ' ' << origin.x << ' ' << origin.y << ' ' << size << ' ' << direction_ << ' ' << position_;
  if (flagsNumber() != 0) out << " F " << flagsNumber();
}
