/*
 * Paints an arrow button in two steps: first the surround, either the inherited button frame or a
 * relief box, then the arrow inside the square that arrowSquare works out. Colours come from the
 * windows look where it applies and otherwise from the button's own palettes.
 */
#include "zamvistra/gadgets/looks/ZamWin95ArrowButtonLFHandler.h"

#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/internal/ZamArrowButton.h"

#include <utility>

ZamLFHandler* ZamWin95ArrowButtonLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95ArrowButtonLFHandler(display, look);
}

// Leaves 2 pixels on each side and moves one pixel right and down while inverted: a 16 by 16 box
// gives 12 by 12 at offset 2, or 3 when inverted. Sizes of 4 or less give 0, as the unsigned
// subtraction would wrap.
ZamRect ZamWin95ArrowButtonLFHandler::arrowSquare(const ZamArrowButton* button, const ZamRect& box) const {
  std::int32_t shift = button->isInverted() ? 1 : 0;
  std::uint32_t w = box.width > 4 ? box.width - 4 : 0, h = box.height > 4 ? box.height - 4 : 0;
  return ZamRect{box.x + 2 + shift, box.y + 2 + shift, w, h};
}

void ZamWin95ArrowButtonLFHandler::draw(ZamArrowButton* button, ZamAbstractPort* port,
                                        const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamRect box;
  button->boundingBox(box, transformer);
  ZamWindowsLook* look = windowsLook();
  // True only with a windows look, so the uses of look under defaults need no null test of their
  // own.
  bool defaults = look != nullptr && hasDefaultColors(button);
  ZamPalette* face = defaults ? look->button() : button->getPalette();
  if (!button->isBoxed()) {
    drawButtonFrame(button, port, box, clip);
  } else {
    ZamPalette* light = look ? look->buttonHighlight() : button->getReliefPalette1();
    ZamPalette* dark = look ? look->buttonShadow() : button->getReliefPalette2();
    ZamPalette* fill = defaults ? look->inverseButton() : button->getInversePalette();
    // Exchanging the two relief colours makes the box look pushed in.
    if (button->isInverted()) std::swap(light, dark);
    port->drawReliefRectangle(nullptr, fill, light, dark, box, 2, clip);
  }
  ZamRect square = arrowSquare(button, box);
  if (square.width == 0 || square.height == 0) return;
  if (!button->isSensitive() && look != nullptr) {
    // The light copy goes first, so that the dark arrow covers it and leaves a light rim at the
    // lower right. Without a windows look an insensitive button gets the plain arrow below.
    drawArrow(port, look->buttonHighlight(), ZamRect{square.x + 1, square.y + 1, square.width, square.height},
              button->drawnDirection(), clip);
    drawArrow(port, look->buttonShadow(), square, button->drawnDirection(), clip);
  } else {
    drawArrow(port, face, square, button->drawnDirection(), clip);
  }
}
