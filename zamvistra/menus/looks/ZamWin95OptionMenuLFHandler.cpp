/*
 * Shrinks the label area of an option menu and adds a sunken frame, drawn last so that the base
 * handler's painting cannot cover it.
 */
#include "zamvistra/menus/looks/ZamWin95OptionMenuLFHandler.h"

#include "zamvistra/menus/ZamMenuItem.h"
#include "zamvistra/menus/internal/ZamOptionMenu.h"

ZamLFHandler* ZamWin95OptionMenuLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95OptionMenuLFHandler(display, look);
}

ZamRect ZamWin95OptionMenuLFHandler::labelArea(const ZamRect& box) const {
  ZamRect area = ZamWindowsOptionMenuLFHandler::labelArea(box);
  // An area too small to shrink is returned as it is, which also keeps the unsigned subtractions
  // below from wrapping. Left to right, 60 by 20 becomes 56 by 18.
  if (area.width <= 4 || area.height <= 2) return area;
  std::int32_t x = ZamMenuItem::isRightToLeft() ? area.x - 1 : area.x + 1;
  return ZamRect{x, area.y + 1, area.width - 4, area.height - 2};
}

void ZamWin95OptionMenuLFHandler::draw(ZamOptionMenu* menu, ZamAbstractPort* port, const ZamTransformer* transformer,
                                       const ZamRegion* clip) {
  ZamWindowsOptionMenuLFHandler::draw(menu, port, transformer, clip);
  drawSunkenFrame(menu, port, transformer, clip);
}
