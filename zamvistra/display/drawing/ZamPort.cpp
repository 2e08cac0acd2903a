/*
 * Draws points, lines, shapes and arcs on a port through the platform's drawing context. The
 * primitives reach begin directly or through one another; it opens the context, sets the palette's
 * mode and clip, and returns null when nothing can be drawn, in which case the primitive quits
 * silently. Line and shape primitives then set up pen or brush through the display's
 * ZamWindowsPort and hand the clamped or plain coordinates to the context. The selected clip is
 * remembered in the display's resources, not in the port, so it carries over from one primitive to
 * the next.
 */
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/resources/ZamColorPattern.h"

#include "platform/DrawingContext.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/internal/ZamWindowsPort.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamLineStyle.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/resources/ZamPattern.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kDegreeToRadian = 0.017453292516666667;

// Coordinates beyond this range stick to its limits, which bends lines that run far outside;
// clipping to the port first, as drawSegments does for thin solid lines, keeps their slope.
int clampCoordinate(std::int64_t v) { return int(std::clamp<std::int64_t>(v, -16384, 16383)); }

plat::Point toPlat(const ZamPoint& p) { return plat::Point{clampCoordinate(p.x), clampCoordinate(p.y)}; }

// Rectangles are compared in order, so the same area cut up differently counts as different; that
// only costs begin one more setClip.
bool sameRegion(const ZamRegion& a, const ZamRegion& b) {
  if (a.count() != b.count() || a.boundingBox() != b.boundingBox()) return false;
  for (int i = 0; i < a.count(); ++i)
    if (a.member(i) != b.member(i)) return false;
  return true;
}

// Clips a segment to a box (inclusive bounds); false when nothing is left.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right, double bottom) {
  // The visible part is kept as fractions t0 to t1 of the segment. From x = -10 to 10 with left =
  // -1, p = -20 and q = -9 give t0 = 0.45, and the start moves to -10 + 0.45 * 20 = -1.
  double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
  auto test = [&](double p, double q) {
    // Parallel to this side: the segment lies wholly inside or outside it, and there is nothing to
    // divide by.
    if (p == 0) return q >= 0;
    double r = q / p;
    if (p < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  if (!test(-dx, x1 - left) || !test(dx, right - x1) || !test(-dy, y1 - top) || !test(dy, bottom - y1)) return false;
  double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy, nx2 = x1 + t1 * dx, ny2 = y1 + t1 * dy;
  x1 = nx1, y1 = ny1, x2 = nx2, y2 = ny2;
  return true;
}

}  // namespace

ZamPort::ZamPort(ZamDisplay* display, std::uint32_t width, std::uint32_t height)
    : display_(display), width_(width), height_(height) {}

ZamPort::~ZamPort() {
  if (display_ && display_->getCurrentPort() == this) display_->closeDrawing();
}

// The cast is needed because surface() is not const. The base surface() returns null, so a port
// that does not override it counts as bad.
int ZamPort::isBad() const { return const_cast<ZamPort*>(this)->surface() == nullptr ? 1 : 0; }

std::uint16_t ZamPort::depth() const { return display_->getDepth(); }

plat::DrawingContext* ZamPort::begin(ZamPalette* palette) {
  plat::DrawingContext* dc = display_->openDrawing(this);
  if (dc == nullptr) return nullptr;
  ZamDisplayResources* state = display_->resources();
  // While dumping, an earlier error stops all further drawing.
  if (state->dumping && state->drawingError) return nullptr;
  if (palette == nullptr) return dc;
  ZamSetDrawMode(dc, palette->mode(), palette->foreground());
  // The palette's clip is not selected here while dumping, and the remembered one stays as it was.
  if (state->dumping) return dc;
  const ZamRegion& clip = palette->clip();
  // A region without rectangles means no clip at all, not an empty one.
  if (clip.count() == 0) {
    removeClip(dc);
  } else if (!state->clipSelected || !sameRegion(clip, state->selectedClip)) {
    std::vector<plat::Box> boxes;
    for (int i = 0; i < clip.count(); ++i) {
      const ZamRect& r = clip.member(i);
      if (r.isEmpty()) continue;
      boxes.push_back(plat::Box{r.x, r.y, int(r.right()), int(r.bottom())});
    }
    dc->setClip(boxes);
    // The record must match what the context holds: the test above skips setClip for an equal
    // region, so a clip changed elsewhere without updating it would stay in force.
    state->selectedClip = clip;
    state->clipSelected = true;
  }
  return dc;
}

void ZamPort::removeClip(plat::DrawingContext* dc) {
  ZamDisplayResources* state = display_->resources();
  if (state->clipSelected) dc->removeClip();
  state->clipSelected = false;
  state->selectedClip = ZamRegion();
}

