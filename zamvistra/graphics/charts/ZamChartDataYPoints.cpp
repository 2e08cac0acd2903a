/*
 * Keeps one float per point, with x running from 0 to count - 1, in an array that is owned or
 * borrowed according to owns_. The lowest and highest finite values are cached, and the methods
 * that change values here end in computeRange to refresh them. Code that writes through the raw
 * value pointer must call computeRange itself, as the reader does.
 */
#include "zamvistra/graphics/internal/ZamChartDataYPoints.h"

#include "zamvistra/graphics/internal/ZamChartDataClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace {

ZamChartData* readYPoints(ZamInputFile& input) {
  std::uint32_t count = 0;
  if (!input.readUInt(count) || count > ZamChartData::kMaxReadCount) {
    input.stream().setstate(std::ios::failbit);
    return nullptr;
  }
  auto* set = new ZamChartDataYPoints(count);
  std::istream& in = input.stream();
  // Missing numbers leave zeros; the reader reports the broken entry.
  float* values = set->getValues();
  for (std::uint32_t i = 0; i < count; ++i)
    if (!(in >> values[i])) break;
  // The constructor computed the range over zeros, before the values were filled in through the
  // pointer.
  set->computeRange();
  if (in) set->readItems(input);
  return set;
}

}  // namespace

ZamChartDataYPoints::ZamChartDataYPoints(std::uint32_t count, float* values, bool owns)
    : ZamChartData(0, count < 2 ? 0.0f : float(count - 1), count), values_(values), owns_(owns) {
  if (values_ == nullptr) {
    values_ = new float[count > 0 ? count : 1]();
    owns_ = true;
  }
  computeRange();
}

// The cached range is copied along with the values, so it needs no new pass.
ZamChartDataYPoints::ZamChartDataYPoints(const ZamChartDataYPoints& other)
    : ZamChartData(other),
      values_(new float[other.count_ > 0 ? other.count_ : 1]),
      yMin_(other.yMin_),
      yMax_(other.yMax_),
      owns_(true) {
  std::copy(other.values_, other.values_ + other.count_, values_);
}

ZamChartDataYPoints::~ZamChartDataYPoints() {
  if (owns_) delete[] values_;
}

ZamClassInfo* ZamChartDataYPoints::classInfo() {
  static ZamChartDataClassInfo* record =
      new ZamChartDataClassInfo("ZamChartDataYPoints", ZamChartData::classInfo(), readYPoints);
  return record;
}

ZamClassInfo* ZamChartDataYPoints::getClassInfo() const { return classInfo(); }

void ZamChartDataYPoints::setPoint(std::uint32_t index, const ZamFloatPoint& point) {
  if (index >= count_) return;
  // Only y is stored; the x of the given point is dropped.
  values_[index] = point.y;
  computeRange();
}

void ZamChartDataYPoints::setValues(std::uint32_t count, float* values, bool owns) {
  // Null values force an empty set. One zeroed slot is still allocated below, so values_ stays a
  // valid pointer.
  if (values == nullptr) count = 0;
  if (owns_ && values_ != values) delete[] values_;
  values_ = values;
  owns_ = owns;
  if (values_ == nullptr) {
    values_ = new float[1]();
    owns_ = true;
  }
  resetRange(count);
  computeRange();
}

void ZamChartDataYPoints::pushValue(float value) {
  if (count_ == 0) return;
  // Shifts the values down by one and loses the oldest: 1 2 3 with 9 pushed becomes 2 3 9. A
  // forward copy suits this overlap because the target lies before the source.
  std::copy(values_ + 1, values_ + count_, values_);
  values_[count_ - 1] = value;
  computeRange();
}

void ZamChartDataYPoints::computeRange() {
  yMin_ = yMax_ = 0;
  bool first = true;
  for (std::uint32_t i = 0; i < count_; ++i) {
    float v = values_[i];
    if (!ZamChartFinite(v)) continue;
    // The first finite value replaces the initial zeros, so 5 and 7 give 5 to 7 and not 0 to 7.
    // Without a finite value both ends stay 0.
    yMin_ = first ? v : std::min(yMin_, v);
    yMax_ = first ? v : std::max(yMax_, v);
    first = false;
  }
}

void ZamChartDataYPoints::write(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  out << count_ << '\n';
  // Writes y alone, unlike writePairs, and readYPoints expects just that. An x range other than 0
  // to count - 1 is not kept.
  for (std::uint32_t i = 0; i < count_; ++i) out << values_[i] << ' ';
  writeItems(output);
}
