/*
 * Flattens chains of cubic Bezier curves into polylines and hit-tests splines on the flattened
 * points. The public functions prepare the control points, run walks the chain and flatten halves
 * each curve until it is nearly straight. The result lies in one static buffer, so a returned
 * pointer is good only until the next conversion.
 */
#include "zamvistra/display/drawing/ZamSpline.h"

#include "zamvistra/display/drawing/ZamGeometry.h"

#include <cmath>
#include <vector>

namespace {

std::vector<ZamPoint>& buffer() {
  static std::vector<ZamPoint> points;
  return points;
}

struct P {
  double x, y;
};

P mid(P a, P b) { return P{(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
std::int32_t roundToPixel(double v) { return std::int32_t(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5)); }

// The squared distance of the inner control points from the chord, against
// a tolerance of one pixel.
bool isFlat(P a, P b, P c, P d) {
  double dx = d.x - a.x, dy = d.y - a.y, length2 = dx * dx + dy * dy;
  auto distance2 = [&](P p) {
    // With both ends on one point there is no chord, so the distance to that point counts.
    if (length2 == 0) return (p.x - a.x) * (p.x - a.x) + (p.y - a.y) * (p.y - a.y);
    // For a chord from (0, 0) to (10, 0) and a control point (3, 2), cross is -20 and the result
    // 400 / 100 = 4, so the curve is split.
    double cross = (p.x - a.x) * dy - (p.y - a.y) * dx;
    return cross * cross / length2;
  };
  return distance2(b) <= 1 && distance2(c) <= 1;
}

// Adds only the end of each piece; the start must already be in the buffer, as back() needs an
// entry. The depth limit bounds the recursion, and ends that round to the same pixel are added
// once.
void flatten(P a, P b, P c, P d, int depth) {
  if (depth >= 16 || isFlat(a, b, c, d)) {
    ZamPoint end{roundToPixel(d.x), roundToPixel(d.y)};
    if (buffer().back() != end) buffer().push_back(end);
    return;
  }
  // Splits the curve at its middle m, which ends the first half and starts the second. The first
  // half goes first to keep the points in order.
  P ab = mid(a, b), bc = mid(b, c), cd = mid(c, d), abc = mid(ab, bc), bcd = mid(bc, cd), m = mid(abc, bcd);
  flatten(a, ab, abc, m, depth + 1);
  flatten(m, bcd, cd, d, depth + 1);
}

const ZamPoint* run(const std::vector<ZamPoint>& control, int* outCount) {
  std::vector<ZamPoint>& out = buffer();
  out.clear();
  if (control.empty()) {
    *outCount = 0;
    return out.data();
  }
  auto at = [&](std::size_t i) { return P{double(control[i].x), double(control[i].y)}; };
  out.push_back(control[0]);
  std::size_t i = 0;
  // Neighbouring curves share an end point, hence steps of 3: seven points make two curves. Five
  // leave a straight line after the first curve, six a curve with its last control point doubled.
  while (i + 3 < control.size()) {
    flatten(at(i), at(i + 1), at(i + 2), at(i + 3), 0);
    i += 3;
  }
  std::size_t left = control.size() - i;
  if (left == 2) {
    if (out.back() != control[i + 1]) out.push_back(control[i + 1]);
  } else if (left == 3) {
    flatten(at(i), at(i + 1), at(i + 2), at(i + 2), 0);
  }
  *outCount = int(out.size());
  return out.data();
}

}  // namespace

const ZamPoint* ZamSplineToPolyline(int count, const ZamPoint* points, int* outCount) {
  std::vector<ZamPoint> control;
  if (points && count > 0) control.assign(points, points + count);
  return run(control, outCount);
}

const ZamPoint* ZamClosedSplineToPolyline(int count, const ZamPoint* points, int* outCount) {
  std::vector<ZamPoint> control;
  if (points && count > 0) {
    control.assign(points, points + count);
    // Repeating the first point closes the chain: three points become four, one whole curve.
    control.push_back(points[0]);
  }
  return run(control, outCount);
}

bool ZamPointInSpline(const ZamPoint& point, int count, const ZamPoint* points) {
  // Fewer than three points hold no curve, so they are tested as they are and the shared buffer is
  // left alone.
  if (count < 3) return ZamPointInPolyline(point, count, points);
  int n = 0;
  const ZamPoint* flat = ZamSplineToPolyline(count, points, &n);
  return ZamPointInPolyline(point, n, flat);
}

bool ZamPointInClosedSpline(const ZamPoint& point, int count, const ZamPoint* points) {
  if (count < 3) {
    std::vector<ZamPoint> closed(points, points + count);
    if (count > 0) closed.push_back(points[0]);
    return ZamPointInPolyline(point, int(closed.size()), closed.data());
  }
  int n = 0;
  const ZamPoint* flat = ZamClosedSplineToPolyline(count, points, &n);
  return ZamPointInPolyline(point, n, flat);
}

// Flattens the same closed outline as ZamPointInClosedSpline, but puts it to the polygon test in
// place of the polyline test.
bool ZamPointInFilledSpline(const ZamPoint& point, int count, const ZamPoint* points) {
  if (count < 3) return ZamPointInPolygon(point, count, points);
  int n = 0;
  const ZamPoint* flat = ZamClosedSplineToPolyline(count, points, &n);
  return ZamPointInPolygon(point, n, flat);
}