void ZamPort::drawPoint(ZamPalette* palette, const ZamPoint& point) {
  plat::DrawingContext* dc = begin(palette);
  if (dc == nullptr) return;
  plat::Point p = toPlat(point);
  dc->setPixel(p.x, p.y, ZamWindowsColor(palette->foreground()));
}

void ZamPort::drawPoints(ZamPalette* palette, int count, const ZamPoint* points) {
  for (int i = 0; i < count; ++i) {
    drawPoint(palette, points[i]);
    // Each point opens drawing anew; after an error while dumping, the remaining points would all
    // be dropped, so the loop ends.
    ZamDisplayResources* state = display_->resources();
    if (state->dumping && state->drawingError) return;
  }
}

void ZamPort::drawLine(ZamPalette* palette, const ZamPoint& from, const ZamPoint& to) {
  drawSegments(palette, 1, &from, &to);
}

void ZamPort::drawSegments(ZamPalette* palette, int count, const ZamPoint* from, const ZamPoint* to) {
  plat::DrawingContext* dc = begin(palette);
  if (dc == nullptr) return;
  ZamDisplayResources* state = display_->resources();
  state->windowsPort()->selectPen(dc, palette);
  dc->setBackgroundMode(plat::kTransparent);
  bool solid = palette->lineStyle() == nullptr || palette->lineStyle()->windowsStyle() == plat::kPenSolid;
  for (int i = 0; i < count; ++i) {
    double x1 = from[i].x, y1 = from[i].y, x2 = to[i].x, y2 = to[i].y;
    // Only thin solid lines are clipped up front: moving the start of a dashed line would shift
    // its dashes, and a wide line can show while its centre is outside. The bounds reach one pixel
    // beyond the port's first and last pixels.
    if (solid && palette->lineWidth() <= 1 && !state->dumping) {
      if (!clipSegment(x1, y1, x2, y2, -1, -1, double(width_), double(height_))) continue;
    }
    ZamPoint a{std::int32_t(std::lround(x1)), std::int32_t(std::lround(y1))};
    ZamPoint b{std::int32_t(std::lround(x2)), std::int32_t(std::lround(y2))};
    if (!state->dumping && a != b) {
      std::int64_t dx = std::llabs(std::int64_t(a.x) - b.x), dy = std::llabs(std::int64_t(a.y) - b.y);
      // Pushes the end one pixel on along the longer axis, so that a lineTo that stops short of
      // its end point still paints b: (0, 0) to (10, 4) ends at (11, 4), and a 45 degree line to
      // (5, 5) at (6, 6).
      if (dx >= dy) b.x += b.x >= a.x ? 1 : -1;
      if (dy >= dx) b.y += b.y >= a.y ? 1 : -1;
    }
    plat::Point pa = toPlat(a), pb = toPlat(b);
    dc->moveTo(pa.x, pa.y);
    dc->lineTo(pb.x, pb.y);
  }
}

void ZamPort::drawPolyLine(ZamPalette* palette, int count, const ZamPoint* points) {
  if (count <= 0 || points == nullptr) return;
  plat::DrawingContext* dc = begin(palette);
  if (dc == nullptr) return;
  std::vector<plat::Point> buffer;
  buffer.reserve(std::size_t(count) + 1);
  for (int i = 0; i < count; ++i) buffer.push_back(toPlat(points[i]));
  // Doubling the last point gives even a single point the two entries of a line.
  buffer.push_back(buffer.back());
  display_->resources()->windowsPort()->selectPen(dc, palette);
  dc->setBackgroundMode(plat::kTransparent);
  dc->polyline(buffer.data(), int(buffer.size()));
}

void ZamPort::drawPolyLineDeltas(ZamPalette* palette, const ZamPoint& start, int count, const std::int16_t* deltas) {
  std::vector<ZamPoint> points{start};
  for (int i = 0; i < count; ++i) {
    std::int16_t dx = deltas[2 * i], dy = deltas[2 * i + 1];
    // Steps are relative to the previous point, and zero steps are dropped: from (10, 10), the
    // pairs (5, 0), (0, 0), (0, 3) give (10, 10), (15, 10), (15, 13).
    if (dx == 0 && dy == 0) continue;
    points.push_back(ZamPoint{points.back().x + dx, points.back().y + dy});
  }
  drawPolyLine(palette, int(points.size()), points.data());
}

void ZamPort::fillPolygon(ZamPalette* palette, int count, const ZamPoint* points) {
  if (count < 2 || points == nullptr) return;
  plat::DrawingContext* dc = begin(palette);
  if (dc == nullptr) return;
  std::vector<plat::Point> buffer;
  for (int i = 0; i < count; ++i) buffer.push_back(toPlat(points[i]));
  dc->setFillMode(palette->fillRule() == 1 ? plat::kWinding : plat::kAlternate);
  display_->resources()->windowsPort()->setupGC(dc, palette, true, brushOriginX_, brushOriginY_);
  dc->polygon(buffer.data(), int(buffer.size()));
}

