// The drawing of a scroll bar in the windows look: trough, pressed part of
// the trough while paging, thumb (blinking while the bar has the focus) and
// the two arrows.
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWindowsScrollBarLFHandler.h"
#include "zamvistra/graphics/ZamGraphic.h"

#include <algorithm>

namespace {

// The blinking fill in drawThumb starts 2 pixels inside the thumb, just past this relief, so a
// change here has to be carried over to that offset.
constexpr std::uint16_t kReliefThickness = 2;
// A bar shorter than this is one raised box.
constexpr std::uint32_t kShortestDrawn = 9;

// The cast gives null when the display answers another kind of handler for plain gadgets, and
// relief then draws nothing.
ZamWindowsGadgetLFHandler* gadgetHandler(ZamDisplay* display) {
  return dynamic_cast<ZamWindowsGadgetLFHandler*>(display->getLookFeelHandler(ZamGadget::classInfo()));
}

void relief(ZamScrollBar* bar, ZamAbstractPort* port, const ZamRect& rect, bool sunken, const ZamRegion* clip) {
  if (rect.width == 0 || rect.height == 0) return;
  if (ZamWindowsGadgetLFHandler* gadgets = gadgetHandler(bar->getDisplay()))
    gadgets->drawRelief(bar, port, rect, kReliefThickness, sunken, clip);
}

bool empty(const ZamRect& rect) { return rect.width == 0 || rect.height == 0; }

}  // namespace

// Paints back to front: trough, pressed part and thumb through drawParts, then the arrows. The
// direction is a one-bit code, 1 and 2 for the arrows of a horizontal bar, 4 and 8 for those of a
// vertical one. An arrow is sunken while the bar's state names it.
void ZamWindowsScrollBarLFHandler::draw(ZamScrollBar* bar, ZamAbstractPort* port, const ZamTransformer* transformer,
                                        const ZamRegion* clip) {
  ZamRect box;
  bar->boundingBox(box, transformer);
  // Only the length along the bar counts. A vertical bar 8 pixels high becomes one box whatever
  // its width, and no parts are computed for it; at 9 pixels the normal drawing starts.
  if ((bar->isVertical() ? box.height : box.width) < kShortestDrawn) {
    relief(bar, port, box, false, clip);
    return;
  }
  ZamScrollBarParts parts;
  bar->computeBBoxes(parts, transformer);
  drawParts(bar, port, parts, clip);
  bool vertical = bar->isVertical();
  drawArrow(bar, port, parts.firstArrow, vertical ? 4 : 1, bar->getState() == ZamScrollBar::kFirstArrow, clip);
  drawArrow(bar, port, parts.secondArrow, vertical ? 8 : 2, bar->getState() == ZamScrollBar::kSecondArrow, clip);
}

void ZamWindowsScrollBarLFHandler::drawTroughAndThumb(ZamScrollBar* bar, ZamAbstractPort* port,
                                                      const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamScrollBarParts parts;
  bar->computeBBoxes(parts, transformer);
  drawParts(bar, port, parts, clip);
}

void ZamWindowsScrollBarLFHandler::drawParts(ZamScrollBar* bar, ZamAbstractPort* port, const ZamScrollBarParts& parts,
                                             const ZamRegion* clip) {
  ZamWindowsLook* look = windowsLook();
  if (!empty(parts.trough) && !bar->isTransparent() && look != nullptr) {
    // A bar that still has the display's default background takes the look's scroll bar palette;
    // one with another background is filled from its own inverse palette.
    bool plain = bar->getPalette()->background() == getDisplay()->getDefaultBackground();
    ZamPalette* fill = plain ? look->scrollBar() : bar->getInversePalette();
    if (fill != nullptr) {
      ZamClipGuard guard(fill, clip);
      port->fillRectangle(fill, parts.trough);
    }
  }
  // The outline stands outside the transparency test: a transparent bar loses its fill but not its
  // outline.
  if (!empty(parts.trough) && outlinesTrough() && look != nullptr) {
    ZamClipGuard guard(look->frame(), clip);
    port->drawRectangle(look->frame(), parts.trough);
  }
  drawPressedTrough(bar, port, parts, clip);
  if (!empty(parts.thumb)) drawThumb(bar, port, parts.thumb, clip);
}

ZamPalette* ZamWindowsScrollBarLFHandler::pressedPalette(ZamScrollBar* bar) const { return bar->getInversePalette(); }

