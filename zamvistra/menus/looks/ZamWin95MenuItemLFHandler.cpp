/*
 * Paints popup menus: the frame and background, then item by item the highlight, separator or
 * content. drawItem picks the fill and ink for an item's state and hands the content to drawOnce,
 * which it calls twice to emboss an item. drawOnce settles the final palette and draws the label,
 * check mark and submenu arrow with it, so all three share one colour. The separator and check
 * mark methods set no clip themselves and rely on the palettes their callers have guarded.
 */
#include "zamvistra/menus/looks/ZamWin95MenuItemLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/menus/ZamMenuItem.h"
#include "zamvistra/menus/ZamPopupMenu.h"

ZamLFHandler* ZamWin95MenuItemLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95MenuItemLFHandler(display, look);
}

ZamRect ZamWin95MenuItemLFHandler::column(const ZamRect& box) const {
  // The item column leaves 3 pixels at the left, right and bottom and 6 at the top: a box of 100
  // by 50 gives 94 by 41. Smaller boxes give 0 instead of wrapping.
  return ZamRect{box.x + 3, box.y + 6, box.width > 6 ? box.width - 6 : 0, box.height > 9 ? box.height - 9 : 0};
}

std::int32_t ZamWin95MenuItemLFHandler::contentLeft() const { return ZamMenuItem::isRightToLeft() ? 12 : 16; }

std::int32_t ZamWin95MenuItemLFHandler::overlap() const { return ZamMenuItem::isRightToLeft() ? 4 : 5; }

void ZamWin95MenuItemLFHandler::drawFrame(ZamPopupMenu* menu, ZamAbstractPort* port, const ZamRect& box, bool framed,
                                          const ZamRegion* clip) {
  ZamWindowsLook* look = windowsLook();
  ZamPalette* fill = menuBackground(menu);
  // The smallest box accepted is 4 by 4, where two rings use up everything and the fill below
  // comes to 0 by 0. Anything smaller would make the unsigned subtractions wrap.
  if (look == nullptr || box.width < 4 || box.height < 4) return;
  // The fill and line calls below take no clip of their own, so each palette they use is guarded
  // here.
  ZamClipGuard guard({fill, look->inverseButton(), look->frame(), look->buttonHighlight(), look->buttonShadow()}, clip);
  std::uint32_t ring = framed ? 2 : 1;
  if (framed) {
    ZamPalette* outer[2] = {look->inverseButton(), look->frame()};
    ZamPalette* inner[2] = {look->buttonHighlight(), look->buttonShadow()};
    ZamPalette** rings[2] = {outer, inner};
    for (std::int32_t r = 0; r < 2; ++r) {
      // The second ring lies one pixel further in: for a box 100 wide it starts at x + 1 and is 98
      // wide.
      ZamRect edge{box.x + r, box.y + r, box.width - std::uint32_t(2 * r), box.height - std::uint32_t(2 * r)};
      port->fillRectangle(rings[r][0], ZamRect{edge.x, edge.y, edge.width, 1});
      port->fillRectangle(rings[r][0], ZamRect{edge.x, edge.y, 1, edge.height});
      // Bottom and right are drawn after top and left, so the second palette of the ring owns the
      // shared corner pixels at the lower left and upper right.
      port->fillRectangle(rings[r][1], ZamRect{edge.x, std::int32_t(edge.bottom()) - 1, edge.width, 1});
      port->fillRectangle(rings[r][1], ZamRect{std::int32_t(edge.right()) - 1, edge.y, 1, edge.height});
    }
  } else {
    // One less each way, because the port's rectangle includes its far edges; with the full size
    // the right and bottom lines would fall outside the box.
    port->drawRectangle(look->frame(), ZamRect{box.x, box.y, box.width - 1, box.height - 1});
  }
  if (!menu->isTransparent())
    port->fillRectangle(fill, ZamRect{box.x + std::int32_t(ring), box.y + std::int32_t(ring), box.width - 2 * ring,
                                      box.height - 2 * ring});
}

void ZamWin95MenuItemLFHandler::drawSeparatorLine(ZamAbstractPort* port, const ZamRect& band, ZamPalette*) {
  ZamWindowsLook* look = windowsLook();
  if (look == nullptr) return;
  // A shadow line with a highlight line right under it looks like a groove. Both palettes come
  // from the look, so the palette argument goes unused.
  port->fillRectangle(look->buttonShadow(), ZamRect{band.x, band.y, band.width, 1});
  port->fillRectangle(look->buttonHighlight(), ZamRect{band.x, band.y + 1, band.width, 1});
}

void ZamWin95MenuItemLFHandler::drawCheck(ZamAbstractPort* port, ZamPalette* ink, const ZamRect& band,
                                          const ZamRect& content, bool radio) {
  bool mirrored = ZamMenuItem::isRightToLeft();
  if (radio) {
    ZamWindowsMenuItemLFHandler::drawCheck(port, ink, band, content, true);
    return;
  }
  // The mark is 8 pixels wide and sits in the margin beside the content: left to right it covers
  // content.x - 12 to content.x - 5, and mirrored it starts 4 pixels past the right edge.
  std::int32_t x = mirrored ? std::int32_t(content.right()) + 4 : content.x - 12;
  // Centres the 8-pixel mark: in a band 18 high it starts 5 down. The height is cast to signed
  // first, so a band lower than 8 gives a negative offset and not a huge one.
  std::int32_t y = band.y + (std::int32_t(band.height) - 8) / 2;
  // The seventh point repeats the first. The fill needs only the six corners, while the line needs
  // the repeat to close the outline.
  ZamPoint outline[7] = {{x + 7, y},     {x + 2, y + 5}, {x, y + 3}, {x, y + 5},
                         {x + 2, y + 7}, {x + 7, y + 2}, {x + 7, y}};
  port->fillPolygon(ink, 6, outline);
  port->drawPolyLine(ink, 7, outline);
}

