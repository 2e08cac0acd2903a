/*
 * Adjusts the windows look's option menu by shifting and trimming the button box and label area
 * that the base class works out, and by drawing a relief frame around the whole gadget.
 */
#include "zamvistra/menus/ZamWin95OptionMenuLFHandler.h"

#include "zamvistra/display/ZamAbstractPort.h"
#include "zamvistra/display/ZamWindowsLook.h"
#include "zamvistra/menus/ZamMenuItem.h"
#include "zamvistra/menus/ZamOptionMenu.h"

ZamLFHandler* ZamWin95OptionMenuLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95OptionMenuLFHandler(display, look);
}

ZamRect ZamWin95OptionMenuLFHandler::buttonBox(const ZamRect& box) const {
  ZamRect full = ZamWindowsOptionMenuLFHandler::buttonBox(box);
  // Too small a box is left as it is, since taking 4 off the height would leave nothing. Otherwise
  // a box at 100,0 of 23 by 20 becomes 98,2 of 23 by 16, or starts at 102 right to left.
  if (full.width <= 2 || full.height <= 4) return full;
  std::int32_t x = ZamMenuItem::isRightToLeft() ? full.x + 2 : full.x - 2;
  return ZamRect{x, full.y + 2, full.width, full.height - 4};
}

ZamRect ZamWin95OptionMenuLFHandler::labelArea(const ZamRect& box) const {
  ZamRect area = ZamWindowsOptionMenuLFHandler::labelArea(box);
  if (area.width <= 4 || area.height <= 2) return area;
  std::int32_t x = ZamMenuItem::isRightToLeft() ? area.x - 1 : area.x + 1;
  return ZamRect{x, area.y + 1, area.width - 4, area.height - 2};
}

void ZamWin95OptionMenuLFHandler::draw(ZamOptionMenu* menu, ZamAbstractPort* port,
                                       const ZamTransformer* transformer, const ZamRegion* clip) {
  ZamWindowsOptionMenuLFHandler::draw(menu, port, transformer, clip);
  ZamWindowsLook* look = windowsLook();
  if (look == nullptr) return;
  ZamRect box;
  menu->boundingBox(box, transformer);
  // The frame comes after the base drawing so that it lies on top of it.
  port->drawReliefRectangle(nullptr, nullptr, look->buttonShadow(), look->buttonHighlight(), box, 2, clip);
}
