// The composite drawing of the looks: reliefs, shadows, markers, labels and
// splines, made of the port's primitives.
#include "zamvistra/display/drawing/ZamAbstractPort.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/drawing/ZamSpline.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamMnemonic.h"
#include "zamvistra/display/resources/ZamPalette.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Closes drawing at the end when no port was drawing at the start, and
// resets the clips it set.
class Scope {
 public:
  // Only a ZamPort has a display to close. For other ports the object just resets clips.
  explicit Scope(ZamAbstractPort* port) {
    if (auto* p = dynamic_cast<ZamPort*>(port)) {
      display_ = p->getDisplay();
      // When a port is already drawing, closing is left to whoever started it. This lets the
      // composite methods call each other without ending the drawing halfway.
      opened_ = display_ && display_->getCurrentPort() == nullptr;
    }
  }
  ~Scope() {
    for (ZamPalette* p : clipped_) p->resetClip();
    if (opened_) display_->closeDrawing();
  }
  // A copy would close the drawing and reset the clips a second time.
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  // Without a region the palette stays as it is. A palette clipped twice is listed once and so
  // reset once.
  void clip(ZamPalette* palette, const ZamRegion* region) {
    if (palette == nullptr || region == nullptr) return;
    palette->setClip(region);
    if (std::find(clipped_.begin(), clipped_.end(), palette) == clipped_.end()) clipped_.push_back(palette);
  }

 private:
  ZamDisplay* display_ = nullptr;
  bool opened_ = false;
  std::vector<ZamPalette*> clipped_;
};

// Negative sizes become 0, because a width of -3 would turn into a huge unsigned number.
ZamRect rect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  return ZamRect{std::int32_t(x), std::int32_t(y), std::uint32_t(std::max<std::int64_t>(w, 0)),
                 std::uint32_t(std::max<std::int64_t>(h, 0))};
}

}  // namespace

ZamAbstractPort::~ZamAbstractPort() = default;

// Draws the bitmap unscaled from the top left corner and cuts off what does not fit: of a bitmap
// 64 wide, an area of 40 shows the first 40 columns.
void ZamAbstractPort::drawBitmapInRect(ZamPalette* palette, ZamBitmap* bitmap, const ZamRect& area,
                                       const ZamRegion* clip) {
  if (bitmap == nullptr || area.isEmpty()) return;
  Scope scope(this);
  ZamRegion region(area);
  if (clip) {
    // The caller's clip is copied and narrowed to the area, so the region passed in is not
    // changed.
    region = *clip;
    region.intersection(area);
  }
  scope.clip(palette, &region);
  ZamRect source{0, 0, std::min(bitmap->width(), area.width), std::min(bitmap->height(), area.height)};
  ZamPoint at{area.x, area.y};
  if (bitmap->getMask())
    drawTransparentBitmap(palette, bitmap, source, at);
  else
    drawBitmap(palette, bitmap, source, at);
}

void ZamAbstractPort::clearRegion(const ZamRegion& region, int flag) {
  for (int i = 0; i < region.count(); ++i) clearArea(region.member(i), flag);
}

void ZamAbstractPort::drawArrow(ZamPalette* palette, const ZamPoint& from, const ZamPoint& to, float position) {
  ZamPoint corners[4];
  ZamComputeArrow(from, to, position, corners);
  // ZamComputeArrow leaves the first three corners to use; the fourth repeats the first to close
  // the outline.
  corners[3] = corners[0];
  fillPolygon(palette, 4, corners);
}

// The bits of kinds can be combined, and the shapes are drawn one over the other. The filled box
// comes first and the box outline last, so neither hides the rest.
void ZamAbstractPort::drawMarker(ZamPalette* palette, const ZamPoint& p, int kinds, int s) {
  Scope scope(this);
  // One more than twice s, so that p is the middle pixel: p.x 10 and s 3 cover 7 to 13.
  ZamRect box = rect(p.x - s, p.y - s, 2 * s + 1, 2 * s + 1);
  ZamPoint diamond[5] = {{p.x, p.y - s}, {p.x + s, p.y}, {p.x, p.y + s}, {p.x - s, p.y}, {p.x, p.y - s}};
  if (kinds & 32) fillRectangle(palette, box);
  if (kinds & 128) {
    fillPolygon(palette, 5, diamond);
    drawPolyLine(palette, 5, diamond);
  }
  if (kinds & 2) drawPolyLine(palette, 5, diamond);
  if (kinds & 4) drawArc(palette, box, 0, 360);
  if (kinds & 64) fillArc(palette, box, 0, 360);
  if (kinds & 8) {
    drawLine(palette, ZamPoint{p.x - s, p.y}, ZamPoint{p.x + s, p.y});
    drawLine(palette, ZamPoint{p.x, p.y - s}, ZamPoint{p.x, p.y + s});
  }
  if (kinds & 16) {
    drawLine(palette, ZamPoint{p.x - s, p.y - s}, ZamPoint{p.x + s, p.y + s});
    drawLine(palette, ZamPoint{p.x - s, p.y + s}, ZamPoint{p.x + s, p.y - s});
  }
  if (kinds & 1) drawRectangle(palette, box);
}

