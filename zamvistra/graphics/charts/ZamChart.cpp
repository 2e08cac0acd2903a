/*
 * Ties a chart to one reference-counted data set and turns its points into view points for the
 * derived charts. Whatever changes the data set goes through setData, which keeps the reference
 * count right and reports a change in the number of points. Mapped points land in one buffer that
 * the chart reuses, so a result holds only until the next mapping. A file stores the data set as a
 * class name followed by its content, and the name selects the reader.
 */
#include "zamvistra/graphics/internal/ZamChart.h"

#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/charts/ZamChartData.h"
#include "zamvistra/graphics/internal/ZamChartDataClassInfo.h"
#include "zamvistra/graphics/internal/ZamChartDataYPoints.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <cmath>
#include <cstdlib>
#include <ostream>

namespace {

// Reads one word of at most 255 characters.
std::string readClassName(std::istream& in) {
  std::string word;
  in >> std::ws;
  while (word.size() < 255) {
    // Peeking leaves the blank that ends the word in the stream for the reader that follows.
    int c = in.peek();
    if (c == EOF || std::isspace(c)) break;
    word += char(in.get());
  }
  return word;
}

}  // namespace

ZamChart::ZamChart(ZamDisplay* display, ZamChartData* data, ZamPalette* palette) : ZamAbstractChart(display, palette) {
  setData(data);
}

ZamChart::ZamChart(const ZamChart& other) : ZamAbstractChart(other) {
  // The data set is copied too, so changing the points of one chart does not change the other.
  if (other.data_ != nullptr) setData(other.data_->copy());
}

ZamChart::ZamChart(ZamInputFile& input, ZamPalette* palette) : ZamAbstractChart(input, palette) {
  // If the origin or scales failed to read, the chart is left without data.
  if (input.stream()) setData(readData(input));
}

ZamChart::~ZamChart() {
  if (data_ != nullptr) data_->release();
}

ZamClassInfo* ZamChart::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamChart", ZamAbstractChart::classInfo(), nullptr, nullptr);
  return record;
}

ZamClassInfo* ZamChart::getClassInfo() { return classInfo(); }

// Finds the reader by the class name that write puts in front of the data. An unknown name, or a
// class without a reader, is reported and yields a chart without data.
ZamChartData* ZamChart::readData(ZamInputFile& input) {
  std::istream& in = input.stream();
  in >> std::ws;
  if (in.peek() == '}') return nullptr;  // written without a data set
  std::string name = readClassName(in);
  ZamChartDataClassInfo* record = ZamChartDataClassInfo::find(name.c_str());
  if (record == nullptr || record->getReadFactory() == nullptr) {
    ZamError("ZamAbstractChart::readData: Unregistered class: %s", name.c_str());
    return nullptr;
  }
  return record->getReadFactory()(input);
}

void ZamChart::setData(ZamChartData* data) {
  // The count must be taken while the old data set is still held, as the release may delete it.
  std::uint32_t before = data_ ? data_->getCount() : 0;
  // The new set is referenced before the old is released; otherwise setting the same one again
  // could delete it.
  if (data != nullptr) data->reference();
  if (data_ != nullptr) data_->release();
  data_ = data;
  if ((data_ ? data_->getCount() : 0) != before) dataSizeChanged();
}

void ZamChart::apply(ZamObjectFunction function, void* argument) {
  if (data_ != nullptr) data_->applyToItems(function, argument);
}

void ZamChart::write(ZamOutputFile& output) const {
  ZamAbstractChart::write(output);
  if (data_ == nullptr) return;  // reads back as a chart without data
  output.stream() << '\n' << data_->getClassInfo()->getName() << ' ';
  data_->write(output);
}

// False means there are no points, with box reset. With a clip the box shrinks to the visible
// part, and the result is true even if nothing is visible.
bool ZamChart::getDataBox(ZamChartDataBox& box, const ZamRect* clip, const ZamTransformer* transformer) const {
  box = ZamChartDataBox{};
  if (data_ == nullptr || data_->getCount() == 0) return false;
  data_->getBox(box);
  if (clip != nullptr) {
    ZamChartDataBox whole = box;
    computeDataWindow(*clip, whole, box, transformer);
  }
  return true;
}

const ZamRect* ZamChart::clipBox(const ZamRegion* clip) { return clip ? &clip->boundingBox() : nullptr; }

// Hands out the shared buffer with four spare entries behind the count. The next call may move or
// overwrite it, so the pointer must not be kept.
ZamPoint* ZamChart::scratch(std::size_t count) const {
  points_.resize(count + 4);
  return points_.data();
}

