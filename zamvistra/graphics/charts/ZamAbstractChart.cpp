/*
 * Maps data values to view coordinates and back through an origin and one scale per axis, with y
 * growing upward in the data and downward in the view. A transformer, if given, is applied after
 * that mapping and undone before the way back. Fitting and transforming a chart do not touch its
 * data: they solve for a new origin and new scales. Derived charts supply the data range, the
 * direction and whether they draw to the base line, and these choose between the cases here.
 */
#include "zamvistra/graphics/internal/ZamAbstractChart.h"

#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/charts/ZamChartData.h"
#include "zamvistra/graphics/internal/ZamChartDataItem.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

// Keeps sums of view coordinates and sizes away from overflow.
constexpr double kCoordinateLimit = 1e9;

std::uint32_t sizeOf(double value) {
  std::int32_t v = ZamAbstractChart::truncate(std::fabs(value));
  return v == 0 ? 1u : std::uint32_t(v);
}

}  // namespace

ZamAbstractChart::ZamAbstractChart(ZamDisplay* display, ZamPalette* palette) : ZamSimpleGraphic(display, palette) {}

ZamAbstractChart::ZamAbstractChart(ZamInputFile& input, ZamPalette* palette)
    : ZamSimpleGraphic(input.getDisplay(), palette) {
  // The order matches write, and the chain stops at the first number that cannot be read.
  input.readInt(originX_) && input.readInt(originY_) && (input.stream() >> scaleX_ >> scaleY_);
}

ZamClassInfo* ZamAbstractChart::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamAbstractChart", ZamSimpleGraphic::classInfo(), nullptr, nullptr);
  return record;
}

ZamClassInfo* ZamAbstractChart::getClassInfo() { return classInfo(); }

// Rounds toward zero, so -2.7 gives -2. NaN becomes 0 and large values are held to the limit,
// because converting a double that does not fit an int32 is undefined.
std::int32_t ZamAbstractChart::truncate(double value) {
  if (std::isnan(value)) return 0;
  value = std::max(-kCoordinateLimit, std::min(kCoordinateLimit, value));
  return std::int32_t(value);
}

void ZamAbstractChart::setOrigin(std::int32_t x, std::int32_t y) {
  originX_ = x;
  originY_ = y;
}

void ZamAbstractChart::setScales(float x, float y) {
  scaleX_ = x;
  scaleY_ = y;
}

// With origin (10, 100) and scales 2 and 3, the data point (5, 20) maps to (20, 40). The sums are
// done in double and narrowed only at the end.
ZamFloatPoint ZamAbstractChart::toViewFloat(float x, float y, const ZamTransformer* transformer) const {
  ZamFloatPoint p{float(originX_ + double(x) * scaleX_), float(originY_ - double(y) * scaleY_)};
  if (transformer != nullptr) transformer->apply(p);
  return p;
}

// The origin is where the data point (0, 0) falls, so this is the position of the base line in the
// view.
ZamPoint ZamAbstractChart::basePoint(const ZamTransformer* transformer) const {
  ZamPoint p{originX_, originY_};
  if (transformer != nullptr) transformer->applyPoint(p);
  return p;
}

ZamRect ZamAbstractChart::dataBoxInView(const ZamTransformer* transformer) const {
  ZamChartDataBox box;
  if (!getDataBox(box, nullptr, nullptr)) {
    ZamPoint o = basePoint(transformer);
    // Without data the box is one unit at the origin, so the chart still has a place.
    return ZamRect{o.x, o.y, 1, 1};
  }
  ZamFloatPoint a = toViewFloat(box.xMin, box.yMax, transformer);
  ZamFloatPoint b = toViewFloat(box.xMax, box.yMin, transformer);
  // A negative scale or a mirroring transformer can swap the corners, hence the minimum for the
  // position and the absolute difference for the size.
  return ZamRect{truncate(std::min(a.x, b.x)), truncate(std::min(a.y, b.y)), sizeOf(double(a.x) - b.x),
                 sizeOf(double(a.y) - b.y)};
}

void ZamAbstractChart::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  rect = dataBoxInView(transformer);
}

