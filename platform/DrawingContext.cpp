/*
 * Draws lines, outlined and filled shapes and boxes into the image target_, and onto paper_ as
 * well when there is one. A call turns its shape into a list of pixels, a box or a Coverage mask,
 * and a Painter puts that on the image with the colours of the pen or brush; the paper then gets
 * the same shape as a path. Pen, brush, colours and modes live in state_, which save and restore
 * stack as a whole. styleStep_ carries the dash position from one segment of an outline to the
 * next.
 */
#include "platform/DrawingContext.h"

#include "platform/DrawingContextPainter.h"
#include "platform/DrawingShapes.h"
#include "platform/FontImpl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat {

namespace {

// Pixels of a one-pixel line, the last one left out.
std::vector<Point> linePixels(Point from, Point to) {
  std::vector<Point> pixels;
  int dx = std::abs(to.x - from.x);
  int dy = -std::abs(to.y - from.y);
  int sx = from.x < to.x ? 1 : -1;
  int sy = from.y < to.y ? 1 : -1;
  // The error term serves both axes, with dy kept negative, so one loop handles every slope and
  // direction. From (0,0) to (3,1) it starts at 2 and gives (0,0), (1,0) and (2,1). Equal end
  // points give no pixels.
  int error = dx + dy;
  Point p = from;
  while (p.x != to.x || p.y != to.y) {
    pixels.push_back(p);
    int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      p.x += sx;
    }
    if (twice <= dx) {
      error += dx;
      p.y += sy;
    }
  }
  return pixels;
}

Box boxOf(const Point* points, int count) {
  // The first point is read unchecked, so count must be at least 1. Right and bottom are one past
  // the largest point: (5,7) alone gives the box 5,7,6,8.
  Box box{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
  for (int i = 1; i < count; ++i) {
    box.left = std::min(box.left, points[i].x);
    box.top = std::min(box.top, points[i].y);
    box.right = std::max(box.right, points[i].x + 1);
    box.bottom = std::max(box.bottom, points[i].y + 1);
  }
  return box;
}

}  // namespace

DrawingContext::DrawingContext(Image* target) : target_(target) {}

Point DrawingContext::setBrushOrigin(Point origin) {
  Point old = state_.brushOrigin;
  state_.brushOrigin = origin;
  return old;
}

ColorRef DrawingContext::setTextColor(ColorRef color) {
  // The swap leaves the former value in the parameter, which is what the caller gets back; the
  // setters below work the same way.
  std::swap(state_.textColor, color);
  return color;
}

ColorRef DrawingContext::setBackgroundColor(ColorRef color) {
  std::swap(state_.backgroundColor, color);
  return color;
}

int DrawingContext::setBackgroundMode(int mode) {
  std::swap(state_.backgroundMode, mode);
  return mode;
}

int DrawingContext::setRasterOp(int rop2) {
  // An operation out of range answers 0 and leaves the current one in place.
  if (rop2 < kR2Black || rop2 > kR2White) return 0;
  std::swap(state_.rop2, rop2);
  return rop2;
}

int DrawingContext::setFillMode(int mode) {
  std::swap(state_.fillMode, mode);
  return mode;
}

int DrawingContext::setTextAlign(int align) {
  std::swap(state_.textAlign, align);
  return align;
}

void DrawingContext::save() { saved_.push_back(state_); }

void DrawingContext::restore() {
  // A restore without a matching save changes nothing. The current position is kept outside
  // state_, so restoring does not move it back.
  if (saved_.empty()) return;
  state_ = saved_.back();
  saved_.pop_back();
}

namespace {

bool inBoxes(const std::vector<Box>& boxes, int x, int y) {
  for (const Box& b : boxes)
    if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) return true;
  return false;
}

}  // namespace

Box DrawingContext::drawable(const Box& box) const {
  // This is the image in the context's own coordinates with one pixel to spare on each side, which
  // bounds the masks made for huge shapes. With origin (10,20) and an image of 100x50 it runs from
  // -11 to 91 and from -21 to 31.
  Box area{-origin_.x - 1, -origin_.y - 1, target_->width() - origin_.x + 1, target_->height() - origin_.y + 1};
  Box result{std::max(box.left, area.left), std::max(box.top, area.top), std::min(box.right, area.right),
             std::min(box.bottom, area.bottom)};
  if (result.isEmpty()) return Box{};
  return result;
}