ZamPalette* ZamWin95MenuItemLFHandler::textPalette(ZamPopupMenu* menu) const {
  ZamWindowsLook* look = windowsLook();
  ZamPalette* own = menu->getPalette();
  if (look == nullptr) return own;
  ZamDisplay* display = getDisplay();
  ZamColor* text =
      own->foreground() == display->getDefaultForeground() ? look->menu()->foreground() : own->foreground();
  ZamFont* font = own->font() == display->getDefaultFont() ? look->menu()->font() : own->font();
  // Colour and font are replaced independently, and the menu's own palette is returned when both
  // stayed as they were.
  if (text == own->foreground() && font == own->font()) return own;
  return display->getPalette(own->background(), text, display->getPattern("solid"), nullptr, font, nullptr, 0, 0, 0, 0);
}

void ZamWin95MenuItemLFHandler::drawOnce(ZamPopupMenu* menu, ZamAbstractPort* port, const ZamMenuItem& item,
                                         const ZamRect& band, ZamPalette* ink, ZamColor* background,
                                         std::uint32_t acceleratorWidth, const ZamRegion* clip) {
  ZamWindowsLook* look = windowsLook();
  ZamRect content = contentOf(band);
  ZamRect inner{content.x, content.y, content.width > 2 ? content.width - 2 : 0, content.height};
  // A menu of a font of its own is measured in it, so it is drawn in it; a
  // menu of the display's default font takes the look's menu font.
  ZamDisplay* display = getDisplay();
  ZamFont* own = menu->getPalette()->font();
  // The ink is first matched to the background it will stand on; a change of font below then keeps
  // those colours and swaps only the font.
  ZamPalette* text = inkOn(ink, background);
  if (own != nullptr && own != display->getDefaultFont() && own != text->font())
    text = display->getPalette(text->background(), text->foreground(), display->getPattern("solid"), nullptr, own,
                               nullptr, 0, 0, 0, 0);
  // The guard is made only once the palette is final, since the palette may have been replaced
  // just above.
  ZamClipGuard guard(text, clip);
  item.draw(port, text, look ? look->buttonHighlight() : menu->getReliefPalette1(),
            look ? look->buttonShadow() : menu->getReliefPalette2(), inner, acceleratorWidth, clip);
  if (item.isChecked()) drawCheck(port, text, band, content, item.isRadio());
  if (item.getSubMenu() != nullptr) drawArrow(port, text, band, content);
}

void ZamWin95MenuItemLFHandler::drawItem(ZamPopupMenu* menu, ZamAbstractPort* port, std::uint16_t index,
                                         const ZamRect& band, std::uint32_t acceleratorWidth, const ZamRegion* clip) {
  ZamWindowsLook* look = windowsLook();
  // The index must name an existing item, as the result is dereferenced at once.
  const ZamMenuItem& item = *menu->getItem(index);
  bool highlighted = index == menu->getSelectedItemIndex();
  ZamPalette* fill = highlighted && look ? look->inverseSelection() : menuBackground(menu);
  ZamClipGuard guard(fill, clip);
  if (look != nullptr) guard.add(look->buttonShadow()), guard.add(look->buttonHighlight());
  std::uint32_t height = itemHeight(menu, item);
  // This comes before the separator test, so a selected separator is highlighted too, with its
  // lines drawn on top. Only the item's own height is filled, not the whole band.
  if (highlighted) port->fillRectangle(fill, ZamRect{band.x, band.y, band.width, height});
  if (item.getKind() == ZamMenuItem::kSeparator) {
    drawSeparatorLine(port, band, nullptr);
    return;
  }
  ZamRect own{band.x, band.y, band.width, height};
  bool sensitive = item.isSensitive() || !menu->isSensitive();
  ZamPalette* ink = highlighted ? menu->getSelectionPalette() : textPalette(menu);
  if (sensitive || look == nullptr) {
    // The foreground of the fill is the colour now behind the text, so it is passed as the
    // background.
    drawOnce(menu, port, item, own, ink, fill->foreground(), acceleratorWidth, clip);
    return;
  }
  // Insensitive: embossed on the look's own menu background, else flat.
  if (!highlighted && hasDefaultBackground(menu)) {
    // The light copy goes one pixel right and down and is drawn first, so that the shadow copy
    // after it stays whole.
    ZamRect shifted{own.x + 1, own.y + 1, own.width, own.height};
    drawOnce(menu, port, item, shifted, look->buttonHighlight(), fill->foreground(), acceleratorWidth, clip);
  }
  drawOnce(menu, port, item, own, look->buttonShadow(), fill->foreground(), acceleratorWidth, clip);
}
