/*
 * Passes drawing modes and attribute words on to the palettes that menus draw with, and builds the
 * palette of a highlighted item from the look's selection colours and the menu's own settings.
 * Both setters go through one helper that visits the look's palettes first and the menu's
 * selection palette last. The look's palettes belong to the look, so a change asked for by one
 * menu shows wherever else they are drawn with.
 */
#include "zamvistra/menus/looks/ZamWindowsMenuLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/menus/ZamAbstractMenu.h"

ZamLFHandler* ZamWindowsMenuLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWindowsMenuLFHandler(display, look);
}

ZamWindowsLook* ZamWindowsMenuLFHandler::windowsLook() const { return dynamic_cast<ZamWindowsLook*>(getLookFeel()); }

namespace {

// The look, the menu and each palette may be null and are then passed over. A palette met twice is
// not filtered out, so apply has to bear being run again on the same one.
template <typename Apply>
void applyToPalettes(ZamWindowsLook* look, ZamAbstractMenu* menu, Apply apply) {
  if (look != nullptr)
    for (ZamPalette* palette : {look->menu(), look->inverseMenu(), look->selection()})
      if (palette != nullptr) apply(palette);
  if (ZamPalette* selection = menu ? menu->getSelectionPalette() : nullptr) apply(selection);
}

}  // namespace

void ZamWindowsMenuLFHandler::setMode(ZamAbstractMenu* menu, std::int32_t mode) {
  applyToPalettes(windowsLook(), menu, [mode](ZamPalette* palette) { palette->setMode(mode); });
}

void ZamWindowsMenuLFHandler::setAttribute(ZamAbstractMenu* menu, std::int32_t word) {
  applyToPalettes(windowsLook(), menu, [word](ZamPalette* palette) { palette->setAttribute(word); });
}

ZamPalette* ZamWindowsMenuLFHandler::selectionPalette(ZamAbstractMenu* menu) {
  ZamWindowsLook* look = windowsLook();
  ZamPalette* main = menu->getPalette();
  // Without selection colours to merge, the item keeps the menu's own palette, which may itself be
  // null. The menu must not be null here, unlike in the setters.
  if (look == nullptr || look->selection() == nullptr || main == nullptr) return main;
  ZamPalette* colours = look->selection();
  return getDisplay()->getPalette(colours->background(), colours->foreground(), main->pattern(), main->colorPattern(),
                                  main->font(), main->lineStyle(), main->lineWidth(), main->fillStyle(),
                                  main->fillRule(), main->arcMode());
}
