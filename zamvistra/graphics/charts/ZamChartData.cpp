/*
 * Gives every kind of point set its common parts: an x range cut into even steps, a reference
 * count, owned items and the text form used in panel files. The default queries sample the virtual
 * getPoint into one scratch vector per set, so a second query overwrites the result of the first.
 * getBox goes through the virtual getPoints, so a set that holds its own array avoids the
 * sampling. writeItems and readItems are the two sides of one format and must change together.
 */
#include "zamvistra/graphics/charts/ZamChartData.h"

#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/internal/ZamChartDataClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

// n points leave n - 1 gaps: 0 to 10 with 5 points gives 2.5. Below two points the whole width is
// returned, which avoids a division by zero and the wrap of count - 1.
float stepFor(float xMin, float xMax, std::uint32_t count) {
  return count < 2 ? (xMax - xMin) : (xMax - xMin) / float(count - 1);
}

// An index bound computed in doubles, kept within [low, high].
std::int64_t clampIndex(double value, std::int64_t low, std::int64_t high) {
  // NaN fails both comparisons, so it is tested by name. All the checks come before the cast,
  // since converting a double outside the integer's range is undefined.
  if (std::isnan(value) || value < double(low)) return low;
  if (value > double(high)) return high;
  return std::int64_t(value);
}

}  // namespace

bool ZamChartFinite(float value) { return std::isfinite(value); }

ZamChartData::ZamChartData(float xMin, float xMax, std::uint32_t count)
    : xMin_(xMin), xMax_(xMax), count_(count), xStep_(stepFor(xMin, xMax, count)) {}

// Items are copied deeply because each set deletes its own. The reference count is not copied: the
// new set starts at 0.
ZamChartData::ZamChartData(const ZamChartData& other)
    : xMin_(other.xMin_), xMax_(other.xMax_), count_(other.count_), xStep_(other.xStep_) {
  for (const ZamChartDataItem* item : other.items_) items_.push_back(item->copy());
}

ZamChartData::~ZamChartData() {
  for (ZamChartDataItem* item : items_) delete item;
}

ZamClassInfo* ZamChartData::classInfo() {
  static ZamChartDataClassInfo* record = new ZamChartDataClassInfo("ZamChartData", nullptr, nullptr);
  return record;
}

ZamClassInfo* ZamChartData::getClassInfo() const { return classInfo(); }

// The set may be gone on return, so it must have been created with new. The guard keeps the
// unsigned count from wrapping when nobody holds a reference.
void ZamChartData::release() {
  if (references_ > 0) --references_;
  if (references_ == 0) delete this;
}

// Makes x equal to the index: 5 points give 0 to 4 with step 1, one point gives 0 to 0 with step
// 0.
void ZamChartData::resetRange(std::uint32_t count) {
  count_ = count;
  xMin_ = 0;
  xMax_ = count == 0 ? 0.0f : float(count - 1);
  xStep_ = stepFor(xMin_, xMax_, count);
}

std::vector<ZamFloatPoint>& ZamChartData::scratch(std::size_t count) {
  scratch_.resize(count);
  return scratch_;
}

const ZamFloatPoint* ZamChartData::getPoints(std::uint32_t& count) {
  std::vector<ZamFloatPoint>& points = scratch(count_);
  for (std::uint32_t i = 0; i < count_; ++i) points[i] = getPoint(i);
  count = count_;
  return points.data();
}

const ZamFloatPoint* ZamChartData::getPointsInRange(const ZamChartDataBox& box, std::uint32_t& count) {
  count = 0;
  if (count_ == 0) return scratch(0).data();
  // A set of one point can have step 0, which must not become a divisor.
  double step = xStep_ == 0 ? 1.0 : double(xStep_);
  std::int64_t last = std::int64_t(count_) - 1;
  // With x from 0, step 1 and 10 points, a box from 2.5 to 5.2 gives points 1 to 6. The limits
  // last + 1 and -1 let a box far outside come out empty: 20 to 30 gives first 10 and end 9.
  std::int64_t first = clampIndex(std::trunc((double(box.xMin) - xMin_) / step) - 1, 0, last + 1);
  std::int64_t end = clampIndex(std::trunc((double(box.xMax) - xMin_) / step) + 1, -1, last);
  if (first > end) return scratch(0).data();
  std::vector<ZamFloatPoint>& points = scratch(std::size_t(end - first + 1));
  for (std::int64_t i = first; i <= end; ++i) points[std::size_t(i - first)] = getPoint(std::uint32_t(i));
  count = std::uint32_t(end - first + 1);
  return points.data();
}

