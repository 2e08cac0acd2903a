/*
 * Lays out and draws a straight scale: an axis line, major and minor ticks, and labels. The stored
 * geometry is rect_; getOrigin works out from it the point where step 0 sits, and setOrigin turns
 * such a point back into it. Drawing and the bounding box both take their intervals from vectors,
 * place steps with stepPoint and thin them by the skip of computeLabelSkip, which is cached until
 * layoutDirty_ is set. Properties and the file format speak in terms of origin and size too, with
 * the options packed into flags.
 */
#include "zamvistra/graphics/ZamRectangularScale.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamPalette.h"
#include "zamvistra/display/ZamPort.h"
#include "zamvistra/display/ZamRegion.h"
#include "zamvistra/display/ZamStreamUtils.h"
#include "zamvistra/display/ZamStyleNames.h"
#include "zamvistra/display/ZamSymbol.h"
#include "zamvistra/graphics/ZamAbstractChart.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/ZamInputFile.h"
#include "zamvistra/graphics/ZamOutputFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>

namespace {

constexpr int kGap = 4;          // between a tick's end and its label
constexpr int kVisibleMargin = 200;

bool is(const ZamValue& value, const char* name) { return value.getName() == ZamGetSymbol(name, 1); }

void addRectangularAccessors(ZamAccessorList& accessors) {
  accessors.add("originX", ZamTypeCode::Int);
  accessors.add("originY", ZamTypeCode::Int);
  accessors.add("size", ZamTypeCode::Int);
  accessors.add("direction", ZamTypeCode::Direction);
  accessors.add("position", ZamTypeCode::Direction);
  accessors.add("stepSizeFixed", ZamTypeCode::Boolean);
  accessors.add("verticalLabels", ZamTypeCode::Boolean);
  accessors.add("centerLabels", ZamTypeCode::Boolean);
  accessors.add("drawOverlappingLabels", ZamTypeCode::Boolean);
}

ZamGraphic* readScale(ZamInputFile& input, ZamPalette* palette) { return new ZamRectangularScale(input, palette); }

// Coordinates are summed as doubles and narrowed here at the end, which keeps a signed coordinate
// and an unsigned size out of one integer expression.
std::int32_t trunc32(double value) { return ZamAbstractChart::truncate(value); }

ZamRect grown(const ZamRect& r, int by) {
  return ZamRect{r.x - by, r.y - by, r.width + 2u * std::uint32_t(by), r.height + 2u * std::uint32_t(by)};
}

bool meets(const ZamRect& a, const ZamRect& b) {
  ZamRect r = a;
  r.intersection(b);
  return !r.isEmpty();
}

}  // namespace

ZamRectangularScale::ZamRectangularScale(ZamDisplay* display, const ZamPoint& origin, std::uint32_t size,
                                         std::uint16_t steps, std::uint16_t subSteps, std::uint16_t stepSize,
                                         std::uint16_t subStepSize, int direction, int position,
                                         ZamPalette* palette)
    : ZamScale(display, ZamRect{}, steps, subSteps, stepSize, subStepSize, palette) {
  // Directions 64 and 32 are folded into 8 and 1, the values that setOrigin and setDirection test
  // for. Direction and position have to be in place before setOrigin, which reads both.
  direction_ = direction == 64 ? 8 : direction == 32 ? 1 : direction;
  position_ = position;
  setOrigin(origin, size);
}

ZamRectangularScale::ZamRectangularScale(const ZamRectangularScale& other)
    : ZamScale(other), direction_(other.direction_), position_(other.position_), labelSkip_(other.labelSkip_),
      stepSizeFixed_(other.stepSizeFixed_), verticalLabels_(other.verticalLabels_),
      centerLabels_(other.centerLabels_), drawOverlappingLabels_(other.drawOverlappingLabels_) {
  layoutDirty_ = true;
}

