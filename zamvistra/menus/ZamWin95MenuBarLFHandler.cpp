/*
 * Draws the labels of a menu bar, giving disabled ones an engraved look, and picks the bar's fill
 * from the look's inverse menu palette or, without one, from the bar itself.
 */
#include "zamvistra/menus/ZamWin95MenuBarLFHandler.h"

#include "zamvistra/display/ZamClipGuard.h"
#include "zamvistra/display/ZamWindowsLook.h"
#include "zamvistra/menus/ZamMenuBar.h"

ZamLFHandler* ZamWin95MenuBarLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95MenuBarLFHandler(display, look);
}

ZamPalette* ZamWin95MenuBarLFHandler::barFill(ZamMenuBar* bar) const {
  ZamWindowsLook* look = windowsLook();
  return look != nullptr && look->inverseMenu() != nullptr ? look->inverseMenu() : bar->getInversePalette();
}

void ZamWin95MenuBarLFHandler::drawLabel(ZamMenuBar* bar, ZamAbstractPort* port, std::uint16_t index,
                                         const ZamRect& rect, bool highlighted, const ZamRegion* clip) {
  const ZamMenuItem* item = bar->getItem(index);
  ZamWindowsLook* look = windowsLook();
  bool sensitive = item != nullptr && item->isSensitive() && bar->isSensitive();
  // An item counts as disabled when either it or the whole bar is insensitive. A highlighted label
  // goes to the base drawing even when disabled, as does any label without a windows look to take
  // the palettes from.
  if (item == nullptr || look == nullptr || sensitive || highlighted) {
    ZamWindowsMenuBarLFHandler::drawLabel(bar, port, index, rect, highlighted, clip);
    return;
  }
  // First a light copy one pixel right and down, then the label in place.
  ZamClipGuard guard({look->buttonHighlight(), look->buttonShadow()}, clip);
  ZamRect shifted{rect.x + 1, rect.y + 1, rect.width, rect.height};
  item->draw(port, look->buttonHighlight(), look->buttonHighlight(), look->buttonShadow(), shifted, 0, clip);
  // Drawn second so that the dark label covers the light copy and leaves only a light edge
  // showing.
  item->draw(port, look->buttonShadow(), look->buttonHighlight(), look->buttonShadow(), rect, 0, clip);
}
