// The drawing context's primitives on the paper of a printer page: the same shapes as
// its pixels, traced in device units (the image's pixels, window coordinates moved by
// the origin), pens and brushes turned into strokes and paints.
#include "platform/DrawingContext.h"

#include "platform/DrawingContextPainter.h"
#include "platform/DrawingShapes.h"
#include "platform/VectorPage.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// A path traced in window coordinates, placed in device units.
VectorPage::Trace placed(Point origin, VectorPage::Trace path) {
  // The returned trace keeps its own copies of the origin and the path, so it can outlive the
  // caller's locals. Cairo's saved state does not include the current path, so restoring drops the
  // translation but keeps the points already placed.
  return [origin, path = std::move(path)](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, origin.x, origin.y);
    path(cr);
    cairo_restore(cr);
  };
}

struct Spot {
  double x, y;
};

// The middle of a pixel moved half a pixel along the unit direction from one point to
// another (none when they are the same point).
Spot nudged(Point at, Point from, Point to, double half) {
  // A negative half moves against the direction. The length test also avoids dividing by zero when
  // both points coincide.
  double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
  Spot spot{at.x + 0.5, at.y + 0.5};
  if (length > 0) {
    spot.x += half * dx / length;
    spot.y += half * dy / length;
  }
  return spot;
}

}  // namespace

// Runs after the primitive has drawn its pixels, because the fallback copies them from the image.
// The clip goes first since both branches draw through it.
void DrawingContext::toPaper(const Box& bounds, const std::function<void()>& shapes) {
  sendClip();
  if (state_.rop2 == kR2CopyPen)
    shapes();
  else if (state_.rop2 != kR2Nop)
    paperPixels(bounds);
}

// Each clip in force becomes its own list of boxes, moved to device units. A clip that is set but
// holds no boxes still adds an empty list, which differs from having no clip.
void DrawingContext::sendClip() {
  std::vector<std::vector<Box>> clip;
  const auto shifted = [this](const std::vector<Box>& boxes) {
    std::vector<Box> out;
    for (const Box& b : boxes)
      out.push_back(Box{b.left + origin_.x, b.top + origin_.y, b.right + origin_.x, b.bottom + origin_.y});
    return out;
  };
  if (systemClip_) clip.push_back(shifted(*systemClip_));
  if (state_.clip) clip.push_back(shifted(*state_.clip));
  paper_->setClip(clip);
}

Paint DrawingContext::paintOf(const Brush& brush) {
  Paint paint;
  paint.color = brush.color;
  // The paint's origin is not traced through placed(), so the window origin has to be added here.
  paint.origin = Point{state_.brushOrigin.x + origin_.x, state_.brushOrigin.y + origin_.y};
  if (brush.kind == Brush::kHatched) paint.hatch = brush.hatch;
  // A pattern brush without a usable image stays a plain colour, the same fallback brushSource
  // takes.
  const bool patterned =
      brush.kind == Brush::kPattern && brush.pattern && brush.pattern->width() > 0 && brush.pattern->height() > 0;
  if (!patterned) return paint;
  // One period of the pattern from its origin, in the colours the pixels take.
  paint.tileWidth = brush.pattern->width();
  paint.tileHeight = brush.pattern->height();
  Painter painter(*this);
  const Painter::Source source = painter.brushSource(brush);
  for (int j = 0; j < paint.tileHeight; ++j)
    for (int i = 0; i < paint.tileWidth; ++i) {
      ColorRef color = 0;
      // Sampling from the brush origin makes the source's modulo come out as (i, j), so the tile
      // starts at the pattern's own pixel (0, 0) and is stored row by row.
      const bool drawn = source(state_.brushOrigin.x + i, state_.brushOrigin.y + j, color);
      paint.tile.push_back(drawn ? opaqueArgb(color) : 0u);
    }
  return paint;
}

void DrawingContext::paperFill(const std::function<void(cairo_t*)>& path, bool winding, const Brush& brush) {
  if (brush.kind == Brush::kNull) return;
  const VectorPage::Trace shape = placed(origin_, path);
  // Hatch lines go over the background colour when the background is opaque.
  if (brush.kind == Brush::kHatched && state_.backgroundMode == kOpaque) {
    Paint background;
    background.color = state_.backgroundColor;
    paper_->fill(shape, winding, background);
  }
  paper_->fill(shape, winding, paintOf(brush));
}