bool DrawingContext::clipContains(int x, int y) const {
  if (!target_->contains(x + origin_.x, y + origin_.y)) return false;
  // Both clips are in the context's coordinates, without the origin added for the image. A clip
  // that is not set lets everything through, while one without boxes lets nothing through.
  if (systemClip_ && !inBoxes(*systemClip_, x, y)) return false;
  return !state_.clip || inBoxes(*state_.clip, x, y);
}

bool DrawingContext::setPixel(int x, int y, ColorRef color) {
  if (paper_) {
    // The paper comes before the clip test below, which would drop a point lying outside the
    // image.
    sendClip();
    paperFill([x, y](cairo_t* cr) { cairo_rectangle(cr, x, y, 1, 1); }, true, Brush::solid(color));
  }
  if (!clipContains(x, y)) return true;
  target_->setPixel(x + origin_.x, y + origin_.y, color);
  return true;
}

void DrawingContext::strokeCosmetic(const Point* points, int count, bool closed) {
  Painter painter(*this);
  std::vector<std::uint32_t> dashes = dashesOf(state_.pen);
  // An empty dash list leaves the period at 0, which makes the line solid.
  std::uint32_t period = 0;
  for (std::uint32_t d : dashes) period += d;
  // A closed outline has one more segment, from the last point back to the first: four points give
  // four segments instead of three. Each segment leaves out its end pixel, with which the next one
  // begins, so a shared corner is listed once.
  int segments = closed ? count : count - 1;
  for (int i = 0; i < segments; ++i) {
    Point from = points[i], to = points[(i + 1) % count];
    std::vector<Point> pixels = linePixels(from, to);
    if (pixels.empty()) continue;
    std::vector<Point> on, off;
    for (const Point& p : pixels) {
      bool draw = true;
      if (period > 0) {
        // Even entries of the dash list are drawn and odd ones are gaps. With lengths 3 and 2,
        // step 9 has phase 4; taking off the 3 leaves 1, which falls in the second entry, a gap.
        std::uint32_t phase = std::uint32_t(styleStep_) % period;
        for (std::size_t k = 0; k < dashes.size(); ++k) {
          if (phase < dashes[k]) {
            draw = (k % 2) == 0;
            break;
          }
          phase -= dashes[k];
        }
        ++styleStep_;
      }
      (draw ? on : off).push_back(p);
    }
    painter.paintPixels(on, painter.penSource());
    // Gaps get the background colour in opaque mode only; otherwise the image shows through them.
    if (period > 0 && state_.backgroundMode == kOpaque) {
      ColorRef back = state_.backgroundColor;
      painter.paintPixels(off, [back](int, int, ColorRef& out) {
        out = back;
        return true;
      });
    }
  }
}

void DrawingContext::strokeWide(const Point* points, int count, bool closed) {
  const Pen& pen = state_.pen;
  bool geometric = (pen.style & kPenGeometric) != 0;
  cairo_line_cap_t cap = CAIRO_LINE_CAP_ROUND;
  cairo_line_join_t join = CAIRO_LINE_JOIN_ROUND;
  if (geometric) {
    // Only geometric pens choose their ends and corners through the style bits; bits that match
    // neither test, like other pens, give round ones.
    int capBits = pen.style & 0xF00, joinBits = pen.style & 0xF000;
    cap = capBits == kPenEndcapFlat ? CAIRO_LINE_CAP_BUTT
          : capBits == 0x100        ? CAIRO_LINE_CAP_SQUARE
                                    : CAIRO_LINE_CAP_ROUND;
    join = joinBits == kPenJoinBevel ? CAIRO_LINE_JOIN_BEVEL
           : joinBits == 0x2000      ? CAIRO_LINE_JOIN_MITER
                                     : CAIRO_LINE_JOIN_ROUND;
  }
  std::vector<double> dashes;
  // Dash lengths of a user style count as they are, and others grow with the pen: at width 6 the
  // scale is 2, so a length of 3 becomes 6.
  double scale = (pen.style & kPenStyleMask) == kPenUserStyle ? 1.0 : pen.width / 3.0;
  for (std::uint32_t d : dashesOf(pen)) dashes.push_back(std::max(1.0, d * scale));
  // A stroke reaches half the pen's width past its points, and about 0.7 of the width at a mitred
  // right angle, so the mask is grown by the whole width and 2 more.
  Box box = drawable(inflate(boxOf(points, count), pen.width + 2));
  Coverage coverage = Coverage::fromStroke(
      box,
      [&](cairo_t* cr) {
        // Pixel x spans x to x + 1, so the added half puts the stroke on pixel centres.
        cairo_move_to(cr, points[0].x + 0.5, points[0].y + 0.5);
        for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i].x + 0.5, points[i].y + 0.5);
        if (closed) cairo_close_path(cr);
      },
      pen.width, cap, join, dashes);
  Painter painter(*this);
  painter.paint(coverage, painter.penSource());
}

