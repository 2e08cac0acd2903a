/*
 * Adds a dark edge to the inherited button frame and draws the outline that lies around the
 * button. The dark colour is the windows look's frame palette; without such a look drawFrame
 * leaves the inherited frame as it is, while drawOutline uses the button's own palette.
 */
#include "zamvistra/gadgets/looks/ZamWin95ButtonLFHandler.h"

#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/ZamButton.h"

ZamLFHandler* ZamWin95ButtonLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95ButtonLFHandler(display, look);
}

void ZamWin95ButtonLFHandler::drawFrame(ZamButton* button, ZamAbstractPort* port, const ZamRect& rect,
                                        const ZamRegion* clip) {
  // The inherited frame has to come first, since the dark lines go over its outer pixels.
  ZamWindowsButtonLFHandler::drawFrame(button, port, rect, clip);
  ZamWindowsLook* look = windowsLook();
  if (look == nullptr || rect.width < 2 || rect.height < 2) return;
  ZamPalette* dark = look->frame();
  ZamClipGuard guard(dark, clip);
  // The last column and row inside the rectangle, so the lines stay within it.
  std::int32_t right = std::int32_t(rect.right()) - 1, bottom = std::int32_t(rect.bottom()) - 1;
  if (button->isInverted()) {
    port->drawRectangle(dark, rect);
    return;
  }
  port->drawLine(dark, ZamPoint{rect.x, bottom}, ZamPoint{right, bottom});
  port->drawLine(dark, ZamPoint{right, rect.y}, ZamPoint{right, bottom});
}

void ZamWin95ButtonLFHandler::drawOutline(ZamButton* button, ZamAbstractPort* port, const ZamTransformer* transformer,
                                          const ZamRegion* clip) {
  ZamWindowsLook* look = windowsLook();
  ZamPalette* palette = look ? look->frame() : button->getPalette();
  ZamRect box;
  button->boundingBox(box, transformer);
  ZamClipGuard guard(palette, clip);
  // One pixel outside the box on each side: a box of 80 by 24 gets a rectangle of 82 by 26.
  port->drawRectangle(palette, ZamRect{box.x - 1, box.y - 1, box.width + 2, box.height + 2});
}
