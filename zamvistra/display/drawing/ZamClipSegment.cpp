/*
 * Clips a segment to a rectangle by cutting it against the four edges in turn, replacing an end
 * outside the current edge with the intersection point, so each edge works on what the earlier
 * ones left.
 */
#include "zamvistra/display/internal/ZamClipSegment.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"

#include <cstdint>

namespace {

bool inside(const ZamPoint& q, const ZamPoint& a, const ZamPoint& b) {
  // 32-bit products, as the drawing code has always computed them.
  std::int32_t left = std::int32_t(std::uint32_t(a.x - q.x) * std::uint32_t(b.y - q.y));
  // The comparison is strict, so a point on the edge is outside: for the edge (0,0) to (10,0),
  // (5,5) gives 25 > -25 but (5,0) gives 0 > 0.
  std::int32_t right = std::int32_t(std::uint32_t(a.y - q.y) * std::uint32_t(b.x - q.x));
  return left > right;
}

}  // namespace

const ZamPoint& ZamSegmentIntersection(const ZamPoint& p0, const ZamPoint& p1, const ZamPoint& edgeStart,
                                       const ZamPoint& edgeEnd) {
  // Callers get a reference to this shared object and must copy it before the next call.
  static ZamPoint result;
  if (edgeStart.x == edgeEnd.x) {
    std::int32_t x = edgeStart.x;
    if (p0.x != p1.x) {
      result.y = (p1.y - p0.y) * (p1.x - x) / (p0.x - p1.x) + p1.y;
      result.x = x;
    } else {
      result = edgeStart;
    }
  } else if (edgeStart.y == edgeEnd.y) {
    std::int32_t y = edgeStart.y;
    if (p0.y != p1.y) {
      result.x = (p1.x - p0.x) * (p1.y - y) / (p0.y - p1.y) + p1.x;
      result.y = y;
    } else {
      result = edgeStart;
    }
  } else {
    ZamError("Intersection. Segment is neither H or V");
  }
  return result;
}

bool ZamClipSegment(ZamPoint& p0, ZamPoint& p1, const ZamRect& rect) {
  std::int32_t right = rect.x + std::int32_t(rect.width);
  std::int32_t bottom = rect.y + std::int32_t(rect.height);
  const ZamPoint corners[5] = {{rect.x, rect.y}, {right, rect.y}, {right, bottom}, {rect.x, bottom}, {rect.x, rect.y}};
  for (int edge = 0; edge < 4; ++edge) {
    const ZamPoint& a = corners[edge];
    const ZamPoint& b = corners[edge + 1];
    bool in0 = inside(p0, a, b);
    bool in1 = inside(p1, a, b);
    // An earlier edge may already have moved p0 or p1 when this returns false.
    if (!in0 && !in1) return false;
    if (!in0)
      p0 = ZamSegmentIntersection(p0, p1, a, b);
    else if (!in1)
      p1 = ZamSegmentIntersection(p0, p1, a, b);
  }
  return true;
}