// Turns a view rectangle into the range of data it shows, cut to the range of the data. The result
// is false when the two do not meet, but out is set in that case too.
bool ZamAbstractChart::computeDataWindow(const ZamRect& view, const ZamChartDataBox& data, ZamChartDataBox& out,
                                         const ZamTransformer* transformer) const {
  ZamRect r = view;
  if (transformer != nullptr) transformer->inverse(r);
  // y0 belongs to the lower edge of the view, which holds the smallest value. With originY 100,
  // scale 2 and a view from 20 with height 60, y0 is 20, so the window runs from 10 to 40.
  double x0 = double(r.x) - originX_, y0 = double(originY_) - r.y - double(r.height);
  ZamChartDataBox w;
  // A zero scale cannot be divided by; both ends of the window then take the same value.
  w.xMin = float(scaleX_ == 0 ? x0 : x0 / scaleX_);
  w.xMax = float(scaleX_ == 0 ? x0 : w.xMin + double(r.width) / scaleX_);
  w.yMin = float(scaleY_ == 0 ? y0 : y0 / scaleY_);
  w.yMax = float(scaleY_ == 0 ? y0 : w.yMin + double(r.height) / scaleY_);
  // A negative scale turns the window round.
  if (w.xMin > w.xMax) std::swap(w.xMin, w.xMax);
  if (w.yMin > w.yMax) std::swap(w.yMin, w.yMax);
  // The comparisons are strict: a window that only touches the edge of the data does not meet it.
  if (w.xMin < data.xMax && w.xMax > data.xMin && w.yMin < data.yMax && w.yMax > data.yMin) {
    out = ZamChartDataBox{std::max(w.xMin, data.xMin), std::max(w.yMin, data.yMin), std::min(w.xMax, data.xMax),
                          std::min(w.yMax, data.yMax)};
    return true;
  }
  ZamRect box;
  boundingBox(box, transformer);
  ZamRect meet = box;
  meet.intersection(view);
  // A shape drawn to the base line can cross the view although its data point lies outside it. The
  // range along the shape is therefore kept whole, and only the other axis is cut to the window.
  if (drawsToBaseline() && !meet.isEmpty()) {
    if (getDirection() == 64) {
      out = ZamChartDataBox{std::max(w.xMin, data.xMin), data.yMin, std::min(w.xMax, data.xMax), data.yMax};
    } else {
      out = ZamChartDataBox{data.xMin, std::max(w.yMin, data.yMin), data.xMax, std::min(w.yMax, data.yMax)};
    }
    return true;
  }
  // Both ends sit at the low corner of the data, so a caller that ignores the result still gets a
  // defined range.
  out = ZamChartDataBox{data.xMin, data.yMin, data.xMin, data.yMin};
  return false;
}

// The region takes in the neighbours on both sides, where they exist, since what is drawn between
// two points depends on both.
void ZamAbstractChart::getPointRegion(ZamChartData* data, std::uint32_t index, ZamRect& rect,
                                      const ZamTransformer* transformer) const {
  rect = ZamRect{};
  if (data == nullptr || index >= data->getCount()) return;
  auto at = [&](std::uint32_t i) {
    ZamFloatPoint d = data->getPoint(i);
    ZamFloatPoint v = toViewFloat(d.x, d.y, transformer);
    return ZamPoint{truncate(v.x), truncate(v.y)};
  };
  ZamPoint p = at(index);
  rect = ZamRect{p.x, p.y, 0, 0};
  if (index > 0) rect.addPoint(at(index - 1));
  if (index + 1 < data->getCount()) rect.addPoint(at(index + 1));
}