ZamPoint ZamChart::mapPoint(const ZamFloatPoint& d, const ZamTransformer* transformer) const {
  if (transformer != nullptr) {
    ZamFloatPoint v = toViewFloat(d.x, d.y, transformer);
    return ZamPoint{truncate(v.x), truncate(v.y)};
  }
  // Here the scaled value is truncated before it meets the origin: with originY 10, scale 1 and a
  // y of 1.5 the result is 9, while truncating 8.5 would give 8.
  return ZamPoint{truncate(double(originX_) + truncate(double(d.x) * scaleX_)),
                  truncate(double(originY_) - truncate(double(d.y) * scaleY_))};
}

// Maps the points to view coordinates; with a clip, just those the data set returns for the
// visible range. Positions in the result then need not match indices in the data set.
const ZamPoint* ZamChart::computePoints(std::uint32_t& count, const ZamRect* clip,
                                        const ZamTransformer* transformer) const {
  // Set before the early return, so callers loop zero times when there is no data.
  count = 0;
  if (data_ == nullptr) return scratch(0);
  std::uint32_t n = 0;
  const ZamFloatPoint* source = nullptr;
  if (clip != nullptr) {
    ZamChartDataBox box;
    getDataBox(box, clip, transformer);
    source = data_->getPointsInRange(box, n);
  } else {
    source = data_->getPoints(n);
  }
  ZamPoint* points = scratch(n);
  for (std::uint32_t i = 0; i < n; ++i) points[i] = mapPoint(source[i], transformer);
  count = n;
  return points;
}

ZamPoint ZamChart::getPointPosition(std::uint32_t index, const ZamTransformer* transformer) const {
  // An index out of range gives a default point, which a caller cannot tell from a real position.
  if (data_ == nullptr || index >= data_->getCount()) return ZamPoint{};
  ZamFloatPoint d = data_->getPoint(index);
  ZamFloatPoint v = toViewFloat(d.x, d.y, transformer);
  return ZamPoint{truncate(v.x), truncate(v.y)};
}

void ZamChart::setPointFromView(std::uint32_t index, const ZamPoint& point, const ZamTransformer* transformer) {
  setDataPointFromView(data_, index, point, transformer);
}

// Returns the first point in index order whose x and y both lie within d, not the nearest one, or
// -1. The sign of d does not matter. Passing no clip keeps the loop index equal to the data index.
std::int32_t ZamChart::pointIndexAt(std::int32_t d, const ZamPoint& p, const ZamTransformer* transformer) const {
  std::uint32_t n = 0;
  const ZamPoint* points = computePoints(n, nullptr, transformer);
  std::int64_t tolerance = std::abs(std::int64_t(d));
  for (std::uint32_t i = 0; i < n; ++i) {
    if (std::abs(std::int64_t(p.x) - points[i].x) <= tolerance &&
        std::abs(std::int64_t(p.y) - points[i].y) <= tolerance)
      return std::int32_t(i);
  }
  return -1;
}

bool ZamChart::pushValue(float value, ZamRect& region, const ZamTransformer* transformer) {
  // This test is what makes the cast below valid; on false, region is left as it was.
  if (data_ == nullptr || !data_->getClassInfo()->isSubtypeOf(ZamChartDataYPoints::classInfo())) return false;
  ZamRect before;
  // Pushing a value can change the box, so the old extent is taken first and joined with the new
  // one to cover what must be redrawn.
  boundingBox(before, transformer);
  static_cast<ZamChartDataYPoints*>(data_)->pushValue(value);
  ZamRect after;
  boundingBox(after, transformer);
  before.add(after);
  // One unit of margin on each side: (10, 10) sized 50 by 40 becomes (9, 9) sized 52 by 42.
  region = ZamRect{before.x - 1, before.y - 1, before.width + 2, before.height + 2};
  return true;
}

void ZamChart::getIndexRegion(std::uint32_t index, ZamRect& rect, const ZamTransformer* transformer) const {
  getPointRegion(data_, index, rect, transformer);
}

void ZamChart::drawItems(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  if (data_ == nullptr || data_->getItems().empty()) return;
  ZamPalette* palette = getPalette();
  ZamClipGuard clipGuard(palette, clip);
  for (ZamChartDataItem* item : data_->getItems()) {
    ZamGraphic* graphic = item->getGraphic();
    // A negative index would turn into a huge one in the cast below, so such items are skipped,
    // like those without a graphic.
    if (graphic == nullptr || item->getIndex() < 0) continue;
    drawItem(port, item, getPointPosition(std::uint32_t(item->getIndex()), transformer), transformer, clip);
  }
}