void ZamPort::fillPolygonDeltas(ZamPalette* palette, const ZamPoint& start, int count, const std::int16_t* deltas) {
  std::vector<ZamPoint> points{start};
  for (int i = 0; i < count; ++i)
    points.push_back(ZamPoint{points.back().x + deltas[2 * i], points.back().y + deltas[2 * i + 1]});
  fillPolygon(palette, int(points.size()), points.data());
}

void ZamPort::fillPolygons(ZamPalette* palette, int count, const ZamPolyLine* outlines) {
  std::vector<ZamPoint> joined;
  ZamPoint first;
  for (int i = 0; i < count; ++i) {
    const ZamPolyLine& line = outlines[i];
    if (line.count <= 0 || line.points == nullptr) continue;
    std::size_t start = joined.size();
    // Drops repeats within an outline only; the size test keeps its first point even when that
    // equals the last one joined before.
    for (int k = 0; k < line.count; ++k)
      if (joined.size() == start || joined.back() != line.points[k]) joined.push_back(line.points[k]);
    if (joined.back() != joined[start]) joined.push_back(joined[start]);
    // Returning to the very first point after each further outline makes the links between
    // outlines run there and back along the same line, so they enclose nothing: a0 a1 a2 a0 b0 b1
    // b2 b0 a0. Skipped outlines add no points, so start is 0 only for the first one used.
    if (start == 0)
      first = joined[0];
    else
      joined.push_back(first);
  }
  if (joined.size() < 2) return;
  fillPolygon(palette, int(joined.size()), joined.data());
}

void ZamPort::drawRectangle(ZamPalette* palette, const ZamRect& rect) {
  plat::DrawingContext* dc = begin(palette);
  if (dc == nullptr) return;
  ZamWindowsPort* gdi = display_->resources()->windowsPort();
  gdi->setupGC(dc, nullptr);
  gdi->selectPen(dc, palette);
  dc->rectangle(clampCoordinate(rect.x), clampCoordinate(rect.y), clampCoordinate(rect.right()),
                clampCoordinate(rect.bottom()));
}

void ZamPort::fillRectangle(ZamPalette* palette, const ZamRect& rect) {
  plat::DrawingContext* dc = begin(palette);
  if (dc == nullptr) return;
  display_->resources()->windowsPort()->setupGC(dc, palette, true, brushOriginX_, brushOriginY_);
  // Right and bottom go one further than in drawRectangle; the 1 is added before clamping, so the
  // limit still holds.
  dc->rectangle(clampCoordinate(rect.x), clampCoordinate(rect.y), clampCoordinate(rect.right() + 1),
                clampCoordinate(rect.bottom() + 1));
}

void ZamPort::drawRoundRectangle(ZamPalette* palette, const ZamRect& rect, std::uint16_t radius) {
  plat::DrawingContext* dc = begin(palette);
  if (dc == nullptr) return;
  ZamWindowsPort* gdi = display_->resources()->windowsPort();
  gdi->setupGC(dc, nullptr);
  gdi->selectPen(dc, palette);
  // The primitive takes the full width and height of the corner ellipse, hence twice the radius.
  dc->roundRect(rect.x, rect.y, int(rect.right()), int(rect.bottom()), 2 * radius, 2 * radius);
}

void ZamPort::fillRoundRectangle(ZamPalette* palette, const ZamRect& rect, std::uint16_t radius) {
  plat::DrawingContext* dc = begin(palette);
  if (dc == nullptr) return;
  display_->resources()->windowsPort()->setupGC(dc, palette, true, brushOriginX_, brushOriginY_);
  dc->roundRect(rect.x, rect.y, int(rect.right() + 1), int(rect.bottom() + 1), 2 * radius, 2 * radius);
}

