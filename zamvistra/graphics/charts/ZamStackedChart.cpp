/*
 * Piles the data sets of a chart on one another, in set order with set 0 at the base. It does so
 * in two ways. buildStack moves view rectangles from getPointRegion and serves regions and
 * drawing, while SignedSums adds up data values and serves the data box, the point positions and
 * picking. In both, values above zero and the others build away from the base line on their own
 * sides.
 */
#include "zamvistra/graphics/internal/ZamStackedChart.h"

#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/charts/ZamChartData.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Sums of the positive and of the other values, apart.
struct SignedSums {
  double positive = 0;
  // Takes zero as well. The values 3, -2 and 4 end as 7 in positive and -2 here.
  double other = 0;
  // Adds the value and answers the sum it went into.
  double add(float value) { return value > 0 ? positive += value : other += value; }
};

}  // namespace

ZamStackedChart::ZamStackedChart(ZamDisplay* display, ZamPalette* palette) : ZamMultiChart(display, palette) {}

ZamStackedChart::ZamStackedChart(ZamInputFile& input, ZamPalette* palette) : ZamMultiChart(input, palette) {}

ZamClassInfo* ZamStackedChart::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamStackedChart", ZamMultiChart::classInfo(), nullptr, nullptr);
  return record;
}

ZamClassInfo* ZamStackedChart::getClassInfo() { return classInfo(); }

bool ZamStackedChart::getDataBox(ZamChartDataBox& box, const ZamRect* clip, const ZamTransformer* transformer) const {
  if (!ZamMultiChart::getDataBox(box, nullptr, nullptr)) return false;
  // A single set has nothing stacked on it, so the base class's box is enough.
  if (getDataCount() >= 2) {
    for (std::uint32_t i = 0; i < indexCount(); ++i) {
      // Started anew for each index, since a stack never reaches across indexes.
      SignedSums sums;
      for (std::size_t k = 0; k < getDataCount(); ++k)
        if (hasPoint(getData(k), i)) sums.add(getData(k)->getPoint(i).y);
      box.yMin = std::min(box.yMin, float(sums.other));
      box.yMax = std::max(box.yMax, float(sums.positive));
    }
  }
  if (clip != nullptr) {
    ZamChartDataBox whole = box;
    computeDataWindow(*clip, whole, box, transformer);
  }
  return true;
}

ZamRect ZamStackedChart::buildStack(std::uint32_t index, std::size_t last, const ZamTransformer* transformer,
                                    const std::function<void(std::size_t, const ZamRect&)>& visit) const {
  ZamRect stack;
  // The stack starts from set 0: without a point there nothing is visited and an empty rectangle
  // is returned.
  if (getDataCount() == 0 || !hasPoint(getData(0), index)) return stack;
  getPointRegion(getData(0), index, stack, transformer);
  visit(0, stack);
  std::int64_t base = basePoint(transformer).y;
  // last is inclusive, and a value past the final set is cut off by the second test.
  for (std::size_t k = 1; k <= last && k < getDataCount(); ++k) {
    if (!hasPoint(getData(k), index)) continue;
    ZamRect r;
    getPointRegion(getData(k), index, r, transformer);
    // Above the base line onto the stack's top, else under its bottom.
    std::int64_t dy = r.y < base ? stack.y - base : std::int64_t(stack.y) + stack.height - base;
    // With the base at 100 and a stack from 60 to 100, a bar at y 70 and 30 high moves by -40 to y
    // 30, so its bottom meets the stack's top at 60.
    r.y = truncate(double(r.y) + double(dy));
    visit(k, r);
    // Has to happen before the next set, whose shift is taken from the stack's new top or bottom.
    stack.add(r);
  }
  return stack;
}

void ZamStackedChart::getIndexRegion(std::uint32_t index, ZamRect& rect, const ZamTransformer* transformer) const {
  rect = buildStack(index, getDataCount(), transformer, [](std::size_t, const ZamRect&) {});
}

