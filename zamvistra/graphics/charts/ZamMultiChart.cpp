/*
 * Holds several data sets in one chart, each with its own palette, in two parallel vectors that
 * must always change together. The chart keeps a reference on each set and a lock on each palette
 * for as long as it holds them. The first set decides how many indexes there are, and the others
 * may be shorter. Hit testing and the bounding box work index by index on the areas given by
 * getIndexRegion. The reading constructor expects exactly the order that write produces.
 */
#include "zamvistra/graphics/internal/ZamMultiChart.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/charts/ZamChartData.h"
#include "zamvistra/graphics/internal/ZamChart.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

ZamMultiChart::ZamMultiChart(ZamDisplay* display, ZamPalette* palette) : ZamAbstractChart(display, palette) {}

ZamMultiChart::ZamMultiChart(const ZamMultiChart& other) : ZamAbstractChart(other) {
  // The sets are duplicated, and addData takes the first reference on each copy. The palettes are
  // shared and merely locked once more.
  for (std::size_t k = 0; k < other.sets_.size(); ++k) addData(other.sets_[k]->copy(), other.palettes_[k]);
}

ZamMultiChart::ZamMultiChart(ZamInputFile& input, ZamPalette* palette) : ZamAbstractChart(input, palette) {
  std::uint32_t count = 0;
  // A failed stream or a count over the limit leaves a chart without sets, which the other methods
  // accept.
  if (!input.stream() || !input.readUInt(count) || count > kMaxDataSets) return;
  for (std::uint32_t k = 0; k < count; ++k) {
    std::int32_t number = 0;
    if (!input.readInt(number)) return;
    ZamChartData* data = ZamChart::readData(input);
    if (data == nullptr) return;  // reported; what follows cannot be read
    // A null palette is not an error: insertData then uses the chart's own.
    addData(data, input.getPaletteByNumber(number));
  }
}

ZamMultiChart::~ZamMultiChart() {
  // Deletes a set only if no other chart holds a reference to it.
  for (ZamChartData* data : sets_) data->release();
  for (ZamPalette* palette : palettes_) palette->unLock();
}

ZamClassInfo* ZamMultiChart::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamMultiChart", ZamAbstractChart::classInfo(), nullptr, nullptr);
  return record;
}

ZamClassInfo* ZamMultiChart::getClassInfo() { return classInfo(); }

bool ZamMultiChart::insertData(std::size_t position, ZamChartData* data, ZamPalette* palette) {
  // A refusal comes before the reference is taken, so the data remains the caller's concern.
  if (data == nullptr || position > sets_.size() || sets_.size() >= kMaxDataSets) return false;
  if (palette == nullptr) palette = getPalette();
  data->reference();
  palette->lock();
  // Both inserts use the same position, which keeps set k paired with palette k.
  sets_.insert(sets_.begin() + std::ptrdiff_t(position), data);
  palettes_.insert(palettes_.begin() + std::ptrdiff_t(position), palette);
  return true;
}

bool ZamMultiChart::addData(ZamChartData* data, ZamPalette* palette) { return insertData(sets_.size(), data, palette); }

bool ZamMultiChart::replaceData(std::size_t index, ZamChartData* data, ZamPalette* palette) {
  if (data == nullptr || index >= sets_.size()) return false;
  if (palette == nullptr) palette = getPalette();
  // Taken before the old ones go, so that replacing a set by itself keeps it.
  data->reference();
  palette->lock();
  sets_[index]->release();
  palettes_[index]->unLock();
  sets_[index] = data;
  palettes_[index] = palette;
  return true;
}

bool ZamMultiChart::removeData(std::size_t index) {
  if (index >= sets_.size()) return false;
  sets_[index]->release();
  palettes_[index]->unLock();
  // Later sets move down by one, so positions obtained earlier are no longer valid.
  sets_.erase(sets_.begin() + std::ptrdiff_t(index));
  palettes_.erase(palettes_.begin() + std::ptrdiff_t(index));
  return true;
}

int ZamMultiChart::positionOf(const ZamChartData* data) const {
  for (std::size_t k = 0; k < sets_.size(); ++k)
    if (sets_[k] == data) return int(k);
  return -1;
}

// Other sets may hold fewer points, so code that uses this count on them must check hasPoint.
std::uint32_t ZamMultiChart::indexCount() const { return sets_.empty() ? 0 : sets_.front()->getCount(); }

bool ZamMultiChart::hasPoint(const ZamChartData* data, std::uint32_t index) {
  return data != nullptr && index < data->getCount();
}

ZamPoint ZamMultiChart::pointPosition(ZamChartData* data, std::uint32_t index,
                                      const ZamTransformer* transformer) const {
  if (!hasPoint(data, index)) return ZamPoint{};
  ZamFloatPoint d = data->getPoint(index);
  ZamFloatPoint v = toViewFloat(d.x, d.y, transformer);
  return ZamPoint{truncate(v.x), truncate(v.y)};
}