namespace {

// Points along an ellipse box, a quarter circle at a time, for boxes too
// small for the curve primitives.
std::vector<plat::Point> smallArcPoints(const ZamRect& rect, double start, double range, bool withCentre) {
  double cx = rect.x + rect.width / 2.0, cy = rect.y + rect.height / 2.0;
  double rx = rect.width / 2.0, ry = rect.height / 2.0;
  std::vector<plat::Point> points;
  if (withCentre) points.push_back(plat::Point{int(std::floor(cx)), int(std::floor(cy))});
  // A range of 200 gives points at 0, 90, 180 and 200 degrees past the start. The test comes after
  // the push, so the last angle is included and a range of 0 still gives one point.
  double done = 0;
  while (true) {
    double a = (start + done) * kDegreeToRadian;
    points.push_back(
        plat::Point{int(std::lround(cx + std::cos(a) * rx - 0.5)), int(std::lround(cy - std::sin(a) * ry - 0.5))});
    if (done >= range) break;
    done = std::min(range, done + 90);
  }
  return points;
}

// The points where an arc of the ellipse box starts and ends, as the curve
// primitives take them.
void arcEndPoints(const ZamRect& rect, double start, double range, plat::Point& s, plat::Point& e) {
  double end = start + range;
  while (end >= 360) end -= 360;
  // For a box 100 by 50 at (0, 0), start 0 and range 90 give (100, 25) and (50, 0): angles run
  // counter-clockwise from the right, while y grows downward.
  int cx = rect.x + int(rect.width / 2), cy = rect.y + int(rect.height / 2);
  auto pointAt = [&](double degrees) {
    double a = degrees * kDegreeToRadian;
    return plat::Point{int(std::lround(cx + std::cos(a) * rect.width / 2)),
                       int(std::lround(cy - std::sin(a) * rect.height / 2))};
  };
  s = pointAt(start);
  e = pointAt(end);
}

}  // namespace

void ZamPort::drawArc(ZamPalette* palette, const ZamRect& rect, float start, float range) {
  plat::DrawingContext* dc = begin(palette);
  if (dc == nullptr) return;
  // A backward arc becomes the same arc run forward: start 90, range -30 turns into 60 and 30.
  // smallArcPoints counts upward and would stop at its first point otherwise.
  if (range < 0) {
    start += range;
    range = -range;
  }
  ZamWindowsPort* gdi = display_->resources()->windowsPort();
  if (rect.width < 4 || rect.height < 4) {
    std::vector<plat::Point> points = smallArcPoints(rect, start, std::min(range, 360.0f), false);
    gdi->selectPen(dc, palette);
    if (points.size() == 1) points.push_back(points[0]);
    points.push_back(points.back());
    dc->polyline(points.data(), int(points.size()));
    return;
  }
  gdi->setupGC(dc, nullptr);
  gdi->selectPen(dc, palette);
  int l = rect.x, t = rect.y, r = int(rect.right()), b = int(rect.bottom());
  if (range >= 360) {
    // Equal start and end points stand for the whole ellipse.
    dc->arc(l, t, r, b, 0, 0, 0, 0);
    return;
  }
  plat::Point s, e;
  arcEndPoints(rect, start, range, s, e);
  dc->arc(l, t, r, b, s.x, s.y, e.x, e.y);
}

void ZamPort::fillArc(ZamPalette* palette, const ZamRect& rect, float start, float range) {
  plat::DrawingContext* dc = begin(palette);
  if (dc == nullptr) return;
  if (range < 0) {
    start += range;
    range = -range;
  }
  ZamWindowsPort* gdi = display_->resources()->windowsPort();
  gdi->setupGC(dc, palette, true, brushOriginX_, brushOriginY_);
  if (rect.width < 4 || rect.height < 4) {
    // With the centre added, the small shape is a pie slice whatever arcMode says.
    std::vector<plat::Point> points = smallArcPoints(rect, start, std::min(range, 360.0f), true);
    dc->polygon(points.data(), int(points.size()));
    return;
  }
  int l = rect.x, t = rect.y, r = int(rect.right()), b = int(rect.bottom());
  if (range >= 360) {
    dc->ellipse(l, t, r, b);
    return;
  }
  plat::Point s, e;
  arcEndPoints(rect, start, range, s, e);
  // In so short an arc both ends can round to one point, which would be taken for a full ellipse;
  // a pixel marks it instead.
  if (range < 0.5f) {
    dc->setPixel(s.x, s.y, ZamWindowsColor(palette->foreground()));
    return;
  }
  if (palette->arcMode() == 0)
    dc->pie(l, t, r, b, s.x, s.y, e.x, e.y);
  else
    dc->chord(l, t, r, b, s.x, s.y, e.x, e.y);
}

namespace {

// Truncated toward zero; a translation past the 32-bit range stops at its end.
std::int32_t originWord(double value) {
  // Not a number is unequal to itself, and casting it to an integer would be undefined. Otherwise
  // -2.7 gives -2 and 3e9 gives 2147483647.
  if (!(value == value)) return 0;
  return std::int32_t(std::clamp(value, double(INT32_MIN), double(INT32_MAX)));
}

}  // namespace

void ZamPort::setBrushOrigin(const ZamTransformer* transformer) {
  double x = 0, y = 0;
  if (transformer != nullptr) transformer->getTranslation(x, y);
  // Only stores the pair; later fills hand it to setupGC.
  setBrushOrigin(originWord(x), originWord(y));
}
