// Inside the platform layer only: the outlines of the drawing context's shapes, traced
// on a cairo context, and the dash patterns of its pens. The same tracing serves the
// pixels of an image and the shapes of a printed page.
#pragma once

#include "platform/DrawingContext.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace plat {

inline std::vector<std::uint32_t> dashesOf(const Pen& pen) {
  switch (pen.style & kPenStyleMask) {
    case kPenDash:
      return {18, 6};
    case kPenDot:
      return {3, 3};
    case kPenDashDot:
      return {9, 6, 3, 6};
    case kPenDashDotDot:
      return {9, 6, 3, 6, 3, 6};
    case kPenAlternate:
      return {1, 1};
    case kPenUserStyle:
      return pen.dashes;
    default:
      return {};
  }
}

inline void ellipsePath(cairo_t* cr, double left, double top, double right, double bottom) {
  double rx = (right - left) / 2, ry = (bottom - top) / 2;
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, left + rx, top + ry);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

inline void roundRectPath(cairo_t* cr, double l, double t, double r, double b, double ew, double eh) {
  double rx = std::min(ew / 2, (r - l) / 2), ry = std::min(eh / 2, (b - t) / 2);
  if (r <= l || b <= t) return;
  if (rx <= 0 || ry <= 0) {
    cairo_rectangle(cr, l, t, r - l, b - t);
    return;
  }
  auto corner = [&](double cx, double cy, double a0, double a1) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, a0, a1);
    cairo_restore(cr);
  };
  cairo_new_sub_path(cr);
  corner(r - rx, t + ry, -M_PI / 2, 0);
  corner(r - rx, b - ry, 0, M_PI / 2);
  corner(l + rx, b - ry, M_PI / 2, M_PI);
  corner(l + rx, t + ry, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// The ellipse of a box and the parameter angles of two radial points.
struct EllipseFrame {
  double cx, cy, rx, ry;
  double paramOf(int px, int py) const {
    return std::atan2(-(py - cy) / std::max(ry, 1e-9), (px - cx) / std::max(rx, 1e-9));
  }
  Point pointAt(double t) const {
    return Point{int(std::lround(cx + rx * std::cos(t) - 0.5)), int(std::lround(cy - ry * std::sin(t) - 0.5))};
  }
};

// The angular sector from t0 counter-clockwise to t1 (all when equal), out to radius
// times the ellipse: a pie from the centre, or with chord the part the chord cuts off.
inline void wedgePath(cairo_t* cr, const EllipseFrame& e, double t0, double t1, bool chord, double radius) {
  cairo_save(cr);
  cairo_translate(cr, e.cx, e.cy);
  cairo_scale(cr, std::max(e.rx, 0.5), std::max(e.ry, 0.5));
  cairo_new_sub_path(cr);
  if (std::fabs(t1 - t0) < 1e-12) {
    cairo_arc(cr, 0, 0, radius, 0, 2 * M_PI);
  } else {
    if (!chord) cairo_move_to(cr, 0, 0);
    cairo_arc_negative(cr, 0, 0, radius, -t0, -t1);
    cairo_close_path(cr);
  }
  cairo_restore(cr);
}

}  // namespace plat