// The letter F and the flags behind the five numbers are optional; without them the options keep
// the values they were initialised with.
ZamRectangularScale::ZamRectangularScale(ZamInputFile& input, ZamPalette* palette) : ZamScale(input, palette) {
  ZamPoint origin;
  std::uint32_t size = 0;
  if (!input.stream() || !input.readInt(origin.x) || !input.readInt(origin.y) || !input.readUInt(size) ||
      !input.readInt(direction_) || !input.readInt(position_))
    return;
  direction_ = direction_ == 64 ? 8 : direction_ == 32 ? 1 : direction_;
  setOrigin(origin, size);
  std::istream& in = input.stream();
  ZamSkipSpaces(in);
  if (in.peek() != 'F') return;
  in.get();
  std::uint32_t flags = 0;
  if (!input.readUInt(flags)) return;
  stepSizeFixed_ = flags & 2;
  verticalLabels_ = flags & 4;
  centerLabels_ = flags & 8;
  // The overlap flag is stored inverted: 18 is 16 + 2, a fixed step size with overlapping labels
  // left out.
  drawOverlappingLabels_ = !(flags & 16);
  layoutDirty_ = true;
}

ZamClassInfo* ZamRectangularScale::classInfo() {
  // Built on the first call and shared from then on; readScale is handed over as the function that
  // makes a scale from a file.
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamRectangularScale", ZamScale::classInfo(), addRectangularAccessors, readScale);
  return record;
}

ZamClassInfo* ZamRectangularScale::getClassInfo() { return classInfo(); }

// Geometry.

