/*
 * Divides the spin box's arrow strip between the two arrows and draws the frame around the whole
 * box. Neither method keeps any state.
 */
#include "zamvistra/gadgets/looks/ZamWin95SpinBoxLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"

ZamLFHandler* ZamWin95SpinBoxLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95SpinBoxLFHandler(display, look);
}

void ZamWin95SpinBoxLFHandler::splitStrip(const ZamRect& strip, bool horizontal, ZamRect& decrement,
                                          ZamRect& increment) const {
  // Side by side without overlap.
  if (horizontal) {
    std::uint32_t w = strip.width / 2;
    decrement = ZamRect{strip.x, strip.y, w, strip.height};
    // Rounding up leaves the middle column free when the width is odd: 15 gives two arrows of 7,
    // at 0 and 8. A width of 16 gives two of 8 that touch.
    increment = ZamRect{strip.x + std::int32_t((strip.width + 1) / 2), strip.y, w, strip.height};
  } else {
    std::uint32_t h = strip.height / 2;
    // Stacked arrows have the increment on top, whereas side by side the decrement comes first.
    increment = ZamRect{strip.x, strip.y, strip.width, h};
    decrement = ZamRect{strip.x, strip.y + std::int32_t((strip.height + 1) / 2), strip.width, h};
  }
}

void ZamWin95SpinBoxLFHandler::drawDecoration(ZamSpinBox* box, ZamAbstractPort* port, const ZamRect& rect,
                                              const ZamRegion* clip) {
  // Thickness only decides whether there is a frame; its width is fixed at 2 below, matching
  // border().
  if (box->getObjectCount() == 0 || box->getThickness() == 0) return;
  auto* gadgets = dynamic_cast<ZamWindowsGadgetLFHandler*>(getDisplay()->getLookFeelHandler(ZamGadget::classInfo()));
  // Drawn over the fields and the arrows: a filled relief would hide them.
  if (gadgets != nullptr) gadgets->drawRelief(box, port, rect, 2, true, clip, false);
}