void ZamStackedChart::getDataSetPointPosition(ZamChartData* data, std::uint32_t index, ZamRect& rect,
                                              const ZamTransformer* transformer) const {
  rect = ZamRect{};
  int k = positionOf(data);
  if (k < 0 || !hasPoint(data, index)) return;
  buildStack(index, std::size_t(k), transformer, [&](std::size_t position, const ZamRect& r) {
    // The bars beneath are built just to find the place of this one; its rectangle is the one
    // kept.
    if (position == std::size_t(k)) rect = r;
  });
}

// Gives the view position of the point's end of its bar. False means that the data is not in this
// chart or has no point at the index, and point is then untouched.
bool ZamStackedChart::getStackedPointPosition(ZamChartData* data, std::uint32_t index, ZamPoint& point,
                                              const ZamTransformer* transformer) const {
  int k = positionOf(data);
  if (k < 0 || !hasPoint(data, index)) return false;
  bool positive = data->getPoint(index).y > 0;
  SignedSums sums;
  double y = 0;
  for (std::size_t j = 0; j <= std::size_t(k); ++j) {
    if (!hasPoint(getData(j), index)) continue;
    float value = getData(j)->getPoint(index).y;
    // Only values on the same side as the point's own count. With 3, -2 and 4 the third set gets 3
    // + 4 = 7. The point itself is the last one added, so y ends as the sum including it.
    if ((value > 0) == positive) y = sums.add(value);
  }
  ZamFloatPoint v = toViewFloat(data->getPoint(index).x, float(y), transformer);
  point = ZamPoint{truncate(v.x), truncate(v.y)};
  return true;
}

// Answers the index of the first hit, by index and then by set, which need not be the nearest.
// setPosition is written on a hit only; -1 means none.
std::int32_t ZamStackedChart::pickDataPoint(std::int32_t tolerance, int& setPosition, const ZamPoint& p,
                                            const ZamTransformer* transformer) const {
  // The sign of the tolerance is ignored, and 64 bits hold the absolute value of any 32 bit
  // number.
  std::int64_t d = std::llabs(std::int64_t(tolerance));
  for (std::uint32_t i = 0; i < indexCount(); ++i) {
    SignedSums sums;
    for (std::size_t k = 0; k < getDataCount(); ++k) {
      if (!hasPoint(getData(k), i)) continue;
      ZamFloatPoint point = getData(k)->getPoint(i);
      // The value is added before the distance test, so a set that is missed still lifts the ones
      // above it.
      ZamFloatPoint v = toViewFloat(point.x, float(sums.add(point.y)), transformer);
      if (std::llabs(std::int64_t(p.x) - truncate(v.x)) <= d && std::llabs(std::int64_t(p.y) - truncate(v.y)) <= d) {
        setPosition = int(k);
        return std::int32_t(i);
      }
    }
  }
  return -1;
}

void ZamStackedChart::setStackedPointFromView(ZamChartData* data, std::uint32_t index, const ZamPoint& point,
                                              const ZamTransformer* transformer) {
  if (positionOf(data) < 0 || !hasPoint(data, index) || data->isReadOnly()) return;
  ZamPoint p = point;
  // From here on the work is in untransformed coordinates, hence the null transformers below. If
  // the transformer has no inverse, the data is left alone.
  if (transformer != nullptr && !transformer->inverse(p)) return;
  ZamRect r;
  getDataSetPointPosition(data, index, r, nullptr);
  // The bar's own height: the stack beneath it is taken off.
  std::int64_t bottom = std::int64_t(r.y) + r.height;
  // Slides the bar back to the origin line. With originY_ 100 and a bar from 30 to 60, dy is 40: a
  // pointer at y 25 becomes 65, a bar 35 high, which is the distance from 25 to the stack's top at
  // 60.
  std::int64_t dy = bottom > originY_ ? std::int64_t(originY_) - r.y : std::int64_t(originY_) - bottom;
  p.y = truncate(double(p.y) + double(dy));
  setDataPointFromView(data, index, p, nullptr);
}

ZamPoint ZamStackedChart::placedPoint(std::size_t k, std::uint32_t index, const ZamTransformer* transformer) const {
  ZamPoint p;
  // The result is not checked: without a stacked position p is returned as constructed.
  getStackedPointPosition(getData(k), index, p, transformer);
  return p;
}