void DrawingContext::paperOutline(const Point* points, int count, bool closed) {
  const Pen& pen = state_.pen;
  // Two points are the minimum: the end adjustments below read points[1] and points[count - 2].
  if (pen.isNull() || count < 2) return;
  Stroke stroke;
  stroke.color = pen.color;
  const std::vector<std::uint32_t> pattern = dashesOf(pen);
  const bool cosmetic = pen.width <= 1;
  if (cosmetic) {
    for (std::uint32_t d : pattern) stroke.dashes.push_back(d);
  } else {
    // As the pixels draw wide pens: round ends and joins unless the pen says otherwise.
    stroke.width = pen.width;
    stroke.cap = Stroke::kRoundCap;
    stroke.join = Stroke::kRoundJoin;
    if (pen.style & kPenGeometric) {
      const int capBits = pen.style & 0xF00, joinBits = pen.style & 0xF000;
      stroke.cap = capBits == kPenEndcapFlat ? Stroke::kButtCap
                   : capBits == 0x100        ? Stroke::kSquareCap
                                             : Stroke::kRoundCap;
      stroke.join = joinBits == kPenJoinBevel ? Stroke::kBevelJoin
                    : joinBits == 0x2000      ? Stroke::kMiterJoin
                                              : Stroke::kRoundJoin;
    }
    // User dashes are taken at their own length, the other styles grow with the pen: at width 6 a
    // dash of 3 becomes 6. The floor of 1 keeps thin dashes from vanishing.
    const double scale = (pen.style & kPenStyleMask) == kPenUserStyle ? 1.0 : pen.width / 3.0;
    for (std::uint32_t d : pattern) stroke.dashes.push_back(std::max(1.0, d * scale));
  }
  // Through the middles of the pixels; an open one-pixel line covers its first pixel and
  // stops before its last one, as its pixels do.
  std::vector<Spot> spots;
  for (int i = 0; i < count; ++i) spots.push_back(Spot{points[i].x + 0.5, points[i].y + 0.5});
  // For a line from (0, 0) to (10, 0) the first spot moves back from x = 0.5 to 0 and the last
  // from 10.5 to 10, so the stroke covers pixels 0 to 9 and leaves out pixel 10.
  if (cosmetic && !closed) {
    spots.front() = nudged(points[0], points[1], points[0], 0.5);
    spots.back() = nudged(points[count - 1], points[count - 2], points[count - 1], -0.5);
  }
  const VectorPage::Trace path = placed(origin_, [spots, closed](cairo_t* cr) {
    cairo_move_to(cr, spots[0].x, spots[0].y);
    for (std::size_t i = 1; i < spots.size(); ++i) cairo_line_to(cr, spots[i].x, spots[i].y);
    if (closed) cairo_close_path(cr);
  });
  // An opaque background shows between the dashes: an undashed stroke in the background colour
  // goes down first, and the dashes are drawn over it.
  if (!stroke.dashes.empty() && state_.backgroundMode == kOpaque) {
    Stroke gaps = stroke;
    gaps.dashes.clear();
    gaps.color = state_.backgroundColor;
    paper_->stroke(path, gaps);
  }
  paper_->stroke(path, stroke);
}

void DrawingContext::paperRectangle(int left, int top, int right, int bottom) {
  const Pen& pen = state_.pen;
  if (pen.isNull()) {
    paperFill([=](cairo_t* cr) { cairo_rectangle(cr, left, top, right - 1 - left, bottom - 1 - top); }, true,
              state_.brush);
    return;
  }
  // The fill starts one pixel inside the box. The outline must come after it, as a wide pen also
  // covers part of the interior.
  paperFill([=](cairo_t* cr) { cairo_rectangle(cr, left + 1, top + 1, right - left - 2, bottom - top - 2); }, true,
            state_.brush);
  // In a box one pixel wide or high the outline's corners fall together and it folds onto itself,
  // so a thin pen fills the whole box instead.
  if (right - left == 1 || bottom - top == 1) {
    if (pen.width <= 1) {
      paperFill([=](cairo_t* cr) { cairo_rectangle(cr, left, top, right - left, bottom - top); }, true,
                Brush::solid(pen.color));
      return;
    }
  }
  // Corners are pixels, hence right - 1 and bottom - 1; paperOutline moves them to the pixel
  // middles.
  const Point corners[4] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
  Pen saved = state_.pen;
  // paperOutline reads the pen from the state, so the cap and join bits are swapped there for the
  // call and put back afterwards. The reference pen sees the change too; saved is a copy.
  if (pen.width > 1) state_.pen.style = ((saved.style & ~0xFF00) | 0x2000) | kPenGeometric;  // mitred corners
  paperOutline(corners, 4, true);
  state_.pen = saved;
}

void DrawingContext::paperRoundRect(int left, int top, int right, int bottom, int ew, int eh) {
  const Pen& pen = state_.pen;
  if (pen.isNull()) {
    paperFill([=](cairo_t* cr) { roundRectPath(cr, left, top, right - 1, bottom - 1, ew, eh); }, true, state_.brush);
    return;
  }
  const int w = std::max(pen.width, 1);
  const auto inner = [=](cairo_t* cr) {
    roundRectPath(cr, left + w, top + w, right - w, bottom - w, ew - 2 * w, eh - 2 * w);
  };
  paperFill(inner, true, state_.brush);
  // The pen is a ring between two outlines. Filling by the alternate rule leaves the middle open,
  // where the winding rule could cover the brush's fill.
  paperFill(
      [=](cairo_t* cr) {
        roundRectPath(cr, left, top, right, bottom, ew, eh);
        inner(cr);
      },
      false, Brush::solid(pen.color));
}

