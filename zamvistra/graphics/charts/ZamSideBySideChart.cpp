/*
 * Spreads the data sets of a multi-chart sideways around their common x, at a fixed spacing.
 * shiftOf gives the offset of a set, and both the rectangles and the placed points take it from
 * there, which keeps them in line. The shape at a point is left to getPointRegion in the derived
 * chart.
 */
#include "zamvistra/graphics/internal/ZamSideBySideChart.h"

#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/charts/ZamChartData.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <ostream>

ZamSideBySideChart::ZamSideBySideChart(ZamDisplay* display, std::uint16_t spacing, ZamPalette* palette)
    : ZamMultiChart(display, palette), spacing_(spacing) {}

ZamSideBySideChart::ZamSideBySideChart(ZamInputFile& input, ZamPalette* palette) : ZamMultiChart(input, palette) {
  std::uint32_t spacing = 0;
  // A value above 65535 is held to it, as a plain cast would wrap it. A failed read leaves
  // spacing_ as it was.
  if (input.stream() && input.readUInt(spacing)) spacing_ = std::uint16_t(std::min(spacing, 0xFFFFu));
}

ZamClassInfo* ZamSideBySideChart::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamSideBySideChart", ZamMultiChart::classInfo(), nullptr, nullptr);
  return record;
}

ZamClassInfo* ZamSideBySideChart::getClassInfo() { return classInfo(); }

std::int32_t ZamSideBySideChart::shiftOf(std::size_t k) const {
  std::int64_t n = std::int64_t(getDataCount());
  // Twice the shift, so that the half steps of an even number of sets stay whole. Three sets at
  // spacing 10 are shifted by -10, 0 and 10. Two sets at spacing 5 give -5 and 5 here, then -3 and
  // 2, still 5 apart; rounding towards zero would leave 4.
  std::int64_t twice = (2 * std::int64_t(k) - n + 1) * spacing_;
  // Halved rounding down: -5 gives -3.
  return std::int32_t(twice >= 0 ? twice / 2 : -((-twice + 1) / 2));
}

bool ZamSideBySideChart::getDataBox(ZamChartDataBox& box, const ZamRect* clip,
                                    const ZamTransformer* transformer) const {
  // Asked without a clip, because the window may be worked out only after the other sets have
  // widened the y range. The loop starts at 1, so this box has to cover set 0.
  if (!ZamMultiChart::getDataBox(box, nullptr, nullptr)) return false;
  for (std::size_t k = 1; k < getDataCount(); ++k) {
    if (getData(k)->getCount() == 0) continue;
    ZamChartDataBox other;
    getData(k)->getBox(other);
    box.yMin = std::min(box.yMin, other.yMin);
    box.yMax = std::max(box.yMax, other.yMax);
  }
  if (clip != nullptr) {
    // A copy serves as the input, since box is also passed for the result.
    ZamChartDataBox whole = box;
    computeDataWindow(*clip, whole, box, transformer);
  }
  return true;
}

void ZamSideBySideChart::getDataSetPointPosition(ZamChartData* data, std::uint32_t index, ZamRect& rect,
                                                 const ZamTransformer* transformer) const {
  rect = ZamRect{};
  int k = positionOf(data);
  if (k < 0 || !hasPoint(data, index)) return;
  getPointRegion(data, index, rect, transformer);
  // The shift is added after the transformer has been applied, so it is in view units and does not
  // grow with the zoom.
  rect.x = truncate(double(rect.x) + shiftOf(std::size_t(k)));
}

// Joins the shifted rectangles of all sets at the index.
void ZamSideBySideChart::getIndexRegion(std::uint32_t index, ZamRect& rect, const ZamTransformer* transformer) const {
  rect = ZamRect{};
  for (std::size_t k = 0; k < getDataCount(); ++k) {
    ZamRect r;
    getDataSetPointPosition(getData(k), index, r, transformer);
    rect.add(r);
  }
}

ZamPoint ZamSideBySideChart::placedPoint(std::size_t k, std::uint32_t index, const ZamTransformer* transformer) const {
  ZamPoint p = pointPosition(getData(k), index, transformer);
  p.x = truncate(double(p.x) + shiftOf(k));
  return p;
}

void ZamSideBySideChart::write(ZamOutputFile& output) const {
  ZamMultiChart::write(output);
  output.stream() << ' ' << spacing_;
}
