/*
 * Tests points against segments, polylines and polygons, and computes intersections, arrow heads
 * and boxes. Both the polyline and the polygon test go through ZamPointOnSegment, which reads a
 * tolerance kept in a file-wide variable. The polygon test sets that variable to zero while it
 * runs and then restores it, so the setting is shared state that changes even during a query.
 */
#include "zamvistra/display/drawing/ZamGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

float pointTolerance = 8.0f;

// Rounds to the nearest integer, halves away from zero.
int roundAway(double value) { return static_cast<int>(std::lround(value)); }

int sign(long long value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

}  // namespace

int ZamArrowLength = 8;
int ZamArrowHalfWidth = 4;

void ZamSetPointTolerance(float tolerance) { pointTolerance = tolerance; }
float ZamGetPointTolerance() { return pointTolerance; }

bool ZamPointOnSegment(const ZamPoint& p, const ZamPoint& a, const ZamPoint& b) {
  // The tolerance serves twice: cut to whole pixels it widens the box here, uncut it limits the
  // squared distance below.
  long long t = static_cast<long long>(pointTolerance);
  if (p.x < std::min(a.x, b.x) - t || p.x > std::max(a.x, b.x) + t) return false;
  if (p.y < std::min(a.y, b.y) - t || p.y > std::max(a.y, b.y) + t) return false;
  double dx = double(b.x) - a.x;
  double dy = double(b.y) - a.y;
  double length2 = dx * dx + dy * dy;
  if (length2 == 0) return true;  // a segment of one point: the box test decided
  double cross = p.x * dy - p.y * dx + (double(b.x) * a.y - double(a.x) * b.y);
  // Squared distance from the endless line, without a root. For (0, 0) to (10, 0), the point (5,
  // 2) gives 400 / 100 = 4 and touches at tolerance 8; (5, 3) gives 9 and does not.
  return cross * cross / length2 <= pointTolerance;
}

bool ZamPointInPolyline(const ZamPoint& point, int count, const ZamPoint* points) {
  for (int i = 0; i + 1 < count; ++i)
    if (ZamPointOnSegment(point, points[i], points[i + 1])) return true;
  return false;
}

bool ZamPointInPolygon(const ZamPoint& p, int count, const ZamPoint* points) {
  if (count < 1) return false;
  float saved = pointTolerance;
  // Only exact hits count as on an edge. Leave the loop by break, not return, or the tolerance
  // stays zero.
  pointTolerance = 0;
  int crossings = 0;
  bool onEdge = false;
  for (int i = 0; i < count && !onEdge; ++i) {
    const ZamPoint& a = points[i == 0 ? count - 1 : i - 1];
    const ZamPoint& b = points[i];
    if (ZamPointOnSegment(p, a, b)) {
      onEdge = true;
      break;
    }
    // The sign of v tells whether the edge passes to the right of p at its height. Edges own their
    // lower y but not their upper one, which keeps the parity right at corners. In a square from
    // (0, 0) to (10, 10), the point (5, 5) counts only the right edge: inside.
    long long v = (static_cast<long long>(b.x) - a.x) * (static_cast<long long>(p.y) - a.y) +
                  (static_cast<long long>(b.y) - a.y) * (static_cast<long long>(a.x) - p.x);
    if (b.y > a.y) {
      if (a.y <= p.y && p.y < b.y && v >= 0) ++crossings;
    } else if (b.y <= p.y && p.y < a.y && v < 0) {
      ++crossings;
    }
  }
  pointTolerance = saved;
  return onEdge || (crossings % 2) == 1;
}

bool ZamLineIntersection(const ZamPoint& a1, const ZamPoint& a2, const ZamPoint& b1, const ZamPoint& b2,
                         ZamPoint* result) {
  double ax = double(a2.x) - a1.x, ay = double(a2.y) - a1.y;
  double bx = double(b2.x) - b1.x, by = double(b2.y) - b1.y;
  double determinant = ax * by - ay * bx;
  if (determinant == 0) return false;
  if (result != nullptr) {
    // t runs from 0 at a1 to 1 at a2 but may lie outside: the lines are endless, not segments.
    double t = ((double(b1.x) - a1.x) * by - (double(b1.y) - a1.y) * bx) / determinant;
    *result = ZamPoint{roundAway(a1.x + t * ax), roundAway(a1.y + t * ay)};
  }
  return true;
}

void ZamComputeArrow(const ZamPoint& from, const ZamPoint& to, float f, ZamPoint result[3]) {
  const int L = ZamArrowLength;
  const int W = ZamArrowHalfWidth;
  long long dx = static_cast<long long>(to.x) - from.x;
  long long dy = static_cast<long long>(to.y) - from.y;
  // Equal end points land here too, so the division by d below never sees zero.
  if (dy == 0) {
    int s = sign(dx);
    int baseX = from.x + roundAway((dx - s * L) * double(f));
    result[0] = ZamPoint{from.x + roundAway(dx * double(f)), from.y};
    result[1] = ZamPoint{baseX, from.y - W};
    result[2] = ZamPoint{baseX, from.y + W};
    return;
  }
  if (dx == 0) {
    int s = sign(dy);
    int baseY = from.y + roundAway((dy - s * L) * double(f));
    result[0] = ZamPoint{from.x, from.y + roundAway(dy * double(f))};
    result[1] = ZamPoint{from.x + W, baseY};
    result[2] = ZamPoint{from.x - W, baseY};
    return;
  }
  float d = std::sqrt(float(dx) * float(dx) + float(dy) * float(dy));
  float ux = float(dx) / d, uy = float(dy) / d;
  result[0] = ZamPoint{from.x + roundAway(ux * d * f), from.y + roundAway(uy * d * f)};
  // From (0, 0) to (30, 40) with f = 1, the base centre is (25.2, 33.6), 8 back from the tip, and
  // the corners are (22, 36) and (28, 32).
  float bx = from.x + ux * (d * f - L);
  float by = from.y + uy * (d * f - L);
  int wy = roundAway(uy * W), wx = roundAway(ux * W);
  result[1] = ZamPoint{roundAway(bx - wy), roundAway(by + wx)};
  result[2] = ZamPoint{roundAway(bx + wy), roundAway(by - wx)};
}

void ZamFitTransformer(const ZamRect& from, const ZamRect& to, ZamTransformer& transformer) {
  // An empty source rectangle has no scale to fit: it keeps the scale 1.
  double scaleX = from.width ? double(to.width) / from.width : 1.0;
  double scaleY = from.height ? double(to.height) / from.height : 1.0;
  transformer.setValues(scaleX, 0, 0, scaleY, to.x - from.x * scaleX, to.y - from.y * scaleY);
}

ZamRect ZamPointsBox(int count, const ZamPoint* points) {
  ZamRect box{points[0].x, points[0].y, 0, 0};
  std::int32_t right = points[0].x, bottom = points[0].y;
  for (int i = 1; i < count; ++i) {
    box.x = std::min(box.x, points[i].x);
    box.y = std::min(box.y, points[i].y);
    right = std::max(right, points[i].x);
    bottom = std::max(bottom, points[i].y);
  }
  // Subtracted in 64 bits: the span of two 32-bit values can exceed the signed range. One point
  // gives size 0.
  box.width = static_cast<std::uint32_t>(std::int64_t(right) - box.x);
  box.height = static_cast<std::uint32_t>(std::int64_t(bottom) - box.y);
  return box;
}