// Bits 1, 2, 4 and 8 put the shadow at the left, right, top and bottom. The body shrinks by the
// thickness to leave it room inside r. For 100 by 60, thickness 5 and position 10, the body is 95
// by 55 at the origin, with a strip at x 95 from y 5 to 60 and one at y 55 from x 5 to 95.
void ZamAbstractPort::drawShadowRectangle(ZamPalette* frame, ZamPalette* fill, const ZamRect& r,
                                          std::uint16_t thickness, int position, const ZamRegion* clip) {
  Scope scope(this);
  scope.clip(frame, clip);
  scope.clip(fill, clip);
  std::int64_t t = thickness;
  // The shadow takes at most a third of either side: for a width of 12, a thickness of 5 is cut to
  // 4.
  if (3 * t > std::int64_t(r.width)) t = r.width / 3;
  if (3 * t > std::int64_t(r.height)) t = r.height / 3;
  std::int64_t bx = r.x, by = r.y, bw = r.width, bh = r.height;
  if (position & (1 | 2)) {
    bw = std::max<std::int64_t>(bw - t, 0);
    if (position & 1) bx += t;
  }
  if (position & (4 | 8)) {
    bh = std::max<std::int64_t>(bh - t, 0);
    if (position & 4) by += t;
  }
  ZamRect body = rect(bx, by, bw, bh);
  if (fill) fillRectangle(fill, body);
  if (frame) drawRectangle(frame, body);
  if (frame == nullptr || t == 0) return;
  bool down = (position & 8) != 0;
  std::int64_t stripTop = down ? by + t : by - t;
  if (position & (1 | 2)) {
    std::int64_t vx = (position & 2) ? bx + bw : bx - t;
    fillRectangle(frame, rect(vx, stripTop, t, bh));
  }
  if (position & (4 | 8)) {
    std::int64_t hx = (position & 2) ? bx + t : bx;
    std::int64_t hy = down ? by + bh : by - t;
    // Shorter than the body by the thickness, since the upright strip already covers the shared
    // corner.
    fillRectangle(frame, rect(hx, hy, bw - t, t));
  }
}

