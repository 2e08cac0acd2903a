// Where a rectangular scale puts its ticks and labels, how it draws them,
// and the box they take.
#include "zamvistra/graphics/charts/ZamRectangularScale.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/internal/ZamAbstractChart.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kGap = 4;  // between a tick's end and its label
// A tick or label that starts just outside the area may still reach into it, so points this far
// out are drawn too.
constexpr int kVisibleMargin = 200;
// How near a whole pixel a position counts as on it.
constexpr double kOnPixel = 1e-3;

// Positions are truncated to whole pixels, but one within kOnPixel of a whole pixel is that
// pixel: the step length is a float whose rounding error the step's index multiplies, and
// truncated as it stands the last tick of 19 steps over 360 pixels (359.999996) would stand
// a pixel short of the axis's end, off the edge of the chart the scale runs along.
std::int32_t truncateToPixel(double value) {
  const double nearest = std::round(value);
  return ZamAbstractChart::truncate(std::fabs(value - nearest) < kOnPixel ? nearest : value);
}

ZamRect grownBy(const ZamRect& r, int by) {
  return ZamRect{r.x - by, r.y - by, r.width + 2u * std::uint32_t(by), r.height + 2u * std::uint32_t(by)};
}

bool rectsMeet(const ZamRect& a, const ZamRect& b) {
  // intersection changes the rectangle it is called on, hence the copy.
  ZamRect r = a;
  r.intersection(b);
  return !r.isEmpty();
}

ZamPoint plus(const ZamPoint& p, const ZamFloatPoint& v) {
  return ZamPoint{truncateToPixel(p.x + double(v.x)), truncateToPixel(p.y + double(v.y))};
}

}  // namespace

// Vectors and points.