void DrawingContext::outlinePath(const Point* points, int count, bool closed) {
  // A single point makes no segment. This also covers the empty outlines that polyPolygon passes
  // on.
  if (state_.pen.isNull() || count < 2) return;
  if (state_.pen.width <= 1)
    strokeCosmetic(points, count, closed);
  else
    strokeWide(points, count, closed);
}

bool DrawingContext::lineTo(int x, int y) {
  Point points[2] = {current_, Point{x, y}};
  // Dashes start afresh with each line, so joined lines do not continue each other's pattern as
  // the segments of a polyline do.
  styleStep_ = 0;
  outlinePath(points, 2, false);
  if (paper_) toPaper(inflate(boxOf(points, 2), state_.pen.width + 2), [&] { paperOutline(points, 2, false); });
  // The position moves even when a null pen has drawn nothing.
  current_ = points[1];
  return true;
}

bool DrawingContext::polyline(const Point* points, int count) {
  // No point or one point is a success that draws nothing; only a negative count fails.
  if (count < 2) return count >= 0;
  styleStep_ = 0;
  outlinePath(points, count, false);
  if (paper_) toPaper(inflate(boxOf(points, count), state_.pen.width + 2), [&] { paperOutline(points, count, false); });
  return true;
}

bool DrawingContext::polygon(const Point* points, int count) {
  int counts[1] = {count};
  return polyPolygon(points, counts, 1);
}

bool DrawingContext::polyPolygon(const Point* points, const int* counts, int outlines) {
  int total = 0;
  // A negative count is taken as 0 here and wherever the index moves on, so the outlines stay in
  // step with their points: counts 3, -1 and 4 use points 0 to 2 and 3 to 6.
  for (int i = 0; i < outlines; ++i) total += std::max(counts[i], 0);
  if (total < 2) return true;
  const Box bounds = inflate(boxOf(points, total), 1);
  // All outlines go into one path, so the fill mode decides whether one inside another leaves a
  // hole. The paper uses the same path.
  const auto trace = [&](cairo_t* cr) {
    int at = 0;
    for (int i = 0; i < outlines; ++i) {
      for (int k = 0; k < counts[i]; ++k) {
        // Corners lie on pixel edges here, without the half pixel of strokeWide: a square from 0
        // to 4 fills pixels 0 to 3, and a thin outline then also draws column 4 and row 4.
        const Point& p = points[at + k];
        if (k == 0)
          cairo_move_to(cr, p.x, p.y);
        else
          cairo_line_to(cr, p.x, p.y);
      }
      cairo_close_path(cr);
      at += std::max(counts[i], 0);
    }
  };
  Coverage fill = Coverage::fromPath(drawable(bounds), trace, state_.fillMode == kWinding);
  Painter painter(*this);
  painter.paint(fill, painter.brushSource(state_.brush));
  int at = 0;
  // The reset comes before the loop, so dashes run on from one outline into the next.
  styleStep_ = 0;
  for (int i = 0; i < outlines; ++i) {
    outlinePath(points + at, counts[i], true);
    at += std::max(counts[i], 0);
  }
  if (paper_) {
    toPaper(inflate(bounds, state_.pen.width + 1), [&] {
      paperFill(trace, state_.fillMode == kWinding, state_.brush);
      int first = 0;
      for (int i = 0; i < outlines; ++i) {
        if (counts[i] >= 2) paperOutline(points + first, counts[i], true);
        first += std::max(counts[i], 0);
      }
    });
  }
  return true;
}

bool DrawingContext::rectangle(int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  Painter painter(*this);
  const Pen& pen = state_.pen;
  if (pen.isNull()) {
    // Without a pen the fill stops one column and one row short: 0,0,10,5 fills 9x4 pixels, where
    // an outline would take up 10x5.
    painter.paintBox(Box{left, top, right - 1, bottom - 1}, painter.brushSource(state_.brush));
  } else {
    outlineRectangle(left, top, right, bottom);
  }
  if (paper_)
    toPaper(inflate(Box{left, top, right, bottom}, pen.width + 1), [&] { paperRectangle(left, top, right, bottom); });
  return true;
}