// Light goes on the top and left edges, dark on the bottom and right. Callers swap the two
// palettes to get a sunken look. Null palettes leave their part out.
void ZamAbstractPort::drawReliefRectangle(ZamPalette* outline, ZamPalette* fill, ZamPalette* light, ZamPalette* dark,
                                          const ZamRect& r, std::uint16_t thickness, const ZamRegion* clip) {
  Scope scope(this);
  for (ZamPalette* p : {outline, fill, light, dark}) scope.clip(p, clip);
  std::int32_t x = r.x, y = r.y, w = std::int32_t(r.width), h = std::int32_t(r.height), t = thickness;
  // Opposite edges would meet or overlap, as with width 4 and thickness 2, so only the plain fill
  // is drawn.
  if (t == 0 || 2 * t >= w || 2 * t >= h) {
    if (fill) fillRectangle(fill, r);
    return;
  }
  bool printing = false;
  if (auto* port = dynamic_cast<ZamPort*>(this)) printing = port->getDisplay()->isDumping();
  // A dump gets each half of the frame as one polygon, whose corners lie at x + w and y + h. The
  // screen gets nested single lines that end one pixel earlier.
  if (printing) {
    ZamPoint top[6] = {{x, y}, {x + w, y}, {x + w - t, y + t}, {x + t, y + t}, {x + t, y + h - t}, {x, y + h}};
    ZamPoint bottom[6] = {{x + w - t, y + t}, {x + w, y},         {x + w, y + h},
                          {x, y + h},         {x + t, y + h - t}, {x + w - t, y + h - t}};
    if (light) fillPolygon(light, 6, top);
    if (dark) fillPolygon(dark, 6, bottom);
  } else {
    for (std::int32_t i = 0; i < t && dark; ++i) {
      drawLine(dark, ZamPoint{x + w - 1 - i, y + i}, ZamPoint{x + w - 1 - i, y + h - 1 - i});
      drawLine(dark, ZamPoint{x + i, y + h - 1 - i}, ZamPoint{x + w - 1 - i, y + h - 1 - i});
    }
    // Drawn after the dark lines, so light wins in the two corners where both meet.
    for (std::int32_t i = 0; i < t && light; ++i) {
      drawLine(light, ZamPoint{x + i, y + i}, ZamPoint{x + w - 1 - i, y + i});
      drawLine(light, ZamPoint{x + i, y + i}, ZamPoint{x + i, y + h - 1 - i});
    }
  }
  bool mono = depth() == 1;
  if (fill) {
    // The frame takes the thickness from both sides: width 100 with thickness 2 leaves 96.
    fillRectangle(fill, rect(x + t, y + t, w - 2 * t, h - 2 * t));
    if (mono) drawLine(fill, ZamPoint{x + w - t, y + h - t}, ZamPoint{x + w, y + h});
  }
  // With one bit per pixel, light and dark may not be enough to show the relief. Outlines around
  // both edges of the frame and a diagonal in two corners draw it instead.
  if (mono && outline) {
    drawRectangle(outline, r);
    drawRectangle(outline, rect(x + t, y + t, w - 2 * t, h - 2 * t));
    std::int16_t a[8] = {std::int16_t(t), std::int16_t(t), 0, 0, 0, 0, 0, 0};
    drawPolyLineDeltas(outline, ZamPoint{x, y}, 1, a);
    drawPolyLineDeltas(outline, ZamPoint{x + w - 1 - t, y + h - 1 - t}, 1, a);
  }
}

// Draws a band along each edge, on the right of the direction of travel, with neighbouring bands
// meeting in mitred corners. Fewer than three points draw nothing.
void ZamAbstractPort::drawReliefPolygonFrame(ZamPalette* first, ZamPalette* second, int count, const ZamPoint* points,
                                             std::uint16_t thickness, bool closed, const ZamRegion* clip) {
  if (count < 3 || points == nullptr) return;
  Scope scope(this);
  scope.clip(first, clip);
  scope.clip(second, clip);
  std::vector<ZamPoint> pts(points, points + count);
  // The index below wraps around by itself, so a repeated end point would only add an edge of no
  // length.
  if (closed && pts.front() == pts.back()) pts.pop_back();
  struct Edge {
    ZamPoint a, b, sa, sb;
  };
  std::vector<Edge> edges;
  std::size_t n = pts.size();
  std::size_t edgeCount = closed ? n : n - 1;
  for (std::size_t i = 0; i < edgeCount; ++i) {
    ZamPoint a = pts[i], b = pts[(i + 1) % n];
    double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    // A repeated point has no direction, and the division below would be by zero.
    if (length == 0) continue;
    // Shifted to the right of the direction of travel (inside a clockwise outline).
    std::int32_t ox = std::int32_t(std::lround(-dy / length * thickness)),
                 oy = std::int32_t(std::lround(dx / length * thickness));
    edges.push_back(Edge{a, b, ZamPoint{a.x + ox, a.y + oy}, ZamPoint{b.x + ox, b.y + oy}});
  }
  std::size_t m = edges.size();
  if (m == 0) return;
  // Inner corners: where consecutive shifted edges meet.
  std::vector<ZamPoint> corners(m + 1);
  for (std::size_t i = 0; i <= m; ++i) {
    bool hasPrevious = closed || i > 0;
    bool hasNext = closed || i < m;
    const Edge& next = edges[i % m];
    // Adding m first keeps the unsigned index from going below zero when i is 0.
    const Edge& previous = edges[(i + m - 1) % m];
    if (!hasPrevious) {
      // The ends of an open line have no neighbour to meet and are cut off square.
      corners[i] = next.sa;
    } else if (!hasNext) {
      corners[i] = previous.sb;
    } else if (!ZamLineIntersection(previous.sa, previous.sb, next.sa, next.sb, &corners[i])) {
      corners[i] = next.sa;  // parallel: the perpendicular at the shared point
    }
  }
  for (std::size_t i = 0; i < m; ++i) {
    const Edge& e = edges[i];
    // Along the outer edge, back along the inner corners, and closed at the start.
    ZamPoint band[5] = {e.a, e.b, corners[i + 1 == m && closed ? 0 : i + 1], corners[i], e.a};
    if (closed && i + 1 == m) band[2] = corners[0];
    int dx = e.b.x - e.a.x, dy = e.b.y - e.a.y;
    // In a clockwise outline, edges going right or up are the top and left sides and take the
    // first palette. Those going down or left take the second.
    bool firstSide = (dx <= 0 && dy < dx) || (dx > 0 && (dy <= 0 || dy <= dx));
    ZamPalette* palette = firstSide ? first : second;
    if (palette) fillPolygon(palette, 5, band);
  }
}

