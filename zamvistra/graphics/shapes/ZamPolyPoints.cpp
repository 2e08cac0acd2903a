/*
 * Holds the list of points behind a shape made of many points, with the editing, reading, writing
 * and box arithmetic that goes with it. The editing methods and applyTransform() change points_
 * and then call recompute(), and any new method that changes the points has to do the same.
 * inBBox() and boundingBox() work from the stored box_ and do not walk the points.
 */
#include "zamvistra/graphics/internal/ZamPolyPoints.h"

#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/support/ZamPool.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>

namespace {

// More points than any panel holds is a broken entry, refused before reading.
constexpr std::uint32_t kMostPoints = 100000;

}  // namespace

ZamPolyPoints::ZamPolyPoints(ZamDisplay* display, const std::vector<ZamPoint>& points, ZamPalette* palette)
    : ZamSimpleGraphic(display, palette), points_(points) {
  // At least one point is expected: an empty list is reported as an error, and removePoints()
  // refuses to take the last point away.
  if (points_.empty()) ZamError("ZamPolyPoints::ZamPolyPoints: no points");
  recompute();
}

ZamPolyPoints::ZamPolyPoints(ZamInputFile& input, ZamPalette* palette) : ZamSimpleGraphic(input.getDisplay(), palette) {
  std::istream& in = input.stream();
  std::uint32_t count = 0;
  if (!input.readUInt(count) || count == 0 || count > kMostPoints) {
    // A count of 0 or above the limit was read without trouble, so the stream must be marked as
    // failed by hand for the reader to notice.
    in.setstate(std::ios::failbit);
    return;
  }
  // Drops one separator after the count, such as the newline that write() puts there. At the end
  // of the input peek() gives EOF, for which isspace() is false.
  if (std::isspace(in.peek())) in.get();
  for (std::uint32_t i = 0; i < count; ++i) {
    ZamPoint p;
    if (!input.readInt(p.x) || !input.readInt(p.y)) {
      // A list that breaks off is dropped whole: if the third of five points fails, the shape
      // holds none, not two.
      points_.clear();
      return;
    }
    points_.push_back(p);
  }
}

ZamClassInfo* ZamPolyPoints::classInfo() {
  // Neither accessors nor a reader function are given.
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamPolyPoints", ZamSimpleGraphic::classInfo(), nullptr, nullptr);
  return record;
}

ZamClassInfo* ZamPolyPoints::getClassInfo() { return classInfo(); }

void ZamPolyPoints::computeBBox(ZamRect& box) const {
  if (points_.empty()) {
    box = ZamRect{0, 0, 1, 1};
    return;
  }
  if (points_.size() < 2) {
    box = ZamRect{points_[0].x, points_[0].y, 1, 1};
    return;
  }
  std::int32_t minX = points_[0].x, maxX = minX, minY = points_[0].y, maxY = minY;
  for (const ZamPoint& p : points_) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // Both extremes belong to the box, hence the 1: points at x 10 and 30 give width 21. The
  // subtraction runs in 64 bits because the span can exceed a signed 32-bit value.
  box = ZamRect{minX, minY, std::uint32_t(std::int64_t(maxX) - minX + 1), std::uint32_t(std::int64_t(maxY) - minY + 1)};
}

void ZamPolyPoints::addPoint(const ZamPoint& point, std::uint32_t index) { addPoints(1, &point, index); }

// An index past the end appends: with 3 points, index 99 becomes 3. The source must not lie inside
// points_, because vector::insert does not allow a range from the vector itself.
void ZamPolyPoints::addPoints(std::uint32_t n, const ZamPoint* points, std::uint32_t index) {
  if (n == 0 || points == nullptr) return;
  std::size_t at = std::min<std::size_t>(index, points_.size());
  points_.insert(points_.begin() + std::ptrdiff_t(at), points, points + n);
  recompute();
}

void ZamPolyPoints::removePoints(std::uint32_t start, std::uint32_t n) {
  std::uint64_t count = points_.size();
  // A range is removed whole or not at all. Of 4 points, start 2 with n 2 is accepted, start 3
  // with n 2 is refused since 5 exceeds 4, and so is a range covering all of them. The 64-bit sum
  // cannot wrap.
  if (n == 0 || (start == 0 && n >= count) || std::uint64_t(start) + n > count) return;
  points_.erase(points_.begin() + std::ptrdiff_t(start), points_.begin() + std::ptrdiff_t(start + n));
  recompute();
}

void ZamPolyPoints::translatePoint(const ZamPoint& delta, std::uint32_t index) {
  if (index >= points_.size()) return;
  points_[index].x += delta.x;
  points_[index].y += delta.y;
  recompute();
}

void ZamPolyPoints::setPoint(const ZamPoint& point, std::uint32_t index) {
  if (index >= points_.size()) return;
  points_[index] = point;
  recompute();
}

void ZamPolyPoints::getPoint(ZamPoint& point, std::uint32_t index) const {
  if (index < points_.size()) point = points_[index];
}

// Without a transformer the result points straight into points_ and holds only until the points
// change. With one it is a separate copy from ZamAllocPoints(), so the stored points stay as they
// are.
const ZamPoint* ZamPolyPoints::getTransformedPoints(const ZamTransformer* transformer) const {
  if (transformer == nullptr || points_.empty()) return points_.data();
  ZamPoint* copy = ZamAllocPoints(points_.size());
  std::copy(points_.begin(), points_.end(), copy);
  transformer->applyPoints(copy, int(points_.size()));
  return copy;
}

bool ZamPolyPoints::inBBox(const ZamPoint& p) const {
  // Both edges count as inside: a box at x 10 with width 21 accepts 10 to 31. The 64-bit sums keep
  // a box near the coordinate limit from wrapping.
  return std::int64_t(p.x) >= box_.x && std::int64_t(p.x) <= std::int64_t(box_.x) + box_.width &&
         std::int64_t(p.y) >= box_.y && std::int64_t(p.y) <= std::int64_t(box_.y) + box_.height;
}

void ZamPolyPoints::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  if (transformer == nullptr) {
    rect = box_;
    if (rect.width == 0) rect.width = 1;
    if (rect.height == 0) rect.height = 1;
    return;
  }
  std::int32_t right = std::int32_t(std::int64_t(box_.x) + box_.width);
  std::int32_t bottom = std::int32_t(std::int64_t(box_.y) + box_.height);
  // All four corners are transformed, since after a turn or a mirroring any of them may hold an
  // extreme. Corners landing at x 0 and 20 give width 21.
  ZamPoint corners[4] = {{box_.x, box_.y}, {right, box_.y}, {right, bottom}, {box_.x, bottom}};
  transformer->applyPoints(corners, 4);
  std::int32_t minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (const ZamPoint& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  rect =
      ZamRect{minX, minY, std::uint32_t(std::int64_t(maxX) - minX + 1), std::uint32_t(std::int64_t(maxY) - minY + 1)};
}

void ZamPolyPoints::applyTransform(const ZamTransformer& transformer) {
  if (!points_.empty()) transformer.applyPoints(points_.data(), int(points_.size()));
  recompute();
}

void ZamPolyPoints::write(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  out << points_.size();
  for (std::size_t i = 0; i < points_.size(); ++i) {
    // A newline comes before points 0, 10, 20 and so on, and a space before the others: 12 points
    // make the count line, a line of ten and a line of two.
    out << (i % 10 == 0 ? '\n' : ' ') << points_[i].x << ' ' << points_[i].y;
  }
}
