/*
 * Divides a spin box into two arrow boxes and the area of its fields, and draws the frame round
 * the whole. computeRects takes the arrow width from the look's scroll bar metric, then either
 * puts an arrow at each end or lets splitStrip divide one strip at a side. The results are clipped
 * to the box and, in right-to-left layouts, the arrow boxes are exchanged last. A derived handler
 * changes the layout through border and splitStrip.
 */
#include "zamvistra/gadgets/looks/ZamWindowsSpinBoxLFHandler.h"

#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/looks/ZamLookFeel.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/graphics/ZamGraphic.h"

#include <algorithm>

namespace {

// Rounds up so that two arrows sharing one line fill an odd strip: 15 pixels give two arrows of 8,
// the second starting at 7.
std::uint32_t half(std::uint32_t n) { return (n + 1) / 2; }

// Boxes that do not meet give a width or height of 0 instead of a negative number turned unsigned.
ZamRect clippedTo(const ZamRect& rect, const ZamRect& box) {
  std::int32_t left = std::max(rect.x, box.x), top = std::max(rect.y, box.y);
  std::int32_t right = std::min(rect.x + std::int32_t(rect.width), box.x + std::int32_t(box.width));
  std::int32_t bottom = std::min(rect.y + std::int32_t(rect.height), box.y + std::int32_t(box.height));
  return ZamRect{left, top, std::uint32_t(std::max(right - left, 0)), std::uint32_t(std::max(bottom - top, 0))};
}

}  // namespace

ZamLFHandler* ZamWindowsSpinBoxLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWindowsSpinBoxLFHandler(display, look);
}

void ZamWindowsSpinBoxLFHandler::splitStrip(const ZamRect& strip, bool horizontal, ZamRect& decrement,
                                            ZamRect& increment) const {
  // The two arrows share their middle line.
  if (horizontal) {
    std::uint32_t w = half(strip.width);
    decrement = ZamRect{strip.x, strip.y, w, strip.height};
    increment = ZamRect{strip.x + std::int32_t(w) - 1, strip.y, w, strip.height};
  } else {
    std::uint32_t h = half(strip.height);
    increment = ZamRect{strip.x, strip.y, strip.width, h};
    decrement = ZamRect{strip.x, strip.y + std::int32_t(h) - 1, strip.width, h};
  }
}

void ZamWindowsSpinBoxLFHandler::computeRects(const ZamSpinBox* box, const ZamRect& rect, ZamRect& decrement,
                                              ZamRect& increment, ZamRect& fields) const {
  std::int32_t b = border();
  std::uint32_t height = rect.height > std::uint32_t(2 * b) ? rect.height - std::uint32_t(2 * b) : 0;
  std::int32_t top = rect.y + b;
  std::uint32_t metric = getLookFeel()->vScrollWidth();
  std::uint32_t strip = std::min(metric > 0 ? metric - 1 : 0, rect.width);
  bool horizontal = box->getArrowDirection() == ZamSpinBox::kHorizontal;
  if (box->getArrowLayout() == ZamSpinBox::kCenter) {
    // Each end gets half the strip. With a box 100 wide, a strip of 16 and no border, the arrows
    // are 8 wide at 0 and 92, and the fields get the 84 between them.
    std::uint32_t each = std::min(strip / 2, rect.width / 2);
    decrement = ZamRect{rect.x + b, top, each, height};
    increment = ZamRect{rect.x + std::int32_t(rect.width) - b - std::int32_t(each), top, each, height};
    fields = ZamRect{rect.x + b + std::int32_t(each), top, rect.width - std::min(rect.width, 2 * (each + b)), height};
  } else {
    // The arrows go left only when the box holds objects; right-to-left layout then turns the
    // answer round, also for a box without any.
    bool left = box->getArrowLayout() == ZamSpinBox::kLeft && box->getObjectCount() != 0;
    if (ZamGetRightToLeft()) left = !left;
    std::uint32_t inner = std::min(strip, rect.width > std::uint32_t(2 * b) ? rect.width - std::uint32_t(2 * b) : 0);
    std::int32_t stripX = left ? rect.x + b : rect.x + std::int32_t(rect.width) - b - std::int32_t(inner);
    ZamRect arrows{stripX, top, inner, height};
    splitStrip(arrows, horizontal, decrement, increment);
    std::uint32_t rest = rect.width > inner + std::uint32_t(2 * b) ? rect.width - inner - std::uint32_t(2 * b) : 0;
    fields = ZamRect{left ? stripX + std::int32_t(inner) : rect.x + b, top, rest, height};
  }
  decrement = clippedTo(decrement, rect);
  increment = clippedTo(increment, rect);
  fields = clippedTo(fields, rect);
  if (ZamGetRightToLeft()) std::swap(decrement, increment);
}

void ZamWindowsSpinBoxLFHandler::drawDecoration(ZamSpinBox* box, ZamAbstractPort* port, const ZamRect& rect,
                                                const ZamRegion* clip) {
  auto* look = dynamic_cast<ZamWindowsLook*>(getLookFeel());
  // The thickness only switches the frame on or off; it does not widen it.
  if (box->getThickness() == 0 || look == nullptr) return;
  ZamClipGuard guard(look->frame(), clip);
  port->drawRectangle(look->frame(), rect);
}
