/*
 * Keeps the points in one array, owned or borrowed according to owns_, and answers queries with
 * pointers straight into it. The array pointer is never null: a missing array is replaced by a
 * zeroed one that the set owns. The constructor, setPoint and setPoints end by recomputing the
 * cached box, so a caller that writes into a borrowed array directly leaves that box stale.
 */
#include "zamvistra/graphics/charts/ZamChartDataPoints.h"

#include "zamvistra/graphics/internal/ZamChartDataClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"

#include <algorithm>
#include <istream>

namespace {

ZamChartData* readPoints(ZamInputFile& input) {
  std::uint32_t count = 0;
  // The limit is checked before anything is allocated, so a broken count cannot ask for a huge
  // array.
  if (!input.readUInt(count) || count > ZamChartData::kMaxReadCount) {
    input.stream().setstate(std::ios::failbit);
    return nullptr;
  }
  auto* set = new ZamChartDataPoints(count);
  std::vector<ZamFloatPoint> points(count);
  std::istream& in = input.stream();
  // Missing numbers leave zeros; the reader reports the broken entry.
  for (ZamFloatPoint& p : points)
    if (!(in >> p.x >> p.y)) break;
  ZamFloatPoint* array = new ZamFloatPoint[count > 0 ? count : 1];
  std::copy(points.begin(), points.end(), array);
  set->setPoints(count, array, true);
  // Items follow the last pair, so they are looked for only when all the pairs were read.
  if (in) set->readItems(input);
  return set;
}

}  // namespace

ZamChartDataPoints::ZamChartDataPoints(std::uint32_t count, ZamFloatPoint* points, bool owns)
    : ZamChartData(0, count < 2 ? 0.0f : float(count - 1), count), points_(points), owns_(owns) {
  if (points_ == nullptr) {
    points_ = new ZamFloatPoint[count > 0 ? count : 1]();
    owns_ = true;
  }
  computeBox();
}

// The copy owns its array even when the original borrows one, so it does not depend on the lender.
ZamChartDataPoints::ZamChartDataPoints(const ZamChartDataPoints& other)
    : ZamChartData(other),
      points_(new ZamFloatPoint[other.count_ > 0 ? other.count_ : 1]),
      box_(other.box_),
      owns_(true) {
  std::copy(other.points_, other.points_ + other.count_, points_);
}

ZamChartDataPoints::~ZamChartDataPoints() {
  if (owns_) delete[] points_;
}

ZamClassInfo* ZamChartDataPoints::classInfo() {
  static ZamChartDataClassInfo* record =
      new ZamChartDataClassInfo("ZamChartDataPoints", ZamChartData::classInfo(), readPoints);
  return record;
}

ZamClassInfo* ZamChartDataPoints::getClassInfo() const { return classInfo(); }

void ZamChartDataPoints::setPoint(std::uint32_t index, const ZamFloatPoint& point) {
  if (index >= count_) return;
  points_[index] = point;
  // The whole box is computed again, because moving an outermost point inwards can shrink it.
  computeBox();
}

void ZamChartDataPoints::setPoints(std::uint32_t count, ZamFloatPoint* points, bool owns) {
  if (points == nullptr) count = 0;
  // Handing back the current array is allowed, for example to change the count or the ownership,
  // and must not free it.
  if (owns_ && points_ != points) delete[] points_;
  points_ = points;
  owns_ = owns;
  if (points_ == nullptr) {
    points_ = new ZamFloatPoint[1]();
    owns_ = true;
  }
  resetRange(count);
  computeBox();
}

const ZamFloatPoint* ZamChartDataPoints::getPoints(std::uint32_t& count) {
  count = count_;
  return points_;
}

// With x at 0, 1, 2, 3, 4 and a box from 1.5 to 2.5, first stops at 2 and steps back to 1, last
// stops at 2 and steps on to 3: three points. The negated comparisons make both scans pass over a
// NaN x.
const ZamFloatPoint* ZamChartDataPoints::getPointsInRange(const ZamChartDataBox& box, std::uint32_t& count) {
  count = 0;
  if (count_ == 0) return points_;
  std::uint32_t first = 0;
  while (first < count_ && !(points_[first].x >= box.xMin)) ++first;
  if (first == count_) {
    first = count_ - 1;  // the range starts after the last point: that point alone
  } else if (first > 0) {
    --first;
  }
  std::uint32_t last = count_ - 1;
  while (last > 0 && !(points_[last].x <= box.xMax)) --last;
  if (last < count_ - 1) ++last;
  // A box whose xMin exceeds its xMax can end here, with count still 0.
  if (last < first) return points_ + first;
  count = last - first + 1;
  return points_ + first;
}

// The base version is named on purpose: this class's getBox only returns box_.
void ZamChartDataPoints::computeBox() { ZamChartData::getBox(box_); }