ZamRectangularScale::Vectors ZamRectangularScale::vectors() const {
  Vectors v;
  float size = float(getSize());
  // There is one gap fewer than there are ticks: 5 steps over 200 pixels lie 50 apart, and 5
  // sub-steps put minor ticks every 10. A scale of one step takes the whole size, which also
  // avoids dividing by zero.
  float length = steps_ > 1 ? size / float(steps_ - 1) : size;
  float minor = subSteps_ > 1 ? length / float(subSteps_) : 0.0f;
  // With direction 2 or 8 the origin is at the right or bottom end, so steps run towards smaller
  // coordinates.
  if (direction_ == 2 || direction_ == 8) {
    length = -length;
    minor = -minor;
  }
  // Positions 1 and 4 put ticks to the left of or above the axis, which is the negative side.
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

ZamPoint ZamRectangularScale::stepPoint(const ZamFloatPoint& origin, double i, const ZamFloatPoint& step,
                                        const ZamTransformer* transformer) const {
  double sx = step.x, sy = step.y;
  // Four steps over 100 pixels are 33.33 apart and fall at 0, 33, 66 and 100. With a fixed step
  // size each gap is exactly 33, and the last tick falls at 99.
  if (stepSizeFixed_) {
    sx = std::trunc(sx);
    sy = std::trunc(sy);
  }
  ZamPoint p{truncateToPixel(origin.x + i * sx), truncateToPixel(origin.y + i * sy)};
  if (transformer != nullptr) transformer->applyPoint(p);
  return p;
}

// The answer points into the caller's area, which has to outlive it. Null does not mean that
// nothing shows: visible then accepts every point.
const ZamRect* ZamRectangularScale::drawingArea(ZamAbstractPort* port, const ZamRegion* clip, ZamRect& area) const {
  auto* shown = dynamic_cast<ZamPort*>(port);
  if (getDisplay()->isDumping() || shown == nullptr) return nullptr;
  area = ZamRect{0, 0, shown->width(), shown->height()};
  if (clip != nullptr) area.intersection(clip->boundingBox());
  return &area;
}

bool ZamRectangularScale::visible(const ZamPoint& p, const ZamRect* area) const {
  if (area == nullptr) return true;
  // An area 800 wide starting at 0 accepts x from -200 to 999.
  ZamRect r = grownBy(*area, kVisibleMargin);
  return p.x >= r.x && p.x < r.right() && p.y >= r.y && p.y < r.bottom();
}

// Labels.

ZamRect ZamRectangularScale::getLabelRect(std::uint16_t index, const ZamFloatPoint& origin, const ZamFloatPoint& step,
                                          const ZamFloatPoint& tick, const ZamTransformer* transformer) const {
  // The label hangs from the tick's outer end. The tick is added after the transformation, so its
  // length in pixels stays the same at any zoom.
  ZamPoint a = plus(stepPoint(origin, index, step, transformer), tick);
  // An index without a label still takes one pixel, so the box and the skip have a rectangle to
  // work with.
  if (getLabel(index) == nullptr) return ZamRect{a.x, a.y, 1, 1};
  int w = 0, ascent = 0, descent = 0;
  getLabelSize(index, w, ascent, descent);
  // A vertical label is turned a quarter, so its sides swap. With a text width of 40, an ascent of
  // 10 and a tick ending at (100,60) below a horizontal axis, the rectangle is 40 by 10 at
  // (80,64), or 10 by 40 at (95,64) when vertical.
  int width = verticalLabels_ ? ascent : w;
  int height = verticalLabels_ ? w : ascent;
  ZamRect r{0, 0, std::uint32_t(std::max(width, 0)), std::uint32_t(std::max(height, 0))};
  if (!horizontal()) {
    r.x = outside() ? a.x - kGap - width : a.x + kGap;
    r.y = a.y - height / 2;
  } else {
    r.x = a.x - width / 2;
    r.y = outside() ? a.y - kGap - height : a.y + kGap;
  }
  return r;
}

std::uint16_t ZamRectangularScale::computeLabelSkip(const ZamPoint& origin, std::uint32_t size, std::uint16_t last,
                                                    const ZamFloatPoint& step, const ZamFloatPoint& tick,
                                                    const ZamTransformer* transformer) const {
  // Ticks, labels and boxes share this cache. The first call after a layout change settles the
  // skip for all of them, whatever arguments later calls bring.
  if (!layoutDirty_) return labelSkip_;
  layoutDirty_ = false;
  if (drawOverlappingLabels_) return labelSkip_ = 1;
  // There is no room for a second label, and a skip beyond last ends the callers' loops after
  // index 0.
  if (size < 2) return labelSkip_ = std::uint16_t(std::min<int>(last + 1, 0xFFFF));
  if (last == 0) return labelSkip_ = 1;
  ZamFloatPoint o{float(origin.x), float(origin.y)};
  ZamRect first = getLabelRect(0, o, step, tick, transformer);
  ZamRect end = getLabelRect(last, o, step, tick, transformer);
  std::uint64_t widest = std::max(first.width, end.width);
  // A first guess from the widest end label. Eleven labels 50 wide over 200 pixels give (50 + 4) *
  // 10 / 200 = 2.
  std::uint64_t k = std::max<std::uint64_t>(1, (widest + kGap) * last / size);
  // Only the first and the last label remain.
  if (k > last) return labelSkip_ = last;
  ZamRect accepted = grownBy(first, 2);
  // Tests the guess against the real rectangles. A label that meets the last accepted one widens
  // the skip and the next index is tried; otherwise it is accepted and j moves on by k. In the
  // example label 2 meets label 0, k becomes 3, and labels 3, 6 and 9 pass. j grows in every
  // round, so the loop ends.
  for (std::uint64_t j = k; j <= last;) {
    ZamRect r = grownBy(getLabelRect(std::uint16_t(j), o, step, tick, transformer), 2);
    if (rectsMeet(r, accepted)) {
      ++k;
      ++j;
    } else {
      accepted = r;
      j += k;
    }
  }
  return labelSkip_ = std::uint16_t(std::min<std::uint64_t>(k, last));
}

bool ZamRectangularScale::labelOrigin(const ZamPoint& origin, float length, ZamFloatPoint& o,
                                      std::uint16_t& last) const {
  o = ZamFloatPoint{float(origin.x), float(origin.y)};
  // steps_ must not be 0 here, as the subtraction would wrap to 65535; callers rule that out
  // first.
  last = std::uint16_t(steps_ - 1);
  if (!centerLabels_) return true;
  // Centered labels sit between two ticks, so one step has no place for any. Five steps 50 apart
  // give four labels, the first 25 from the origin. length is signed, so the shift follows the
  // axis.
  if (steps_ < 2) return false;
  (horizontal() ? o.x : o.y) += std::trunc(length / 2);
  last = std::uint16_t(steps_ - 2);
  return true;
}

// Drawing.

void ZamRectangularScale::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  if (steps_ == 0) return;
  ZamRect area;
  // A null answer means there is no area to limit the drawing, so only a real and empty area ends
  // it here.
  if (drawingArea(port, clip, area) != nullptr && area.isEmpty()) return;
  drawAxis(port, transformer, clip);
  ZamClipGuard guard(getPalette(), clip);
  // A scale of one step is just its axis.
  if (steps_ > 1) {
    drawTicks(port, transformer, clip);
    drawLabels(port, transformer, clip);
  }
}