void ZamChartData::getBox(ZamChartDataBox& box) {
  std::uint32_t n = 0;
  const ZamFloatPoint* points = getPoints(n);
  box = ZamChartDataBox{};
  bool first = true;
  for (std::uint32_t i = 0; i < n; ++i) {
    const ZamFloatPoint& p = points[i];
    // One bad coordinate drops the whole point, so its good one does not widen the box either.
    if (!ZamChartFinite(p.x) || !ZamChartFinite(p.y)) continue;
    // The first finite point replaces the zero box, which would otherwise pull 0 into the range.
    if (first) {
      box = ZamChartDataBox{p.x, p.y, p.x, p.y};
      first = false;
      continue;
    }
    box.xMin = std::min(box.xMin, p.x);
    box.xMax = std::max(box.xMax, p.x);
    box.yMin = std::min(box.yMin, p.y);
    box.yMax = std::max(box.yMax, p.y);
  }
}

void ZamChartData::addItem(ZamChartDataItem* item) {
  if (item == nullptr) return;
  if (items_.size() == items_.capacity()) items_.reserve(items_.size() + 8);
  items_.push_back(item);
}

ZamChartDataItem* ZamChartData::getItem(std::int32_t index) const {
  // When several items share an index, the one added first is found.
  for (ZamChartDataItem* item : items_)
    if (item->getIndex() == index) return item;
  return nullptr;
}

void ZamChartData::writePairs(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  out << count_ << '\n';
  for (std::uint32_t i = 0; i < count_; ++i) {
    ZamFloatPoint p = getPoint(i);
    out << p.x << ' ' << p.y << ' ';
  }
  writeItems(output);
}

void ZamChartData::applyToItems(void (*function)(ZamGraphic*, void*), void* argument) const {
  for (ZamChartDataItem* item : items_)
    if (item->getGraphic() != nullptr) function(item->getGraphic(), argument);
}

void ZamChartData::writeItems(ZamOutputFile& output) const {
  if (items_.empty()) return;
  std::ostream& out = output.stream();
  // Two items, the second without a graphic, come out as " I 2 0 <graphic> 3 -4 -1".
  out << " I " << items_.size();
  for (ZamChartDataItem* item : items_) {
    if (item->getGraphic() == nullptr) {
      out << " -1";
      continue;
    }
    out << ' ' << item->getIndex() << ' ';
    // The plain entry: an item's graphic has no container part.
    output.ZamOutputFile::writeObject(item->getGraphic());
    out << ' ' << item->getDx() << ' ' << item->getDy();
  }
}

bool ZamChartData::readItems(ZamInputFile& input) {
  std::istream& in = input.stream();
  ZamSkipSpaces(in);
  // Items are optional. peek leaves the character in the stream for whoever reads next.
  if (in.peek() != 'I') return true;
  in.get();
  std::uint32_t n = 0;
  if (!input.readUInt(n)) return false;
  for (std::uint32_t i = 0; i < n; ++i) {
    std::int32_t index = 0;
    if (!input.readInt(index)) return false;
    if (index < 0) continue;
    // The base reader: an item's graphic belongs to the set, not to a container.
    ZamGraphic* graphic = input.ZamInputFile::readObject();
    std::int32_t dx = 0, dy = 0;
    if (graphic == nullptr || !input.readInt(dx) || !input.readInt(dy)) {
      // No item owns the graphic yet, so it is freed here. Items added earlier stay in the set.
      delete graphic;
      in.setstate(std::ios::failbit);
      return false;
    }
    addItem(new ZamChartDataItem(graphic, dx, dy, index));
  }
  return true;
}