void DrawingContext::outlineRectangle(int left, int top, int right, int bottom) {
  Painter painter(*this);
  const Pen& pen = state_.pen;
  // The brush fills the inside of the outline; a wide pen, centred on the outline, then
  // covers its edge (filling only inside the pen would leave a gap at its inner side).
  if (state_.brush.kind != Brush::kNull)
    painter.paintBox(Box{left + 1, top + 1, right - 1, bottom - 1}, painter.brushSource(state_.brush));
  if (pen.width <= 1) {
    Point corners[4] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
    styleStep_ = 0;
    // The outline of a rectangle one pixel wide or high would run over the same pixels there and
    // back; as a box, each is painted once.
    if (right - left == 1 || bottom - top == 1) {
      painter.paintBox(Box{left, top, right, bottom}, painter.penSource());
    } else {
      strokeCosmetic(corners, 4, true);
    }
  } else {
    Point corners[4] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
    // strokeWide reads the pen from state_, so the style is changed there for this one call and
    // the saved pen put back after it.
    Pen saved = state_.pen;
    state_.pen.style = (saved.style & ~0xFF00) | 0x2000;  // mitred corners
    state_.pen.style |= kPenGeometric;
    strokeWide(corners, 4, true);
    state_.pen = saved;
  }
}

bool DrawingContext::roundRect(int left, int top, int right, int bottom, int ew, int eh) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  Painter painter(*this);
  const Pen& pen = state_.pen;
  Box box = drawable(inflate(Box{left, top, right, bottom}, 1));
  if (pen.isNull()) {
    // As in rectangle, the shape without a pen ends one pixel earlier at the right and bottom.
    Coverage fill =
        Coverage::fromPath(box, [&](cairo_t* cr) { roundRectPath(cr, left, top, right - 1, bottom - 1, ew, eh); });
    painter.paint(fill, painter.brushSource(state_.brush));
  } else {
    int w = std::max(pen.width, 1);
    Coverage outer = Coverage::fromPath(box, [&](cairo_t* cr) { roundRectPath(cr, left, top, right, bottom, ew, eh); });
    // The corner ellipse shrinks by the pen's width at both ends, so the frame stays even round
    // the corners: a corner of 20 with a pen of 3 leaves 14 inside.
    Coverage inner = Coverage::fromPath(
        box, [&](cairo_t* cr) { roundRectPath(cr, left + w, top + w, right - w, bottom - w, ew - 2 * w, eh - 2 * w); });
    // Taking the inside out of the frame keeps pen and brush from painting the same pixel.
    outer.subtract(inner);
    painter.paint(inner, painter.brushSource(state_.brush));
    painter.paint(outer, painter.penSource());
  }
  if (paper_)
    toPaper(inflate(Box{left, top, right, bottom}, 1), [&] { paperRoundRect(left, top, right, bottom, ew, eh); });
  return true;
}

bool DrawingContext::ellipse(int left, int top, int right, int bottom) {
  // Equal start and end points ask for the full ellipse, without edge lines.
  return pie(left, top, right, bottom, 0, 0, 0, 0);
}

bool DrawingContext::arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
  if (state_.pen.isNull()) return true;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  EllipseFrame e{(left + right) / 2.0, (top + bottom) / 2.0, (right - left) / 2.0, (bottom - top) / 2.0};
  double t0 = e.paramOf(xs, ys), t1 = e.paramOf(xe, ye);
  int w = std::max(state_.pen.width, 1);
  Box box = drawable(inflate(Box{left, top, right, bottom}, 1));
  // The line is this ellipse less one smaller by the pen's width on each side, so it lies inside
  // the bounds and not centred on them as in strokeWide.
  Coverage ring = Coverage::fromPath(box, [&](cairo_t* cr) { ellipsePath(cr, left, top, right, bottom); });
  Coverage inner =
      Coverage::fromPath(box, [&](cairo_t* cr) { ellipsePath(cr, left + w, top + w, right - w, bottom - w); });
  ring.subtract(inner);
  // The wedge between the two parameters then keeps only the wanted stretch of the ring.
  Coverage wedge = Coverage::fromPath(box, [&](cairo_t* cr) { wedgePath(cr, e, t0, t1, false, 4); });
  ring.intersect(wedge);
  Painter painter(*this);
  painter.paint(ring, painter.penSource());
  if (paper_)
    toPaper(inflate(Box{left, top, right, bottom}, 1),
            [&] { paperCurve(left, top, right, bottom, xs, ys, xe, ye, Curve::kArc); });
  return true;
}