void ZamRectangularScale::setOrigin(const ZamPoint& origin, std::uint32_t size) {
  if (size == 0) size = 1;
  std::uint32_t t = std::max(stepSize_, subStepSize_);
  rect_ = ZamRect{origin.x, origin.y, size, t};
  if (horizontal()) {
    // Direction 2 runs toward smaller x, so the rectangle begins one size before the origin:
    // origin 100 and size 80 give x 20. Direction 8 does the same in y, and positions 4 and 1
    // shift by the thickness.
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

// Undoes setOrigin: x 20 and width 80 in direction 2 give 100 again. For positions 4 and 1 this
// holds only while the tick sizes are those rect_ was built with, because the thickness is added
// back.
std::uint32_t ZamRectangularScale::getOrigin(ZamPoint& origin) const {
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

// The rectangle's top left corner stays put, so in directions 2 and 8 it is the origin that moves.
void ZamRectangularScale::setSize(std::uint32_t size) {
  (horizontal() ? rect_.width : rect_.height) = size;
  layoutDirty_ = true;
}

void ZamRectangularScale::setDirection(int direction) {
  ZamPoint origin;
  // Read under the old direction and written back under the new one, so that step 0 stays where it
  // is and the rectangle moves around it.
  std::uint32_t size = getOrigin(origin);
  direction_ = direction == 64 ? 8 : direction == 32 ? 1 : direction;
  // Direction 1 takes positions 4 and 8; another one becomes 8.
  if (direction_ == 1 && position_ != 4 && position_ != 8) position_ = 8;
  setOrigin(origin, size);
}

void ZamRectangularScale::setPosition(int position) {
  ZamPoint origin;
  std::uint32_t size = getOrigin(origin);
  position_ = (position != 4 && position != 8 && direction_ == 1) ? 8 : position;
  setOrigin(origin, size);
}

// The rectangle is transformed for its length alone. setOrigin rebuilds the thickness from the
// tick sizes, so doubling a scale of 100 with ticks of 6 gives 200 by 6, not 200 by 12. The origin
// has to be read before rect_ changes.
void ZamRectangularScale::applyTransform(const ZamTransformer& transformer) {
  ZamPoint origin;
  getOrigin(origin);
  transformer.applyPoint(origin);
  transformer.apply(rect_);
  setOrigin(origin, horizontal() ? rect_.width : rect_.height);
}

// Vectors and points.

ZamRectangularScale::Vectors ZamRectangularScale::vectors() const {
  Vectors v;
  float size = float(getSize());
  // Eleven steps over 200 pixels have ten intervals of 20, and five substeps cut each into minor
  // intervals of 4. A single step takes the whole size, which avoids a division by zero.
  float length = steps_ > 1 ? size / float(steps_ - 1) : size;
  float minor = subSteps_ > 1 ? length / float(subSteps_) : 0.0f;
  if (direction_ == 2 || direction_ == 8) {
    length = -length;
    minor = -minor;
  }
  float sign = outside() ? -1.0f : 1.0f;
  v.length = length;
  if (horizontal()) {
    v.step = {length, 0};
    v.minor = {minor, 0};
    v.tick = {0, sign * stepSize_};
    v.minorTick = {0, sign * subStepSize_};
  } else {
    v.step = {0, length};
    v.minor = {0, minor};
    v.tick = {sign * stepSize_, 0};
    v.minorTick = {sign * subStepSize_, 0};
  }
  return v;
}

// Each point is multiplied out from the origin, so rounding does not add up along the scale. With
// a fixed step size the interval loses its fraction first: 16.6 becomes 16, and step 3 lies at 48
// instead of 49.8.
ZamPoint ZamRectangularScale::stepPoint(const ZamFloatPoint& origin, double i, const ZamFloatPoint& step,
                                        const ZamTransformer* transformer) const {
  double sx = step.x, sy = step.y;
  if (stepSizeFixed_) {
    sx = std::trunc(sx);
    sy = std::trunc(sy);
  }
  ZamPoint p{trunc32(origin.x + i * sx), trunc32(origin.y + i * sy)};
  if (transformer != nullptr) transformer->applyPoint(p);
  return p;
}

// The area is widened by 200 pixels on each side, because the test sees just one point, and the
// tick or label there may still reach into the area.
bool ZamRectangularScale::visible(const ZamPoint& p, const ZamRect* area) const {
  if (area == nullptr) return true;
  ZamRect r = grown(*area, kVisibleMargin);
  return p.x >= r.x && p.x < r.right() && p.y >= r.y && p.y < r.bottom();
}

// Labels.

ZamRect ZamRectangularScale::getLabelRect(std::uint16_t index, const ZamFloatPoint& origin,
                                          const ZamFloatPoint& step, const ZamFloatPoint& tick,
                                          const ZamTransformer* transformer) const {
  ZamPoint a = stepPoint(origin, index, step, transformer);
  a.x = trunc32(a.x + double(tick.x));
  a.y = trunc32(a.y + double(tick.y));
  if (getLabel(index) == nullptr) return ZamRect{a.x, a.y, 1, 1};
  int w = 0, ascent = 0, descent = 0;
  getLabelSize(index, w, ascent, descent);
  int width = verticalLabels_ ? ascent : w;
  int height = verticalLabels_ ? w : ascent;
  ZamRect r{0, 0, std::uint32_t(std::max(width, 0)), std::uint32_t(std::max(height, 0))};
  if (!horizontal()) {
    r.x = outside() ? a.x - kGap - width : a.x + kGap;
    r.y = a.y - height / 2;
  } else {
    r.x = a.x - width / 2;
    // A label 30 wide with ascent 10 at the tick end (100, 50), drawn outside, gets x 100 - 15 =
    // 85 and y 50 - 4 - 10 = 36.
    r.y = outside() ? a.y - kGap - height : a.y + kGap;
  }
  return r;
}

std::uint16_t ZamRectangularScale::computeLabelSkip(const ZamPoint& origin, std::uint32_t size, std::uint16_t last,
                                                    const ZamFloatPoint& step, const ZamFloatPoint& tick,
                                                    const ZamTransformer* transformer) const {
  // The arguments count only while layoutDirty_ is set. Code that changes the geometry, the labels
  // or the options has to set it, or the old skip is used again.
  if (!layoutDirty_) return labelSkip_;
  layoutDirty_ = false;
  if (drawOverlappingLabels_) return labelSkip_ = 1;
  // One more than last, so that the callers' loops draw index 0 and stop.
  if (size < 2) return labelSkip_ = std::uint16_t(std::min<int>(last + 1, 0xFFFF));
  if (last == 0) return labelSkip_ = 1;
  ZamFloatPoint o{float(origin.x), float(origin.y)};
  ZamRect first = getLabelRect(0, o, step, tick, transformer);
  ZamRect end = getLabelRect(last, o, step, tick, transformer);
  std::uint64_t widest = std::max(first.width, end.width);
  // A first guess from the wider of the two end labels: 45 pixels plus the gap of 4, times 10
  // intervals, over 100 pixels is 490 / 100, rounded down to 4. The size is at least 2 here.
  std::uint64_t k = std::max<std::uint64_t>(1, (widest + kGap) * last / size);
  if (k > last) return labelSkip_ = last;
  ZamRect accepted = grown(first, 2);
  // Each overlap raises the skip by one and tries the next index. From a guess of 4 with last 10,
  // an overlap at 4 makes the skip 5; index 5 is accepted if it is clear, then 10 is tried. Each
  // round advances j, so the loop ends.
  for (std::uint64_t j = k; j <= last;) {
    ZamRect r = grown(getLabelRect(std::uint16_t(j), o, step, tick, transformer), 2);
    if (meets(r, accepted)) {
      ++k;
      ++j;
    } else {
      accepted = r;
      j += k;
    }
  }
  return labelSkip_ = std::uint16_t(std::min<std::uint64_t>(k, last));
}

// Centred labels sit half an interval past their step and number one fewer than the steps. Callers
// must rule out fewer than two steps first, since steps_ - 2 would wrap to 65535 for a single one.
ZamFloatPoint ZamRectangularScale::labelOrigin(const ZamPoint& origin, const Vectors& v, std::uint16_t& last) const {
  ZamFloatPoint o{float(origin.x), float(origin.y)};
  last = std::uint16_t(steps_ - 1);
  if (centerLabels_) {
    float half = std::trunc(v.length / 2);
    (horizontal() ? o.x : o.y) += half;
    last = std::uint16_t(steps_ - 2);
  }
  return o;
}

// Drawing.

void ZamRectangularScale::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  if (steps_ == 0) return;
  ZamRect areaRect;
  const ZamRect* area = nullptr;
  ZamDisplay* display = getDisplay();
  auto* bitmapPort = dynamic_cast<ZamPort*>(port);
  // Only a ZamPort outside a dump gets an area to cull against; otherwise area stays null and
  // visible lets every point through.
  if (!display->isDumping() && bitmapPort != nullptr) {
    areaRect = ZamRect{0, 0, bitmapPort->width(), bitmapPort->height()};
    if (clip != nullptr) areaRect.intersection(clip->boundingBox());
    // Leaving here is possible because the palette's clip is not set yet; after setClip the code
    // has to reach resetClip.
    if (areaRect.isEmpty()) return;
    area = &areaRect;
  }
  ZamPalette* palette = getPalette();
  if (clip != nullptr) palette->setClip(clip);
  ZamPoint origin;
  std::uint32_t size = getOrigin(origin);
  Vectors v = vectors();
  // With a fixed step size the line stops at the last tick: 100 pixels in 8 steps give intervals
  // of about 14.3, cut to 14, and a line of 98.
  double length = stepSizeFixed_ ? (steps_ - 1) * std::trunc(double(v.length)) : (v.length < 0 ? -1.0 : 1.0) * size;
  // One step has no interval, so the fixed formula would give 0; the line runs the full size
  // instead.
  if (steps_ == 1) length = (direction_ == 2 || direction_ == 8) ? -double(size) : double(size);
  ZamPoint from = origin, to = origin;
  (horizontal() ? to.x : to.y) = trunc32((horizontal() ? origin.x : origin.y) + length);
  if (transformer != nullptr) {
    transformer->applyPoint(from);
    transformer->applyPoint(to);
  }
  port->drawLine(palette, from, to);
  if (steps_ > 1) {
    drawTicks(port, transformer, area);
    drawLabels(port, transformer, area);
  }
  if (clip != nullptr) palette->resetClip();
}

void ZamRectangularScale::drawTicks(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRect* area) {
  ZamPoint origin;
  std::uint32_t size = getOrigin(origin);
  Vectors v = vectors();
  std::uint16_t last = std::uint16_t(steps_ - 1);
  std::uint16_t k = std::max<std::uint16_t>(1, computeLabelSkip(origin, size, last, v.step, v.tick, transformer));
  ZamFloatPoint o{float(origin.x), float(origin.y)};
  ZamPalette* palette = getPalette();
  // The counter has 32 bits because last can be 65535, which a 16-bit one would never pass.
  for (std::uint32_t i = 0; i <= last; i += k) {
    ZamPoint p = stepPoint(o, i, v.step, transformer);
    if (visible(p, area))
      port->drawLine(palette, p, ZamPoint{trunc32(p.x + double(v.tick.x)), trunc32(p.y + double(v.tick.y))});
    // Minor ticks are left out after the last step and wherever major steps are skipped.
    if (i == last || k > 1) continue;
    ZamFloatPoint base{float(o.x + double(i) * (stepSizeFixed_ ? std::trunc(v.step.x) : v.step.x)),
                       float(o.y + double(i) * (stepSizeFixed_ ? std::trunc(v.step.y) : v.step.y))};
    for (std::uint16_t j = 1; j < subSteps_; ++j) {
      ZamPoint q{trunc32(base.x + double(j) * v.minor.x), trunc32(base.y + double(j) * v.minor.y)};
      if (transformer != nullptr) transformer->applyPoint(q);
      if (visible(q, area))
        port->drawLine(palette, q,
                       ZamPoint{trunc32(q.x + double(v.minorTick.x)), trunc32(q.y + double(v.minorTick.y))});
    }
  }
}

void ZamRectangularScale::drawLabels(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRect* area) {
  if (labels_.empty() || (centerLabels_ && steps_ < 2)) return;
  ZamPoint origin;
  std::uint32_t size = getOrigin(origin);
  Vectors v = vectors();
  std::uint16_t last = 0;
  ZamFloatPoint o = labelOrigin(origin, v, last);
  if (centerLabels_ && steps_ == 1) return;
  std::uint16_t k = std::max<std::uint16_t>(1, computeLabelSkip(origin, size, last, v.step, v.tick, transformer));
  for (std::uint32_t i = 0; i <= last; i += k) drawLabel(port, std::uint16_t(i), o, v, transformer, area);
}

void ZamRectangularScale::drawLabel(ZamAbstractPort* port, std::uint16_t index, const ZamFloatPoint& origin,
                                    const Vectors& v, const ZamTransformer* transformer, const ZamRect* area) {
  const char* text = getLabel(index);
  if (text == nullptr) return;
  ZamPoint a = stepPoint(origin, index, v.step, transformer);
  a.x = trunc32(a.x + double(v.tick.x));
  a.y = trunc32(a.y + double(v.tick.y));
  if (!visible(a, area)) return;
  int w = 0, asc = 0, desc = 0;
  getLabelSize(index, w, asc, desc);
  ZamPoint at;
  if (!verticalLabels_) {
    if (!horizontal()) {
      at = {outside() ? a.x - kGap - w : a.x + kGap, a.y + asc / 2 - desc};
    } else {
      at = {a.x - w / 2, outside() ? a.y - kGap - desc : a.y + asc - desc + kGap};
    }
    port->drawString(getPalette(), at, text, int(std::strlen(text)), 0);
    return;
  }
  if (!horizontal()) {
    // Turned text starts at the larger y and runs back over its width, so half the width is added
    // to centre it on the step.
    at = {outside() ? a.x - kGap - asc : a.x + kGap, a.y + w / 2};
  } else {
    at = {a.x - asc / 2, outside() ? a.y - kGap : a.y + w + kGap};
  }
  // A quarter turn joined with a move to the computed place, which is why the string itself is
  // drawn at the default point.
  ZamTransformer turn(0, 1, -1, 0, at.x, at.y);
  port->drawTransformedString(getPalette(), ZamPoint{}, text, int(std::strlen(text)), &turn);
}

// The transformed rectangle is widened by the steps, tick ends and labels at the current skip, as
// these can reach beyond it.
void ZamRectangularScale::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  rect = rect_;
  if (transformer != nullptr) transformer->apply(rect);
  if (steps_ >= 2) {
    ZamPoint origin;
    std::uint32_t size = getOrigin(origin);
    Vectors v = vectors();
    // The longer tick size serves for each tick here, so that minor ticks longer than the major
    // ones are covered.
    float t = float(std::max(stepSize_, subStepSize_)) * (outside() ? -1.0f : 1.0f);
    ZamFloatPoint tick = horizontal() ? ZamFloatPoint{0, t} : ZamFloatPoint{t, 0};
    ZamFloatPoint o{float(origin.x), float(origin.y)};
    std::uint16_t last = std::uint16_t(steps_ - 1);
    std::uint16_t k = std::max<std::uint16_t>(1, computeLabelSkip(origin, size, last, v.step, tick, transformer));
    for (std::uint32_t i = 0; i <= last; i += k) {
      ZamPoint p = stepPoint(o, i, v.step, nullptr);
      ZamPoint q{trunc32(p.x + double(tick.x)), trunc32(p.y + double(tick.y))};
      if (transformer != nullptr) {
        transformer->applyPoint(p);
        transformer->applyPoint(q);
      }
      rect.addPoint(p);
      rect.addPoint(q);
    }
    if (!labels_.empty() && !(centerLabels_ && steps_ < 2)) {
      std::uint16_t lastLabel = 0;
      ZamFloatPoint lo = labelOrigin(origin, v, lastLabel);
      k = std::max<std::uint16_t>(1, computeLabelSkip(origin, size, lastLabel, v.step, tick, transformer));
      for (std::uint32_t i = 0; i <= lastLabel; i += k)
        rect.add(getLabelRect(std::uint16_t(i), lo, v.step, tick, transformer));
    }
  }
  // One pixel more each way takes in lines lying on the right and bottom edges.
  rect.width += 1;
  rect.height += 1;
}

// Accessors and files.

void ZamRectangularScale::queryValue(ZamValue& value) {
  ZamPoint origin;
  std::uint32_t size = getOrigin(origin);
  if (is(value, "originX")) {
    value = origin.x;
  } else if (is(value, "originY")) {
    value = origin.y;
  } else if (is(value, "size")) {
    value = std::int32_t(size);
  } else if (is(value, "direction")) {
    value = ZamDirection(direction_);
  } else if (is(value, "position")) {
    value = ZamDirection(position_);
  } else if (is(value, "stepSizeFixed")) {
    value = stepSizeFixed_;
  } else if (is(value, "verticalLabels")) {
    value = verticalLabels_;
  } else if (is(value, "centerLabels")) {
    value = centerLabels_;
  } else if (is(value, "drawOverlappingLabels")) {
    value = drawOverlappingLabels_;
  } else {
    ZamScale::queryValue(value);
  }
}

// Setting one coordinate passes the other along from getOrigin, so that it stays as it was.
bool ZamRectangularScale::applyAccessor(ZamValue& value) {
  ZamPoint origin;
  getOrigin(origin);
  if (is(value, "originX")) {
    setOriginPoint(ZamPoint{value.toInt(), origin.y});
  } else if (is(value, "originY")) {
    setOriginPoint(ZamPoint{origin.x, value.toInt()});
  } else if (is(value, "size")) {
    setSize(value.toUInt());
  } else if (is(value, "direction")) {
    setDirection(value.toDirection());
  } else if (is(value, "position")) {
    setPosition(value.toDirection());
  } else if (is(value, "stepSizeFixed")) {
    setStepSizeFixed(value.toBoolean());
  } else if (is(value, "verticalLabels")) {
    setVerticalLabels(value.toBoolean());
  } else if (is(value, "centerLabels")) {
    setCenterLabels(value.toBoolean());
  } else if (is(value, "drawOverlappingLabels")) {
    setDrawOverlappingLabels(value.toBoolean());
  } else {
    return applyOwn(value);
  }
  return true;
}

bool ZamRectangularScale::applyValue(ZamValue& value) {
  static const char* const kOwn[] = {"originX",       "originY",        "size",
                                     "direction",     "position",       "stepSizeFixed",
                                     "verticalLabels", "centerLabels",  "drawOverlappingLabels"};
  // A new property needs its name here as well as in addRectangularAccessors, queryValue and
  // applyAccessor; left out here, it would go to ZamScale::applyValue instead.
  for (const char* name : kOwn)
    if (is(value, name)) return applyThroughHolder(value);
  return ZamScale::applyValue(value);
}

std::uint16_t ZamRectangularScale::flagsNumber() const {
  return std::uint16_t((stepSizeFixed_ ? 2 : 0) | (verticalLabels_ ? 4 : 0) | (centerLabels_ ? 8 : 0) |
                       (drawOverlappingLabels_ ? 0 : 16));
}

void ZamRectangularScale::write(ZamOutputFile& output) const {
  ZamScale::write(output);
  ZamPoint origin;
  std::uint32_t size = getOrigin(origin);
  std::ostream& out = output.stream();
  out << ' ' << origin.x << ' ' << origin.y << ' ' << size << ' ' << direction_ << ' ' << position_;
  // Flags of 0 are not written, which the reading constructor accepts as a missing F part.
  if (flagsNumber() != 0) out << " F " << flagsNumber();
}
