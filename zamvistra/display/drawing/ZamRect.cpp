/*
 * Clips, unites and extends rectangles. Edges are computed in 64 bits, since x plus width can pass
 * the 32-bit range, and extent turns them back into a width or height.
 */
#include "zamvistra/display/drawing/ZamRect.h"

#include <algorithm>

namespace {

// Limits the size to what the unsigned fields hold: below 0 becomes 0, too large becomes the
// maximum.
std::uint32_t extent(std::int64_t from, std::int64_t to) {
  std::int64_t size = to - from;
  return size < 0 ? 0u : size > INT64_C(0xFFFFFFFF) ? 0xFFFFFFFFu : static_cast<std::uint32_t>(size);
}

}  // namespace

void ZamRect::intersection(const ZamRect& other) {
  std::int64_t newRight = std::min(right(), other.right());
  std::int64_t newBottom = std::min(bottom(), other.bottom());
  x = std::max(x, other.x);
  y = std::max(y, other.y);
  // x 0 width 10 clipped to x 4 width 10 leaves x 4 width 6.
  std::int64_t w = newRight - x;
  std::int64_t h = newBottom - y;
  if (w < 1 || h < 1) {
    width = height = 0;
  } else {
    width = extent(x, newRight);
    height = extent(y, newBottom);
  }
}

void ZamRect::add(const ZamRect& other) {
  if (other.isEmpty()) return;
  // Taken over whole, so the position of an empty rectangle does not stretch the result.
  if (isEmpty()) {
    *this = other;
    return;
  }
  std::int64_t newRight = std::max(right(), other.right());
  std::int64_t newBottom = std::max(bottom(), other.bottom());
  x = std::min(x, other.x);
  y = std::min(y, other.y);
  width = extent(x, newRight);
  height = extent(y, newBottom);
}

void ZamRect::addPoint(const ZamPoint& p) {
  if (p.x < x) {
    width = extent(p.x, right() + 1);
    x = p.x;
  } else if (p.x > right()) {
    width = extent(x, std::int64_t(p.x) + 1);
  }
  if (p.y < y) {
    height = extent(p.y, bottom() + 1);
    y = p.y;
  } else if (p.y > bottom()) {
    height = extent(y, std::int64_t(p.y) + 1);
  }
}
