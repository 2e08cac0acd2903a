/*
 * Draws the mark of a toggle: a square with a check or a gray filling, or a round radio mark.
 * drawMark picks the shape; a radio mark 13 pixels wide goes to drawSmallRadio, which paints it
 * from pixel tables, while other sizes use the port's arcs. insidePalette settles the background
 * for both shapes. The inside goes first, then rings or relief, then the sign of the state, since
 * later steps paint over earlier ones.
 */
#include "zamvistra/gadgets/looks/ZamWin95ToggleLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/ZamToggle.h"
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"

#include <vector>

ZamLFHandler* ZamWin95ToggleLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95ToggleLFHandler(display, look);
}

// The toggle is ignored: the mode goes to the look's own highlight and shadow palettes, so it also
// reaches anything else drawn with them until it is set back.
void ZamWin95ToggleLFHandler::setMode(ZamToggle*, std::int32_t mode) {
  if (ZamWindowsLook* look = windowsLook())
    for (ZamPalette* p : {look->buttonHighlight(), look->buttonShadow()}) p->setMode(mode);
}

void ZamWin95ToggleLFHandler::setAttribute(ZamToggle*, std::int32_t word) {
  if (ZamWindowsLook* look = windowsLook())
    for (ZamPalette* p : {look->buttonHighlight(), look->buttonShadow()}) p->setAttribute(word);
}

namespace {

// The round mark at the look's size 13, as short segments of the square's
// own pixels: the upper-left half of the outer ring, then of the inner
// ring. The lower-right halves are these turned about the centre.
constexpr std::int32_t kSide = 13;
struct Segment {
  ZamPoint from, to;
};
// These runs give 18 pixels and the turned copy the other 18, with none shared.
constexpr Segment kOuterRing[6] = {{{0, 4}, {0, 8}}, {{1, 2}, {1, 3}},  {{2, 1}, {3, 1}},
                                   {{4, 0}, {8, 0}}, {{1, 9}, {1, 10}}, {{9, 1}, {10, 1}}};
// The ends (2, 10) and (10, 2) turn into each other, so both halves cover them and the half drawn
// last keeps them.
constexpr Segment kInnerRing[6] = {{{1, 4}, {1, 8}}, {{2, 2}, {2, 3}},  {{3, 2}, {3, 2}},
                                   {{4, 1}, {8, 1}}, {{2, 9}, {2, 10}}, {{9, 2}, {10, 2}}};
// Rows of the inside and of the dot: first and last column of each.
struct Span {
  std::int32_t row, first, last;
};
constexpr Span kInside[9] = {{2, 4, 8},  {3, 3, 9},  {4, 2, 10}, {5, 2, 10}, {6, 2, 10},
                             {7, 2, 10}, {8, 2, 10}, {9, 3, 9},  {10, 4, 8}};
constexpr Span kDot[5] = {{4, 5, 7}, {5, 4, 8}, {6, 4, 8}, {7, 4, 8}, {8, 5, 7}};

ZamPoint placed(const ZamPoint& at, const ZamPoint& p, bool turned) {
  // Half a turn about pixel (6, 6): with at = (0, 0), the point (0, 4) becomes (12, 8).
  return turned ? ZamPoint{at.x + kSide - 1 - p.x, at.y + kSide - 1 - p.y} : ZamPoint{at.x + p.x, at.y + p.y};
}

// Each segment goes as its pixels, both ends included, however the port
// ends its lines.
void drawHalfRing(ZamAbstractPort* port, ZamPalette* palette, const ZamPoint& at, const Segment (&ring)[6],
                  bool turned) {
  std::vector<ZamPoint> pixels;
  for (const Segment& s : ring) {
    ZamPoint from = placed(at, s.from, turned), to = placed(at, s.to, turned);
    // Each step is -1, 0 or 1 per axis, so a segment must be level, upright, exactly diagonal or a
    // single pixel; on another slope p would miss the end and the loop would not stop.
    std::int32_t dx = (to.x > from.x) - (to.x < from.x), dy = (to.y > from.y) - (to.y < from.y);
    for (ZamPoint p = from;; p = ZamPoint{p.x + dx, p.y + dy}) {
      pixels.push_back(p);
      if (p.x == to.x && p.y == to.y) break;
    }
  }
  port->drawPoints(palette, int(pixels.size()), pixels.data());
}

template <std::size_t N>
void fillSpans(ZamAbstractPort* port, ZamPalette* palette, const ZamPoint& at, const Span (&spans)[N]) {
  // Both columns belong to the span, hence the + 1: {2, 4, 8} is 5 pixels wide.
  for (const Span& s : spans)
    port->fillRectangle(palette, ZamRect{at.x + s.first, at.y + s.row, std::uint32_t(s.last - s.first + 1), 1});
}

}  // namespace