void DrawingContext::paperCurve(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye, Curve curve) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const Pen& pen = state_.pen;
  // Equal start and end points mean the whole ellipse.
  const bool full = xs == xe && ys == ye;
  // Without a pen a filled shape loses its last column and row: a box from 0 to 10 gets radius 4.5
  // instead of 5.
  const int shrink = pen.isNull() && curve != Curve::kArc ? 1 : 0;
  const int r = right - shrink, b = bottom - shrink;
  const EllipseFrame e{(left + r) / 2.0, (top + b) / 2.0, (r - left) / 2.0, (b - top) / 2.0};
  const double t0 = e.paramOf(xs, ys), t1 = full ? t0 : e.paramOf(xe, ye);
  const bool chord = curve == Curve::kChord;
  if (curve != Curve::kArc) paperFill([=](cairo_t* cr) { wedgePath(cr, e, t0, t1, chord, 1); }, true, state_.brush);
  if (pen.isNull()) return;
  // The pen runs inside the box, its middle half its width in from the edge.
  const double half = std::max(pen.width, 1) / 2.0;
  // With radius 5 and a pen of width 2 the middle runs at radius 4, so the stroke spans 3 to 5.
  // Pens wider than the box stop at radius 0.
  const EllipseFrame middle{e.cx, e.cy, std::max(e.rx - half, 0.0), std::max(e.ry - half, 0.0)};
  Stroke stroke;
  stroke.width = std::max(pen.width, 1);
  stroke.color = pen.color;
  stroke.join = Stroke::kRoundJoin;
  const VectorPage::Trace path = placed(origin_, [=](cairo_t* cr) {
    if (curve != Curve::kArc) {
      wedgePath(cr, middle, t0, t1, chord, 1);
      return;
    }
    cairo_save(cr);
    cairo_translate(cr, middle.cx, middle.cy);
    // A zero scale would put the cairo context into an error state, so flat ellipses keep a small
    // radius. The scale is undone before stroking, otherwise it would stretch the pen's width as
    // well.
    cairo_scale(cr, std::max(middle.rx, 0.5), std::max(middle.ry, 0.5));
    cairo_new_sub_path(cr);
    if (full)
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    else
      cairo_arc_negative(cr, 0, 0, 1, -t0, -t1);
    cairo_restore(cr);
  });
  paper_->stroke(path, stroke);
}

void DrawingContext::paperGlyphs(const std::vector<std::uint32_t>& text, const std::vector<int>& advances, double bx,
                                 double by, double ux, double uy, bool underline) {
  const std::shared_ptr<const Font> font = state_.font ? state_.font : Font::stock(kSystemFont);
  if (!font || text.empty()) return;
  std::vector<PlacedGlyph> glyphs;
  double pen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Positions are rounded from the exact running advance, so errors do not add up: from bx = 10
    // with ux = 0.8 and advances of 7, glyphs land at 10, 16 and 21. Glyphs bypass placed(), so
    // the origin is added here.
    glyphs.push_back(
        PlacedGlyph{text[i], std::round(bx + pen * ux) + origin_.x, std::round(by + pen * uy) + origin_.y});
    pen += advances[i];
  }
  paper_->text(*font, glyphs, state_.textColor);
  if (!underline || pen <= 0) return;
  const int thickness = std::max(1, font->request().pixelHeight / 12);
  // A bar along the baseline direction, thickened at right angles to it; for level text (1, 0)
  // that is downwards, starting one unit below the baseline. Coordinates stay in window units
  // because paperFill adds the origin.
  paperFill(
      [=](cairo_t* cr) {
        cairo_move_to(cr, std::round(bx), std::round(by) + 1);
        cairo_rel_line_to(cr, pen * ux, pen * uy);
        cairo_rel_line_to(cr, -uy * thickness, ux * thickness);
        cairo_rel_line_to(cr, -pen * ux, -pen * uy);
        cairo_close_path(cr);
      },
      true, Brush::solid(state_.textColor));
}

void DrawingContext::paperPixels(const Box& box) {
  const Box inImage{std::max(box.left + origin_.x, 0), std::max(box.top + origin_.y, 0),
                    std::min(box.right + origin_.x, target_->width()),
                    std::min(box.bottom + origin_.y, target_->height())};
  if (inImage.isEmpty()) return;
  // The image and the paper share units, so the pixels go back to the position they were read
  // from.
  paper_->image(*target_, inImage, inImage.left, inImage.top);
}

}  // namespace plat
