/*
 * Draws menu bar titles in the look's colours and fonts, falling back on the bar's own palettes
 * when there is no windows look. The label palette settles the font first, and each other palette
 * used for the title's text is then converted to that font, so a title keeps its typeface in every
 * state. Palettes are held under the clip region while the title is drawn.
 */
#include "zamvistra/menus/looks/ZamWin95MenuBarLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/menus/ZamMenuBar.h"

ZamLFHandler* ZamWin95MenuBarLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95MenuBarLFHandler(display, look);
}

ZamPalette* ZamWin95MenuBarLFHandler::barFill(ZamMenuBar* bar) const {
  ZamWindowsLook* look = windowsLook();
  return look != nullptr && look->inverseMenu() != nullptr ? look->inverseMenu() : bar->getInversePalette();
}

ZamPalette* ZamWin95MenuBarLFHandler::inFont(ZamPalette* palette, ZamFont* font) const {
  // A null palette or font, or a font already in place, gives the palette back unchanged, so
  // callers may pass on a missing one.
  if (palette == nullptr || font == nullptr || palette->font() == font) return palette;
  ZamDisplay* display = getDisplay();
  return display->getPalette(palette->background(), palette->foreground(), display->getPattern("solid"), nullptr, font,
                             nullptr, 0, 0, 0, 0);
}

ZamPalette* ZamWin95MenuBarLFHandler::labelPalette(ZamMenuBar* bar) const {
  ZamWindowsLook* look = windowsLook();
  ZamPalette* own = bar->getPalette();
  if (look == nullptr || own == nullptr) return own;
  // What the bar leaves at the display's defaults takes the look's menu font
  // and text colour.
  ZamDisplay* display = getDisplay();
  ZamFont* font = own->font() == display->getDefaultFont() ? look->getMenuFont() : own->font();
  // Colour and font are decided separately: a bar with its own font but the default foreground
  // keeps the font and takes only the look's text colour.
  ZamColor* text = own->foreground() == display->getDefaultForeground() && look->menu() ? look->menu()->foreground()
                                                                                        : own->foreground();
  // When nothing was replaced, the bar's own palette serves and no display palette is requested.
  if (font == own->font() && text == own->foreground()) return own;
  return display->getPalette(own->background(), text, display->getPattern("solid"), nullptr, font, nullptr, 0, 0, 0, 0);
}

void ZamWin95MenuBarLFHandler::drawLabel(ZamMenuBar* bar, ZamAbstractPort* port, std::uint16_t index,
                                         const ZamRect& rect, bool highlighted, const ZamRegion* clip) {
  const ZamMenuItem* item = bar->getItem(index);
  ZamWindowsLook* look = windowsLook();
  if (item == nullptr) return;
  ZamPalette* text = labelPalette(bar);
  ZamFont* font = text ? text->font() : nullptr;
  ZamPalette* light = inFont(look ? look->buttonHighlight() : bar->getReliefPalette1(), font);
  ZamPalette* dark = inFont(look ? look->buttonShadow() : bar->getReliefPalette2(), font);
  bool sensitive = item->isSensitive() && bar->isSensitive();
  // Highlighting wins over insensitivity: a highlighted title takes the selection palette and is
  // drawn flat, even when its item is insensitive.
  if (highlighted) text = inFont(bar->getSelectionPalette(), font);
  ZamClipGuard guard({text, light, dark}, clip);
  if (sensitive || highlighted || look == nullptr) {
    // The insensitive palette is chosen after the guard was made, so it has to be added to be
    // clipped. The comma keeps both steps under the condition.
    if (!sensitive && !highlighted) text = inFont(bar->getInsensitivePalette(), font), guard.add(text);
    item->draw(port, text, bar->getReliefPalette1(), bar->getReliefPalette2(), rect, 0, clip);
    return;
  }
  // First a light copy one pixel right and down, then the label in place.
  ZamRect shifted{rect.x + 1, rect.y + 1, rect.width, rect.height};
  // The order matters: the dark label must cover the light copy, leaving only a light edge below
  // and to the right.
  item->draw(port, light, light, dark, shifted, 0, clip);
  item->draw(port, dark, light, dark, rect, 0, clip);
}