void ZamAbstractPort::drawReliefPolygon(ZamPalette* fill, ZamPalette* first, ZamPalette* second, int count,
                                        const ZamPoint* points, std::uint16_t thickness, const ZamRegion* clip) {
  Scope scope(this);
  scope.clip(fill, clip);
  // Filled first, so the frame's bands lie over the edge of the fill. The frame call clips its own
  // two palettes.
  if (fill) fillPolygon(fill, count, points);
  drawReliefPolygonFrame(first, second, count, points, thickness, true, clip);
}

void ZamAbstractPort::drawFramedRectangle(ZamPalette* frame, ZamPalette* fill, const ZamRect& r,
                                          const ZamRegion* clip) {
  Scope scope(this);
  scope.clip(frame, clip);
  scope.clip(fill, clip);
  if (fill) fillRectangle(fill, r);
  // After the fill, which would otherwise cover the outline.
  if (frame) drawRectangle(frame, r);
}

// Two bent bands meet at the left and right points around an inner diamond. The thickness is
// measured along the axes: in a box of 20 with thickness 2, the upper band runs from (0,10) over
// (10,0) to (20,10) and back through (18,10), (10,2) and (2,10).
void ZamAbstractPort::drawReliefDiamond(ZamPalette* upper, ZamPalette* lower, ZamPalette* fill, const ZamRect& r,
                                        std::uint16_t thickness, const ZamRegion* clip) {
  Scope scope(this);
  std::int32_t x = r.x, y = r.y, w = std::int32_t(r.width), h = std::int32_t(r.height), t = thickness;
  std::int32_t a = w / 2, b = h / 2;
  ZamPoint top[6] = {{x, y + b}, {x + a, y}, {x + w, y + b}, {x + w - t, y + b}, {x + a, y + t}, {x + t, y + b}};
  ZamPoint bottom[6] = {{x, y + b},         {x + t, y + b}, {x + a, y + h - t},
                        {x + w - t, y + b}, {x + w, y + b}, {x + a, y + h}};
  ZamPoint inside[5] = {{x + t, y + b}, {x + a, y + t}, {x + w - t, y + b}, {x + a, y + h - t}, {x + t, y + b}};
  if (upper) {
    scope.clip(upper, clip);
    fillPolygon(upper, 6, top);
  }
  if (lower) {
    scope.clip(lower, clip);
    fillPolygon(lower, 6, bottom);
  }
  if (fill) {
    scope.clip(fill, clip);
    fillPolygon(fill, 5, inside);
  }
}

void ZamAbstractPort::drawReliefEllipse(ZamPalette* light, ZamPalette* dark, ZamPalette* fill, const ZamRect& r,
                                        std::uint16_t thickness, const ZamRegion* clip) {
  if (r.isEmpty()) return;
  Scope scope(this);
  for (ZamPalette* p : {light, dark, fill}) scope.clip(p, clip);
  double cx = r.x + r.width / 2.0, cy = r.y + r.height / 2.0;
  double rx = r.width / 2.0, ry = r.height / 2.0;
  // Stopped at 0, so a ring thicker than the radius becomes full sectors and does not turn inside
  // out.
  double ix = std::max(0.0, rx - thickness), iy = std::max(0.0, ry - thickness);
  // Positive inner radii also mean that the unsigned width and height below cannot wrap under
  // zero.
  if (fill && ix > 0 && iy > 0)
    fillArc(fill, ZamRect{r.x + thickness, r.y + thickness, r.width - 2u * thickness, r.height - 2u * thickness}, 0,
            360);
  if (thickness == 0) return;
  // Four quarter pieces centred on the top, left, bottom and right: light
  // on the upper left, dark on the lower right.
  for (int quarter = 0; quarter < 4; ++quarter) {
    // Angles run counterclockwise from the right: the pieces start at 45, 135, 225 and 315
    // degrees, so the first two are the top and the left.
    double start = 45 + 90 * quarter;
    ZamPalette* palette = quarter < 2 ? light : dark;
    if (palette == nullptr) continue;
    std::vector<ZamPoint> band;
    // Nineteen points in steps of 5 degrees go out along the outer ellipse, and the loop after
    // this comes back along the inner one, which makes a single polygon of 38. The sine is
    // subtracted because y grows downwards.
    for (int k = 0; k <= 18; ++k) {
      double a = (start + 5 * k) * 3.14159265358979323846 / 180;
      band.push_back(ZamPoint{std::int32_t(cx + rx * std::cos(a)), std::int32_t(cy - ry * std::sin(a))});
    }
    for (int k = 18; k >= 0; --k) {
      double a = (start + 5 * k) * 3.14159265358979323846 / 180;
      band.push_back(ZamPoint{std::int32_t(cx + ix * std::cos(a)), std::int32_t(cy - iy * std::sin(a))});
    }
    ZamRect box{r.x, r.y, r.width, r.height};
    if (clip && !clip->intersects(box)) continue;
    fillPolygon(palette, int(band.size()), band.data());
  }
}