void ZamRectangularScale::drawAxis(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamPoint origin;
  std::uint32_t size = getOrigin(origin);
  Vectors v = vectors();
  // With a fixed step size the axis ends at the last tick, not at the full size: 99 instead of 100
  // for four steps over 100 pixels.
  double length = stepSizeFixed_ ? (steps_ - 1) * std::trunc(double(v.length)) : (v.length < 0 ? -1.0 : 1.0) * size;
  // One step has no gaps, so the fixed form above would give a length of 0; the full size is used
  // instead.
  if (steps_ <= 1) length = (direction_ == 2 || direction_ == 8) ? -double(size) : double(size);
  ZamPoint from = origin, to = origin;
  (horizontal() ? to.x : to.y) = truncateToPixel((horizontal() ? origin.x : origin.y) + length);
  if (transformer != nullptr) {
    transformer->applyPoint(from);
    transformer->applyPoint(to);
  }
  ZamClipGuard guard(getPalette(), clip);
  port->drawLine(getPalette(), from, to);
}

void ZamRectangularScale::drawTicks(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamPoint origin;
  std::uint32_t size = getOrigin(origin);
  Vectors v = vectors();
  std::uint16_t last = std::uint16_t(steps_ - 1);
  // computeLabelSkip can be overridden, and a skip of 0 would keep the loop from ending.
  std::uint16_t k = std::max<std::uint16_t>(1, computeLabelSkip(origin, size, last, v.step, v.tick, transformer));
  ZamFloatPoint o{float(origin.x), float(origin.y)};
  // The index is wider than last, so adding k near 65535 passes last instead of wrapping around.
  for (std::uint32_t i = 0; i <= last; i += k)
    drawStep(port, std::uint16_t(i), o, v.step, v.minor, v.tick, v.minorTick, transformer, clip);
}

void ZamRectangularScale::drawStep(ZamAbstractPort* port, std::uint16_t i, const ZamFloatPoint& origin,
                                   const ZamFloatPoint& step, const ZamFloatPoint& minor, const ZamFloatPoint& tick,
                                   const ZamFloatPoint& minorTick, const ZamTransformer* transformer,
                                   const ZamRegion* clip) {
  ZamRect storage;
  const ZamRect* area = drawingArea(port, clip, storage);
  ZamPalette* palette = getPalette();
  ZamPoint p = stepPoint(origin, i, step, transformer);
  if (visible(p, area)) port->drawLine(palette, p, plus(p, tick));
  // Minor ticks only while no label is left out.
  if (i + 1 >= steps_ || labelSkip_ > 1) return;
  // The major tick's place is worked out again without the transformer and without truncating,
  // because minor offsets are added in the scale's own coordinates and each sum is truncated once.
  ZamFloatPoint base{float(origin.x + double(i) * (stepSizeFixed_ ? std::trunc(step.x) : step.x)),
                     float(origin.y + double(i) * (stepSizeFixed_ ? std::trunc(step.y) : step.y))};
  // Five sub-steps give four minor ticks, as the fifth would fall on the next major tick; 0 or 1
  // give none.
  for (std::uint16_t j = 1; j < subSteps_; ++j) {
    ZamPoint q{truncateToPixel(base.x + double(j) * minor.x), truncateToPixel(base.y + double(j) * minor.y)};
    if (transformer != nullptr) transformer->applyPoint(q);
    if (visible(q, area)) port->drawLine(palette, q, plus(q, minorTick));
  }
}

void ZamRectangularScale::drawLabels(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamPoint origin;
  std::uint32_t size = getOrigin(origin);
  Vectors v = vectors();
  std::uint16_t last = 0;
  ZamFloatPoint o;
  if (labels_.empty() || !labelOrigin(origin, v.length, o, last)) return;
  // When draw has run drawTicks first, this is the skip already cached there, so labels keep to
  // the ticks that were drawn.
  std::uint16_t k = std::max<std::uint16_t>(1, computeLabelSkip(origin, size, last, v.step, v.tick, transformer));
  for (std::uint32_t i = 0; i <= last; i += k) drawLabel(port, std::uint16_t(i), o, v.step, v.tick, transformer, clip);
}

