/*
 * Supplies the four button palettes of the windows look in the order this handler needs.
 */
#include "zamvistra/gadgets/looks/ZamWin95GadgetLFHandler.h"

#include "zamvistra/display/looks/ZamWindowsLook.h"

ZamLFHandler* ZamWin95GadgetLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95GadgetLFHandler(display, look);
}

// Writes all four slots, so out needs room for four. Without a windows look each one is null.
void ZamWin95GadgetLFHandler::buttonPalettes(ZamPalette* out[4]) const {
  ZamWindowsLook* look = windowsLook();
  out[0] = look ? look->buttonShadow() : nullptr;
  out[1] = look ? look->buttonHighlight() : nullptr;
  out[2] = look ? look->inverseButton() : nullptr;
  out[3] = look ? look->button() : nullptr;
}