// Draws one line, centred vertically. Alignment 1 is left, 2 is right and other values centre. A
// length of 0 or less means the text runs to its terminating zero.
void ZamAbstractPort::labelText(ZamPalette* palette, const char* text, int length, const ZamRect& r,
                                const ZamRegion* clip, int alignment, bool image) {
  if (palette == nullptr || text == nullptr || r.width == 0 || r.height == 0) return;
  ZamFont* font = palette->font();
  if (font == nullptr) return;
  if (length <= 0) length = int(std::strlen(text));
  Scope scope(this);
  int width = font->stringWidth(text, length);
  int height = font->ascent() + font->descent();
  // With height 20, ascent 10 and descent 4 the baseline is at 17 - 4 = 13, so the text covers 3
  // to 17 with equal room above and below.
  std::int32_t baseline = r.y + (std::int32_t(r.height) + height) / 2 - font->descent();
  std::int32_t anchor = alignment == 1   ? r.x
                        : alignment == 2 ? std::int32_t(r.right())
                                         : r.x + std::int32_t(r.width / 2);
  ZamRegion region(r);
  // Only text larger than the rectangle is cut to it. Text that fits needs just the caller's clip.
  if (std::uint32_t(width) > r.width || std::uint32_t(height) > r.height) {
    if (clip) {
      region = *clip;
      region.intersection(r);
    }
    scope.clip(palette, &region);
  } else {
    scope.clip(palette, clip);
  }
  int align = alignment == 1 ? 1 : alignment == 2 ? 2 : 16;
  if (image)
    drawIString(palette, ZamPoint{anchor, baseline}, text, length, align);
  else
    drawString(palette, ZamPoint{anchor, baseline}, text, length, align);
}

void ZamAbstractPort::drawLabelString(ZamPalette* palette, const char* text, int length, const ZamRect& r,
                                      const ZamRegion* clip, int alignment) {
  labelText(palette, text, length, r, clip, alignment, false);
}

void ZamAbstractPort::drawLabelImageString(ZamPalette* palette, const char* text, int length, const ZamRect& r,
                                           const ZamRegion* clip, int alignment) {
  labelText(palette, text, length, r, clip, alignment, true);
}