void ZamWindowsScrollBarLFHandler::drawPressedTrough(ZamScrollBar* bar, ZamAbstractPort* port,
                                                     const ZamScrollBarParts& parts, const ZamRegion* clip) {
  std::int32_t state = bar->getState();
  if (state != ZamScrollBar::kPagingUp && state != ZamScrollBar::kPagingDown) return;
  const ZamRect& trough = parts.trough;
  const ZamRect& thumb = parts.thumb;
  if (empty(trough)) return;
  bool vertical = bar->isVertical();
  // Toward the maximum lies the trough's end, unless the bar is mirrored.
  bool towardEnd = (state == ZamScrollBar::kPagingUp) == (vertical || !ZamGetRightToLeft());
  std::int32_t troughStart = vertical ? trough.y : trough.x;
  std::int32_t troughEnd = troughStart + std::int32_t(vertical ? trough.height : trough.width);
  std::int32_t thumbStart = vertical ? thumb.y : thumb.x;
  std::int32_t thumbEnd = thumbStart + std::int32_t(vertical ? thumb.height : thumb.width);
  // Covers the stretch between the thumb and the end being paged to. In a vertical trough from 16
  // to 116 with the thumb from 50 to 66, paging up fills 66 to 116 and paging down 16 to 50.
  std::int32_t from = towardEnd ? thumbEnd : troughStart, to = towardEnd ? troughEnd : thumbStart;
  // One pixel stays free on each long side so that the fill does not cover the trough's outline: a
  // trough 16 wide gets a fill 14 wide.
  std::int32_t crossStart = (vertical ? trough.x : trough.y) + 1;
  std::int32_t cross = std::int32_t(vertical ? trough.width : trough.height) - 2;
  // With the thumb against that end nothing is left to fill. The test also keeps negative lengths
  // out of the unsigned sizes below.
  if (to <= from || cross <= 0) return;
  ZamRect part = vertical ? ZamRect{crossStart, from, std::uint32_t(cross), std::uint32_t(to - from)}
                          : ZamRect{from, crossStart, std::uint32_t(to - from), std::uint32_t(cross)};
  ZamPalette* fill = pressedPalette(bar);
  if (fill == nullptr) return;
  ZamClipGuard guard(fill, clip);
  port->fillRectangle(fill, part);
}

void ZamWindowsScrollBarLFHandler::drawThumb(ZamScrollBar* bar, ZamAbstractPort* port, const ZamRect& thumb,
                                             const ZamRegion* clip) {
  relief(bar, port, thumb, false, clip);
  // The handler blinks one bar at a time, so another focused bar must not pick up its phase.
  if (!bar->hasFocusFlag() || blinkBar_ != bar || !blinkOn_) return;
  // Sizes are unsigned, so a shrink of 6 would wrap on a smaller thumb. A 16 by 16 thumb gets a 10
  // by 10 fill, 2 pixels in from the top left and 4 from the bottom right.
  if (thumb.width <= 6 || thumb.height <= 6) return;
  ZamPalette* fill = blinkPalette(bar);
  std::uint32_t shrink = blinkShrink();
  ZamClipGuard guard(fill, clip);
  port->fillRectangle(fill, ZamRect{thumb.x + 2, thumb.y + 2, thumb.width - shrink, thumb.height - shrink});
}

void ZamWindowsScrollBarLFHandler::drawArrow(ZamScrollBar* bar, ZamAbstractPort* port, const ZamRect& box,
                                             int direction, bool held, const ZamRegion* clip) {
  if (empty(box)) return;
  relief(bar, port, box, held, clip);
  ZamBitmap* bitmap = arrowBitmap(direction);
  // A held arrow's bitmap moves one pixel right and down along with the sunken relief, so it looks
  // pushed in.
  std::int32_t inset = held ? 6 : 5;
  if (bitmap == nullptr || arrowPalette() == nullptr || box.width <= std::uint32_t(inset) ||
      box.height <= std::uint32_t(inset))
    return;
  // The bitmap is cropped to the box. In a box 16 wide at most 11 columns fit after the inset of
  // 5, or 10 while held; the test above keeps the subtractions from wrapping.
  ZamRect source{0, 0, std::min<std::uint32_t>(bitmap->width(), box.width - std::uint32_t(inset)),
                 std::min<std::uint32_t>(bitmap->height(), box.height - std::uint32_t(inset))};
  ZamClipGuard guard(arrowPalette(), clip);
  port->drawBitmap(arrowPalette(), bitmap, source, ZamPoint{box.x + inset, box.y + inset});
}
