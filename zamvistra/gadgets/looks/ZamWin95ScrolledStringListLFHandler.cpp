/*
 * Creates the handler; apart from the overlap, its behaviour is inherited.
 */
#include "zamvistra/gadgets/looks/ZamWin95ScrolledStringListLFHandler.h"

ZamLFHandler* ZamWin95ScrolledStringListLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95ScrolledStringListLFHandler(display, look);
}
