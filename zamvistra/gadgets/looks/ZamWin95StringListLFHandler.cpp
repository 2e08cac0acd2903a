/*
 * Paints a string list's background and the relief around it, both measured from the box of the
 * whole list.
 */
#include "zamvistra/gadgets/looks/ZamWin95StringListLFHandler.h"

#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"

ZamLFHandler* ZamWin95StringListLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95StringListLFHandler(display, look);
}

// The rectangle passed in is ignored; the frame encloses the list's full bounding box.
ZamRect ZamWin95StringListLFHandler::frameBox(const ZamStringList* list, const ZamRect&,
                                              const ZamTransformer* transformer) const {
  ZamRect box;
  list->boundingBox(box, transformer);
  return box;
}

void ZamWin95StringListLFHandler::drawFrame(ZamStringList* list, ZamAbstractPort* port, const ZamRect& box,
                                            const ZamRegion* clip) {
  ZamPalette* fill = fillPalette(list);
  // The fill leaves a 2-pixel rim whatever the thickness: 100 by 80 is filled as 96 by 76. The
  // size test keeps the unsigned subtraction from wrapping.
  if (!list->isTransparent() && box.width > 4 && box.height > 4) {
    // The guard ends with this block; the relief below is handed the clip directly.
    ZamClipGuard guard(fill, clip);
    port->fillRectangle(fill, ZamRect{box.x + 2, box.y + 2, box.width - 4, box.height - 4});
  }
  std::uint16_t thickness = list->getThickness();
  if (thickness == 0) return;
  ZamWindowsLook* look = windowsLook();
  ZamPalette* light = look ? look->buttonHighlight() : list->getReliefPalette1();
  ZamPalette* dark = look ? look->buttonShadow() : list->getReliefPalette2();
  // Dark is passed before light, which makes the list look sunken. Both leading palettes are null,
  // so the background already painted stays.
  port->drawReliefRectangle(nullptr, nullptr, dark, light, box, thickness, clip);
}
