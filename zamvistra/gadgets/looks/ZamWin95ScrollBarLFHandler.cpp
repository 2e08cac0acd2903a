/*
 * Works out where the scroll bar's thumb lies in its trough and draws the arrow boxes at the ends.
 * placeThumb only computes numbers, while drawArrow paints the relief through the gadget handler
 * and then the triangle.
 */
#include "zamvistra/gadgets/looks/ZamWin95ScrollBarLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/looks/ZamLookFeel.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"
#include "zamvistra/graphics/ZamGraphic.h"

#include <algorithm>

ZamLFHandler* ZamWin95ScrollBarLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95ScrollBarLFHandler(display, look);
}

// With range 100, slider size 20 and a trough of 200, the thumb is 40 long. A value 40 above the
// minimum then gives 40 / 80 * 160 = 80 as its offset.
void ZamWin95ScrollBarLFHandler::placeThumb(const ZamScrollBar* bar, std::int32_t troughStart,
                                            std::int32_t troughLength, std::int32_t, std::int32_t& thumbStart,
                                            std::int32_t& thumbLength) const {
  thumbStart = troughStart;
  thumbLength = 0;
  if (troughLength < kShortestThumb) return;
  std::int64_t range = std::int64_t(bar->getMaxValue()) - bar->getMinValue();
  std::int64_t slider = bar->getSliderSize();
  // Everything is visible, so the thumb fills the trough. This also catches a range of 0 before
  // the division by it.
  if (slider >= range) {
    thumbLength = troughLength;
    return;
  }
  thumbLength = std::int32_t(double(slider) / double(range) * troughLength);
  if (thumbLength < kShortestThumb) {
    thumbLength = kShortestThumb;
    // The slider size that a thumb of 5 pixels stands for: range 1000 and trough 100 give 50. The
    // offset is then scaled with the lengthened thumb.
    slider = std::int64_t(double(range) * kShortestThumb / troughLength);
  }
  std::int32_t offset = 0;
  // A trough of exactly 5 with a lengthened thumb makes slider equal to range, and the division
  // would be by zero.
  if (range != slider)
    offset = std::int32_t(double(std::int64_t(bar->getValue()) - bar->getMinValue()) / double(range - slider) *
                          (troughLength - thumbLength));
  // Only horizontal bars are mirrored: the offset then counts from the trough's right end.
  if (!bar->isVertical() && ZamGetRightToLeft()) {
    thumbStart = std::max(troughStart, troughStart + troughLength - thumbLength - offset);
    return;
  }
  // Keeps the thumb inside the trough when the offset exceeds the free length, as it can after the
  // thumb was lengthened.
  thumbStart = std::min(troughStart + offset, troughStart + troughLength - thumbLength);
}

ZamPalette* ZamWin95ScrollBarLFHandler::pressedPalette(ZamScrollBar* bar) const {
  ZamWindowsLook* look = windowsLook();
  return look ? look->inverseButton() : bar->getInversePalette();
}

void ZamWin95ScrollBarLFHandler::drawArrow(ZamScrollBar* bar, ZamAbstractPort* port, const ZamRect& box, int direction,
                                           bool held, const ZamRegion* clip) {
  if (box.width == 0 || box.height == 0) return;
  auto* gadgets = dynamic_cast<ZamWindowsGadgetLFHandler*>(getDisplay()->getLookFeelHandler(ZamGadget::classInfo()));
  if (gadgets != nullptr) gadgets->drawRelief(bar, port, box, 2, held, clip);
  ZamWindowsLook* look = windowsLook();
  auto* target = dynamic_cast<ZamPort*>(port);
  // ZamDrawArrow needs a ZamPort, so other ports get the relief alone. Boxes of 4 or less have no
  // room inside the 2-pixel relief.
  if (look == nullptr || target == nullptr || box.width <= 4 || box.height <= 4) return;
  std::int32_t shift = held ? 1 : 0;
  ZamRect inner{box.x + 2 + shift, box.y + 2 + shift, box.width - 4, box.height - 4};
  ZamDrawArrow(target, look->text(), inner, direction, clip);
}
