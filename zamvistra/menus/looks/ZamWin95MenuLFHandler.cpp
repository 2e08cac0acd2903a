/*
 * Supplies the factory that allocates a new menu handler for a display and look.
 */
#include "zamvistra/menus/looks/ZamWin95MenuLFHandler.h"

ZamLFHandler* ZamWin95MenuLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95MenuLFHandler(display, look);
}