void ZamRectangularScale::drawLabel(ZamAbstractPort* port, std::uint16_t index, const ZamFloatPoint& origin,
                                    const ZamFloatPoint& step, const ZamFloatPoint& tick,
                                    const ZamTransformer* transformer, const ZamRegion* clip) {
  const char* text = getLabel(index);
  if (text == nullptr) return;
  ZamPoint a = plus(stepPoint(origin, index, step, transformer), tick);
  ZamRect storage;
  if (!visible(a, drawingArea(port, clip, storage))) return;
  int w = 0, asc = 0, desc = 0;
  getLabelSize(index, w, asc, desc);
  ZamPoint at;
  if (!verticalLabels_) {
    if (!horizontal()) {
      at = {outside() ? a.x - kGap - w : a.x + kGap, a.y + asc / 2 - desc};
    } else {
      // A tick ending at (100,60), with width 40, ascent 10 and descent 2, puts text below the
      // axis at (80,72).
      at = {a.x - w / 2, outside() ? a.y - kGap - desc : a.y + asc - desc + kGap};
    }
    port->drawString(getPalette(), at, text, int(std::strlen(text)), 0);
    return;
  }
  if (!horizontal()) {
    at = {outside() ? a.x - kGap - asc : a.x + kGap, a.y + w / 2};
  } else {
    // Turned text runs upwards from this point, so below the axis it starts a whole text width
    // further down.
    at = {a.x - asc / 2, outside() ? a.y - kGap : a.y + w + kGap};
  }
  // The transformer carries both the quarter turn and the place, so the string itself is drawn at
  // a default point.
  ZamTransformer turn(0, 1, -1, 0, at.x, at.y);
  port->drawTransformedString(getPalette(), ZamPoint{}, text, int(std::strlen(text)), &turn);
}

// The box.

void ZamRectangularScale::getTicksBBox(ZamRect& rect, const ZamFloatPoint& step, const ZamFloatPoint& tick,
                                       const ZamTransformer* transformer) const {
  // Starting from the transformed rectangle keeps the axis in the box even when there are no
  // ticks.
  rect = rect_;
  if (transformer != nullptr) transformer->apply(rect);
  if (steps_ == 0) return;
  ZamPoint origin;
  std::uint32_t size = getOrigin(origin);
  ZamFloatPoint o{float(origin.x), float(origin.y)};
  std::uint16_t last = std::uint16_t(steps_ - 1);
  std::uint16_t k = std::max<std::uint16_t>(1, computeLabelSkip(origin, size, last, step, tick, transformer));
  for (std::uint32_t i = 0; i <= last; i += k) {
    // Taken without the transformer, because the tick is added in the scale's own coordinates and
    // both ends are transformed afterwards.
    ZamPoint p = stepPoint(o, i, step, nullptr);
    ZamPoint q = plus(p, tick);
    if (transformer != nullptr) {
      transformer->applyPoint(p);
      transformer->applyPoint(q);
    }
    rect.addPoint(p);
    rect.addPoint(q);
  }
}

void ZamRectangularScale::getLabelsBBox(ZamRect& rect, const ZamFloatPoint& step, const ZamFloatPoint& tick,
                                        const ZamTransformer* transformer) const {
  rect = ZamRect{};
  ZamPoint origin;
  std::uint32_t size = getOrigin(origin);
  // One component of step is zero, so the one along the axis is the signed step length.
  float length = horizontal() ? step.x : step.y;
  ZamFloatPoint o;
  std::uint16_t last = 0;
  // The test for 0 steps has to stand before labelOrigin, which subtracts from steps_.
  if (labels_.empty() || steps_ == 0 || !labelOrigin(origin, length, o, last)) return;
  std::uint16_t k = std::max<std::uint16_t>(1, computeLabelSkip(origin, size, last, step, tick, transformer));
  for (std::uint32_t i = 0; i <= last; i += k) rect.add(getLabelRect(std::uint16_t(i), o, step, tick, transformer));
}

void ZamRectangularScale::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  rect = rect_;
  if (transformer != nullptr) transformer->apply(rect);
  // With fewer than two steps draw paints only the axis, and rect_ covers that.
  if (steps_ >= 2) {
    Vectors v = vectors();
    // The longer of the two ticks reaches farthest.
    float t = float(std::max(stepSize_, subStepSize_)) * (outside() ? -1.0f : 1.0f);
    ZamFloatPoint tick = horizontal() ? ZamFloatPoint{0, t} : ZamFloatPoint{t, 0};
    ZamRect part;
    getTicksBBox(part, v.step, tick, transformer);
    rect.add(part);
    getLabelsBBox(part, v.step, tick, transformer);
    rect.add(part);
  }
  // Lines include their end pixel: an axis from 100 to 300 has a size of 200 but touches 201
  // columns.
  rect.width += 1;
  rect.height += 1;
}