void ZamWin95ToggleLFHandler::drawSmallRadio(ZamToggle* toggle, ZamAbstractPort* port, const ZamPoint& at) {
  ZamWindowsLook* look = windowsLook();
  if (ZamPalette* fill = insidePalette(toggle)) fillSpans(port, fill, at, kInside);
  drawHalfRing(port, look ? look->buttonShadow() : toggle->getReliefPalette2(), at, kOuterRing, false);
  drawHalfRing(port, look ? look->buttonHighlight() : toggle->getReliefPalette1(), at, kOuterRing, true);
  drawHalfRing(port, look ? look->frame() : toggle->getPalette(), at, kInnerRing, false);
  drawHalfRing(port, look ? look->inverseButton() : toggle->getReliefPalette1(), at, kInnerRing, true);
  if (toggle->getState()) fillSpans(port, textPalette(toggle), at, kDot);
}

ZamPalette* ZamWin95ToggleLFHandler::insidePalette(ZamToggle* toggle) const {
  // With no palette the callers skip the fill, so what lies behind an insensitive mark stays
  // visible inside it.
  if (!toggle->isSensitive()) return nullptr;
  ZamWindowsLook* look = windowsLook();
  if (look == nullptr) return toggle->getInversePalette();
  if (toggle->isHighlighted()) return look->inverseButton();
  return ZamWindowsGadgetLFHandler::keepsDefaultColors(toggle) ? look->inverseText() : toggle->getInversePalette();
}

void ZamWin95ToggleLFHandler::drawMark(ZamToggle* toggle, ZamAbstractPort* port, const ZamRect& square) {
  ZamWindowsLook* look = windowsLook();
  ZamPalette* palette = textPalette(toggle);
  ZamPalette* light = look ? look->buttonHighlight() : toggle->getReliefPalette1();
  ZamPalette* dark = look ? look->buttonShadow() : toggle->getReliefPalette2();
  ZamPalette* fill = insidePalette(toggle);
  ZamRect m = square;
  // An even side is made odd so that the marks sit in the middle.
  if (m.width % 2 == 0 && m.width > 0) m.width = m.height = m.width - 1;
  std::int32_t x = m.x, y = m.y, w = std::int32_t(m.width), h = std::int32_t(m.height);
  // A 14 pixel square has been cut to 13 by now, so it gets the pixel rings too.
  if (toggle->isRadio() && w == kSide) {
    drawSmallRadio(toggle, port, ZamPoint{x, y});
    return;
  }
  if (toggle->isRadio()) {
    if (fill) port->fillArc(fill, m, 0.0f, 360.0f);
    // The two arcs meet at 45 and 225 degrees and together close the circle.
    port->drawArc(dark, m, 45.0f, 180.0f);
    port->drawArc(light, m, 225.0f, 180.0f);
    // The odd side lets the dot sit exactly in the middle: at 11 it covers pixels 3 to 7 about
    // pixel 5.
    if (toggle->getState() && w > 8) port->fillArc(palette, ZamRect{x + w / 2 - 2, y + h / 2 - 2, 5, 5}, 0.0f, 360.0f);
    return;
  }
  if (fill) port->fillRectangle(fill, m);
  port->drawReliefRectangle(nullptr, nullptr, dark, light, m, 2, nullptr);
  // The indeterminate state hides the on state. Its inset of 3 clears the relief of 2, and the
  // size test keeps the unsigned sizes from wrapping; a side of 13 leaves 7 by 7.
  if (toggle->isIndeterminate()) {
    if (w > 6) fillGray(port, palette, ZamRect{x + 3, y + 3, std::uint32_t(w - 6), std::uint32_t(h - 6)});
  } else if (toggle->getState()) {
    // At side 13 the corners are (5, 9), (9, 5), (9, 3), (5, 7), (3, 5) and (3, 7) from the
    // square's corner.
    const ZamPoint check[6] = {{x + w / 2 - 1, y + h - 4},
                               {x + w - 4, y + h / 2 - 1},
                               {x + w - 4, y + 3},
                               {x + w / 2 - 1, y + h / 2 + 1},
                               {x + 3, y + 5},
                               {x + 3, y + h / 2 + 1}};
    port->fillPolygon(palette, 6, check);
    port->drawPolyLine(palette, 6, check);
  }
}