std::uint32_t ZamMultiChart::readHalfWidth(ZamInputFile& input) {
  std::uint32_t halfWidth = 0;
  if (input.stream()) input.readUInt(halfWidth);
  // The cap limits what a file can ask for; a stream that has already failed gives 0.
  return std::min(halfWidth, kMaxHalfWidth);
}

ZamRect ZamMultiChart::barOf(ZamChartData* data, std::uint32_t index, std::uint32_t halfWidth,
                             const ZamTransformer* transformer) const {
  if (!hasPoint(data, index)) return ZamRect{};
  ZamPoint p = pointPosition(data, index, transformer);
  ZamPoint base = basePoint(transformer);
  std::int64_t height = std::llabs(std::int64_t(base.y) - p.y);
  // The bar spans from the point to the base line, whichever is higher. With the base at y 100, a
  // half width of 5 and a point at (50, 60) it is x 45, y 60, width 10, height 40; a point at y
  // 130 gives y 100, height 30. The difference is taken in 64 bits and the left edge in double, so
  // neither wraps.
  return ZamRect{truncate(double(p.x) - halfWidth), std::min(p.y, base.y), 2 * halfWidth, std::uint32_t(height)};
}

bool ZamMultiChart::getDataBox(ZamChartDataBox& box, const ZamRect* clip, const ZamTransformer* transformer) const {
  box = ZamChartDataBox{};
  if (indexCount() == 0) return false;
  // This version looks at the first set only; the remaining sets do not widen the box.
  sets_.front()->getBox(box);
  if (clip != nullptr) {
    // The window is computed from the full box into box itself, so the input needs a copy.
    ZamChartDataBox whole = box;
    computeDataWindow(*clip, whole, box, transformer);
  }
  return true;
}

bool ZamMultiChart::contains(const ZamPoint&, const ZamPoint& q, const ZamTransformer* transformer) {
  for (std::uint32_t i = 0; i < indexCount(); ++i) {
    ZamRect r;
    getIndexRegion(i, r, transformer);
    // All four borders count as inside, so an area of no width or height can still be hit.
    if (r.x <= q.x && q.x <= r.right() && r.y <= q.y && q.y <= r.bottom()) return true;
  }
  return false;
}

void ZamMultiChart::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  ZamPoint base = basePoint(transformer);
  rect = ZamRect{base.x, base.y, 0, 0};
  for (std::uint32_t i = 0; i < indexCount(); ++i) {
    ZamRect r;
    getIndexRegion(i, r, transformer);
    // Bars of no height still count: they stand on the base line.
    r.width = std::max(r.width, 1u);
    r.height = std::max(r.height, 1u);
    // The first area replaces the starting rectangle at the base point, which would otherwise
    // stretch the result. That start is returned only when there are no indexes.
    if (i == 0)
      rect = r;
    else
      rect.add(r);
  }
}

void ZamMultiChart::drawIndexes(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip,
                                const std::function<void(std::uint32_t)>& drawIndex) {
  if (sets_.empty()) return;
  {
    // The guard covers the chart's palette and the palette of each set. Its block closes before
    // drawItems opens another guard on the chart's palette.
    ZamClipGuard guard(getPalette(), clip);
    for (ZamPalette* palette : palettes_) guard.add(palette);
    for (std::uint32_t i = 0; i < indexCount(); ++i) drawIndex(i);
  }
  drawItems(port, transformer, clip);
}

void ZamMultiChart::drawItems(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamClipGuard guard(getPalette(), clip);
  for (std::size_t k = 0; k < sets_.size(); ++k) {
    for (ZamChartDataItem* item : sets_[k]->getItems()) {
      ZamGraphic* graphic = item->getGraphic();
      // The sign is tested before the cast, which would turn -1 into 4294967295. Items attached
      // beyond the end of their set are skipped.
      if (graphic == nullptr || item->getIndex() < 0 || !hasPoint(sets_[k], std::uint32_t(item->getIndex()))) continue;
      drawItem(port, item, placedPoint(k, std::uint32_t(item->getIndex()), transformer), transformer, clip);
    }
  }
}

void ZamMultiChart::apply(ZamObjectFunction function, void* argument) {
  for (ZamChartData* data : sets_)
    if (data != nullptr) data->applyToItems(function, argument);
}

void ZamMultiChart::write(ZamOutputFile& output) const {
  ZamAbstractChart::write(output);
  std::ostream& out = output.stream();
  out << ' ' << sets_.size();
  for (std::size_t k = 0; k < sets_.size(); ++k) {
    // The palette number comes first, then the class name and the values. The constructor reads
    // the number itself and leaves the rest to ZamChart::readData.
    out << ' ' << output.paletteNumber(palettes_[k]) << '\n' << sets_[k]->getClassInfo()->getName() << ' ';
    sets_[k]->write(output);
  }
}