void ZamAbstractChart::fitInRect(const ZamRect& rect) {
  ZamChartDataBox b;
  if (!getDataBox(b, nullptr, nullptr)) return;
  double w = rect.width, h = rect.height;
  auto fitX = [&] {
    if (b.xMax - b.xMin > 0) {
      // With rect.x 20, width 100 and data from 5 to 25, the scale is 5 and the origin -5, so 5
      // lands on 20 and 25 on 120.
      scaleX_ = float(w / (double(b.xMax) - b.xMin));
      originX_ = rect.x - truncate(double(b.xMin) * scaleX_);
    } else {
      // A range of no width gives nothing to divide by, so the scale stays and only the origin
      // moves.
      originX_ = rect.x;
    }
  };
  auto fitY = [&] {
    if (b.yMax - b.yMin > 0) {
      scaleY_ = float(h / (double(b.yMax) - b.yMin));
      originY_ = rect.y + truncate(double(b.yMax) * scaleY_);
    } else {
      originY_ = truncate(double(rect.y) + h);
    }
  };
  if (getDirection() == 64) {
    fitX();
    // The product and the sign of the maximum together mean that all values are above zero. The
    // scale then runs from zero, not from the minimum, to keep the base line inside the rectangle:
    // a height of 100 with data from 20 to 50 gives scale 2 and a base at the bottom edge.
    if (drawsToBaseline() && double(b.yMin) * b.yMax > 0 && b.yMax > 0) {
      scaleY_ = float(h / b.yMax);
      originY_ = truncate(double(rect.y) + h);
    } else {
      fitY();
    }
    return;
  }
  if (drawsToBaseline() && double(b.xMin) * b.xMax > 0 && b.xMax > 0) {
    scaleX_ = float(w / b.xMax);
    originX_ = rect.x;
  } else {
    fitX();
  }
  fitY();
}

void ZamAbstractChart::applyTransform(const ZamTransformer& transformer) {
  ZamChartDataBox b;
  bool hasData = getDataBox(b, nullptr, nullptr);
  ZamRect box;
  // Must come before the scales change, since the box is computed from them.
  boundingBox(box, &transformer);
  double x11, x12, x21, x22, x0, y0;
  transformer.getValues(x11, x12, x21, x22, x0, y0);
  scaleX_ = float(scaleX_ * x11);
  scaleY_ = float(scaleY_ * x22);
  if (!hasData) b = ZamChartDataBox{};
  // Solves for the origin that puts the lowest x on the left edge of the new box; the next line
  // does the same for the highest y and the top edge.
  originX_ = truncate(box.x - std::trunc(double(b.xMin) * scaleX_ + 0.5));
  originY_ = truncate(box.y + std::trunc(double(b.yMax) * scaleY_ + 0.5));
}

// The position comes in view coordinates. The offset is turned by the linear part only, and the
// sum goes back through the inverse because draw applies the transformer again. With a doubling
// one, (100, 60) and offset (5, -3) give (110, 54), and the graphic is moved to (55, 27). The move
// changes the item's graphic itself.
void ZamAbstractChart::drawItem(ZamAbstractPort* port, ZamChartDataItem* item, ZamPoint at,
                                const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamPoint offset{item->getDx(), item->getDy()};
  if (transformer != nullptr) transformer->applyLinear(offset);
  at.x += offset.x;
  at.y += offset.y;
  if (transformer != nullptr) transformer->inverse(at);
  item->getGraphic()->move(at.x, at.y);
  item->getGraphic()->draw(port, transformer, clip);
}

// Undoes the mapping of toViewFloat. A null or read-only data set or an index out of range changes
// nothing.
void ZamAbstractChart::setDataPointFromView(ZamChartData* data, std::uint32_t index, const ZamPoint& point,
                                            const ZamTransformer* transformer) {
  if (data == nullptr || data->isReadOnly() || index >= data->getCount()) return;
  ZamPoint p = point;
  if (transformer != nullptr) transformer->inverse(p);
  // A zero scale keeps the coordinate it cannot invert.
  ZamFloatPoint old = data->getPoint(index);
  float x = scaleX_ == 0 ? old.x : float((double(p.x) - originX_) / scaleX_);
  float y = scaleY_ == 0 ? old.y : float((double(originY_) - p.y) / scaleY_);
  // A scale too small to invert gives no value at all.
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  data->setPoint(index, ZamFloatPoint{x, y});
}

void ZamAbstractChart::write(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  // The panel writer keeps the C locale for the whole file.
  out << originX_ << ' ' << originY_ << ' ' << scaleX_ << ' ' << scaleY_;
}
