/*
 * Draws an arrow button: the push button's handler paints the frame, and the arrow goes on top in
 * a centred square. draw takes the bounding box, chooses the arrow's palette, has the frame
 * painted and asks arrowSquare for the place, which is empty when the box is too small. A boxed
 * button gets a thin relief and then a line round it in the frame colour.
 */
#include "zamvistra/gadgets/looks/ZamWindowsArrowButtonLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/looks/ZamLookFeel.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/internal/ZamArrowButton.h"
#include "zamvistra/gadgets/looks/ZamWindowsButtonLFHandler.h"
#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"

#include <algorithm>

ZamLFHandler* ZamWindowsArrowButtonLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWindowsArrowButtonLFHandler(display, look);
}

// The handler is looked up on the button's display by class, so the result is null when the one
// found is not of this kind; callers must test it.
ZamWindowsArrowButtonLFHandler* ZamWindowsArrowButtonLFHandler::of(const ZamArrowButton* button) {
  return dynamic_cast<ZamWindowsArrowButtonLFHandler*>(
      button->getDisplay()->getLookFeelHandler(ZamArrowButton::classInfo()));
}

ZamWindowsLook* ZamWindowsArrowButtonLFHandler::windowsLook() const {
  return dynamic_cast<ZamWindowsLook*>(getLookFeel());
}

bool ZamWindowsArrowButtonLFHandler::hasDefaultColors(const ZamArrowButton* button) const {
  return ZamWindowsGadgetLFHandler::keepsDefaultColors(button);
}

void ZamWindowsArrowButtonLFHandler::drawArrow(ZamAbstractPort* port, ZamPalette* palette, const ZamRect& square,
                                               std::uint32_t direction, const ZamRegion* clip) {
  // ZamDrawArrow is given a ZamPort, so on other kinds of port no arrow appears.
  if (auto* screen = dynamic_cast<ZamPort*>(port)) ZamDrawArrow(screen, palette, square, int(direction), clip);
}

void ZamWindowsArrowButtonLFHandler::drawButtonFrame(ZamArrowButton* button, ZamAbstractPort* port, const ZamRect& box,
                                                     const ZamRegion* clip) {
  // The frame comes from whichever handler the display holds for ZamButton, so an override of
  // drawFrame there changes arrow buttons as well.
  auto* buttons = dynamic_cast<ZamWindowsButtonLFHandler*>(getDisplay()->getLookFeelHandler(ZamButton::classInfo()));
  if (buttons != nullptr) buttons->drawFrame(button, port, box, clip);
}

ZamRect ZamWindowsArrowButtonLFHandler::arrowSquare(const ZamArrowButton* button, const ZamRect& box) const {
  std::int32_t m = std::int32_t(std::min(box.width, box.height));
  std::int32_t t = button->isBoxed() ? 1 : button->getThickness();
  // With thickness 2 a box of 6 or less gets no arrow, and a boxed button needs at least 5. Past
  // this test the side below is always positive.
  if (2 * t + 2 >= m) return ZamRect{box.x, box.y, 0, 0};
  std::int32_t side = std::min(button->isBoxed() ? m - 2 : m - 2 * (t - 2), 9);
  std::int32_t shift = button->isInverted() ? 1 : 0;
  // A 16 by 16 box of thickness 2 gives side 9 at offset (16 - 9) / 2 = 3, or 4 while inverted.
  return ZamRect{box.x + (std::int32_t(box.width) - side) / 2 + shift,
                 box.y + (std::int32_t(box.height) - side) / 2 + shift, std::uint32_t(side), std::uint32_t(side)};
}

void ZamWindowsArrowButtonLFHandler::draw(ZamArrowButton* button, ZamAbstractPort* port,
                                          const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamRect box;
  button->boundingBox(box, transformer);
  ZamWindowsLook* look = windowsLook();
  ZamPalette* palette = button->getPalette();
  if (!button->isSensitive())
    palette = button->getInsensitivePalette();
  else if (look != nullptr && hasDefaultColors(button))
    palette = look->button();
  if (button->isBoxed()) {
    // The button handler's drawFrame reads the thickness from the button itself, so it is set to 1
    // for that one call and then restored.
    std::uint16_t thickness = button->getThickness();
    button->setThickness(1);
    drawButtonFrame(button, port, box, clip);
    button->setThickness(thickness);
    ZamPalette* frame = look ? look->frame() : button->getPalette();
    ZamClipGuard guard(frame, clip);
    port->drawRectangle(frame, box);
  } else {
    drawButtonFrame(button, port, box, clip);
  }
  ZamRect square = arrowSquare(button, box);
  if (square.width > 0) drawArrow(port, palette, square, button->drawnDirection(), clip);
}