namespace {

// Splits a pie, a chord or a full ellipse into one mask for the brush and one for the pen, which
// share no pixel, and hands both to paint in a single call.
bool pieOrChord(DrawingContext& dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye,
                bool chord, const std::function<void(const Coverage&, const Coverage&)>& paint) {
  // The shapes are rendered only where the image is.
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  // Equal points mean the full ellipse: t1 is then taken from t0, and the straight edges further
  // down are left out.
  bool full = xs == xe && ys == ye;
  const Pen& pen = dc.pen();
  int shrink = pen.isNull() ? 1 : 0;
  int r = right - shrink, b = bottom - shrink;
  EllipseFrame e{(left + r) / 2.0, (top + b) / 2.0, (r - left) / 2.0, (b - top) / 2.0};
  double t0 = e.paramOf(xs, ys), t1 = full ? t0 : e.paramOf(xe, ye);
  Box box = dc.drawable(inflate(Box{left, top, right, bottom}, 1));
  Coverage outer = Coverage::fromPath(box, [&](cairo_t* cr) { ellipsePath(cr, left, top, r, b); });
  Coverage region = Coverage::fromPath(box, [&](cairo_t* cr) { wedgePath(cr, e, t0, t1, chord, chord ? 1 : 4); });
  int w = pen.isNull() ? 0 : std::max(pen.width, 1);
  Coverage inner =
      w == 0 ? outer : Coverage::fromPath(box, [&](cairo_t* cr) { ellipsePath(cr, left + w, top + w, r - w, b - w); });
  // Without a pen inner equals outer, so the ring comes out empty.
  Coverage ring = outer;
  ring.subtract(inner);
  // The ring is cut by the pie-shaped wedge for a chord too; only the filled part follows the
  // chord's own shape in region.
  Coverage wedge = Coverage::fromPath(box, [&](cairo_t* cr) { wedgePath(cr, e, t0, t1, false, 4); });
  ring.intersect(wedge);
  inner.intersect(region);
  Coverage penPixels = ring;
  if (w > 0 && !full) {
    Point start = e.pointAt(t0), end = e.pointAt(t1);
    // floor rounds down on both sides of zero: a centre at -2.5 gives -3, where a plain conversion
    // would give -2.
    Point centre{int(std::floor(e.cx)), int(std::floor(e.cy))};
    std::vector<std::vector<Point>> lines;
    if (chord) {
      lines.push_back(linePixels(start, end));
    } else {
      // linePixels leaves out the last pixel, so starting at the centre keeps the centre in and
      // leaves the out point on the curve.
      lines.push_back(linePixels(centre, start));
      lines.push_back(linePixels(centre, end));
    }
    Coverage edges(box);
    for (auto& line : lines)
      for (const Point& p : line) edges.set(p.x, p.y);
    penPixels.unite(edges);
  }
  // This comes after the straight edges have joined the pen's pixels, so the brush keeps off them
  // as well as off the arc.
  inner.subtract(penPixels);
  paint(inner, w > 0 ? penPixels : Coverage());
  return true;
}

}  // namespace

bool DrawingContext::pie(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
  Painter painter(*this);
  pieOrChord(*this, left, top, right, bottom, xs, ys, xe, ye, false, [&](const Coverage& brush, const Coverage& pen) {
    painter.paint(brush, painter.brushSource(state_.brush));
    painter.paint(pen, painter.penSource());
  });
  // pieOrChord puts only its own copies of the edges in order, so the box for the paper sorts them
  // again.
  if (paper_)
    toPaper(inflate(Box{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)}, 1),
            [&] { paperCurve(left, top, right, bottom, xs, ys, xe, ye, Curve::kPie); });
  return true;
}

bool DrawingContext::chord(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
  Painter painter(*this);
  pieOrChord(*this, left, top, right, bottom, xs, ys, xe, ye, true, [&](const Coverage& brush, const Coverage& pen) {
    painter.paint(brush, painter.brushSource(state_.brush));
    painter.paint(pen, painter.penSource());
  });
  if (paper_)
    toPaper(inflate(Box{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)}, 1),
            [&] { paperCurve(left, top, right, bottom, xs, ys, xe, ye, Curve::kChord); });
  return true;
}

bool DrawingContext::fillBox(const Box& box, const Brush& brush) {
  if (box.isEmpty()) return true;
  Painter painter(*this);
  // The operation is named here, so the one chosen with setRasterOp has no effect on this fill.
  painter.paintBox(box, painter.brushSource(brush), kR2CopyPen);
  if (paper_) {
    sendClip();
    paperFill(
        [&box](cairo_t* cr) { cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top); },
        true, brush);
  }
  return true;
}

}  // namespace plat