// Splits the text at line ends and draws each line through drawLabelString, underlining the
// character marked by '^'. The line that holds it is drawn in three pieces, to learn where that
// character starts.
void ZamAbstractPort::drawLabel(ZamPalette* palette, const char* text, const ZamRect& r, const ZamRegion* clip,
                                int alignment) {
  if (palette == nullptr || text == nullptr || palette->font() == nullptr) return;
  Scope scope(this);
  ZamFont* font = palette->font();
  int mnemonic = -1;
  std::string plain = std::strchr(text, '^') ? ZamStripMnemonic(text, &mnemonic) : std::string(text);
  // One band per line, the lines centred together.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = plain.find('\n', start);
    // Even an empty text yields one line, and a line end at the close yields an empty last one,
    // which still takes up its height.
    lines.push_back(plain.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::int32_t lineHeight = font->ascent() + font->descent();
  std::int32_t top = r.y + (std::int32_t(r.height) - lineHeight * std::int32_t(lines.size())) / 2;
  // A single line gets the full rectangle and leaves the centring to labelText. Several lines are
  // stacked: two of 14 in a height of 60 start at 16.
  if (lines.size() == 1) top = r.y;
  std::uint32_t bandHeight = lines.size() == 1 ? r.height : std::uint32_t(lineHeight);
  int offset = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    ZamRect band{r.x, top + std::int32_t(i) * lineHeight, r.width, bandHeight};
    // The position counts through the whole text, line ends included. In "Open\nFile" with 5
    // marked, the first line fails the test below with 5 against a length of 4; the second gets 5
    // - 5 = 0, the 'F'.
    int local = mnemonic - offset;
    offset += int(line.size()) + 1;
    if (local < 0 || local >= int(line.size())) {
      if (!line.empty()) drawLabelString(palette, line.c_str(), int(line.size()), band, clip, alignment);
      continue;
    }
    int width = font->stringWidth(line.c_str(), int(line.size()));
    std::int32_t free = std::int32_t(r.width) - width;
    std::int32_t x = r.x + (alignment == 16 ? free / 2 : alignment == 2 ? free : 0);
    // Draws part of the line left-aligned at x and moves x on by its width, so the order of the
    // three calls places the text. The rectangle narrows to the space left, and at 0 nothing is
    // drawn.
    auto piece = [&](int from, int count) {
      if (count <= 0) return;
      ZamRect part{x, band.y, std::uint32_t(std::max<std::int64_t>(0, r.right() - x)), band.height};
      drawLabelString(palette, line.c_str() + from, count, part, clip, 1);
      x += font->stringWidth(line.c_str() + from, count);
    };
    piece(0, local);
    std::int32_t underlineX = x;
    int charWidth = font->stringWidth(line.c_str() + local, 1);
    piece(local, 1);
    piece(local + 1, int(line.size()) - local - 1);
    // The same sum as in labelText, so the underline falls one pixel below the baseline the text
    // was drawn on.
    std::int32_t baseline = band.y + (std::int32_t(band.height) + lineHeight) / 2 - font->descent();
    // The Scope inside drawLabelString has reset this palette's clip, so it is set again for the
    // underline.
    scope.clip(palette, clip);
    // The line stops short of the character's full width: 8 pixels from x 20 give 20 to 26. A
    // width of 1 leaves nothing to draw.
    if (charWidth > 1)
      drawLine(palette, ZamPoint{underlineX, baseline + 1}, ZamPoint{underlineX + charWidth - 2, baseline + 1});
  }
}

void ZamAbstractPort::drawPolyLines(ZamPalette* palette, int count, const ZamPolyLine* lines) {
  for (int i = 0; i < count; ++i) drawPolyLine(palette, lines[i].count, lines[i].points);
}

void ZamAbstractPort::drawSpline(ZamPalette* palette, int count, const ZamPoint* points) {
  if (count < 3) {
    drawPolyLine(palette, count, points);
    return;
  }
  int n = 0;
  const ZamPoint* flat = ZamSplineToPolyline(count, points, &n);
  // The flattened points are not owned here; the copy keeps them valid whatever the drawing call
  // does.
  std::vector<ZamPoint> copy(flat, flat + n);
  drawPolyLine(palette, n, copy.data());
}

void ZamAbstractPort::drawClosedSpline(ZamPalette* palette, int count, const ZamPoint* points) {
  if (count < 3) {
    std::vector<ZamPoint> closed(points, points + count);
    // Too few points for a curve: the first is repeated to close the line, and an empty list stays
    // empty.
    if (count > 0) closed.push_back(points[0]);
    drawPolyLine(palette, int(closed.size()), closed.data());
    return;
  }
  int n = 0;
  const ZamPoint* flat = ZamClosedSplineToPolyline(count, points, &n);
  std::vector<ZamPoint> copy(flat, flat + n);
  drawPolyLine(palette, n, copy.data());
}

void ZamAbstractPort::fillClosedSpline(ZamPalette* palette, int count, const ZamPoint* points, const ZamRegion* clip) {
  Scope scope(this);
  // Set before the branch, so the plain polygon for fewer than three points is clipped as well.
  scope.clip(palette, clip);
  if (count < 3) {
    fillPolygon(palette, count, points);
    return;
  }
  int n = 0;
  const ZamPoint* flat = ZamClosedSplineToPolyline(count, points, &n);
  std::vector<ZamPoint> copy(flat, flat + n);
  fillPolygon(palette, n, copy.data());
}
