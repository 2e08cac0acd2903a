// Drawing a popup menu in the windows look.
#include "zamvistra/menus/looks/ZamWindowsMenuItemLFHandler.h"

#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/menus/ZamMenuItem.h"
#include "zamvistra/menus/ZamPopupMenu.h"
#include "platform/Image.h"

#include <algorithm>

// Stacks the bands exactly as itemBBox() and whichItem() do, so the painted items match the ones
// hit. The frame gets the caller's clip, as it lies partly outside the inset that limits the
// items.
void ZamWindowsMenuItemLFHandler::drawMenu(ZamPopupMenu* menu, ZamAbstractPort* port, const ZamTransformer* transformer,
                                           const ZamRegion* clip, bool framed) {
  ZamRect box = boxOf(menu, transformer);
  drawFrame(menu, port, box, framed, clip);
  ZamRect inset = column(box);
  // The items are clipped to the inside of the menu.
  ZamRegion region = clip != nullptr ? *clip : ZamRegion(inset);
  region.intersection(inset);
  // Measured once for the whole menu, so that each item is given the same accelerator width.
  std::uint32_t acceleratorWidth = widestAccelerator(menu);
  std::int32_t y = inset.y;
  for (std::uint16_t i = 0; i < menu->getItemsCount() && y < inset.bottom(); ++i) {
    const ZamMenuItem& item = *menu->getItem(i);
    std::uint32_t height = itemHeight(menu, item) + itemSpacing(item);
    drawItem(menu, port, i, ZamRect{inset.x, y, inset.width, height}, acceleratorWidth, &region);
    y += std::int32_t(height);
  }
}

// A transparent menu skips the filled relief but can still get the outline when framed is set.
void ZamWindowsMenuItemLFHandler::drawFrame(ZamPopupMenu* menu, ZamAbstractPort* port, const ZamRect& box, bool framed,
                                            const ZamRegion* clip) {
  ZamWindowsLook* look = windowsLook();
  if (!menu->isTransparent()) {
    ZamPalette* fill = menuBackground(menu);
    ZamPalette* outline = look ? look->frame() : menu->getPalette();
    port->drawReliefRectangle(outline, fill, menu->getReliefPalette1(), menu->getReliefPalette2(), box,
                              menu->getThickness(), clip);
  }
  // Sizes above 1 keep the reduced rectangle at least one pixel wide and high, and keep the
  // unsigned subtraction from wrapping.
  if (framed && look != nullptr && box.width > 1 && box.height > 1) {
    ZamClipGuard guard(look->frame(), clip);
    port->drawRectangle(look->frame(), ZamRect{box.x, box.y, box.width - 1, box.height - 1});
  }
}

// Paints one row at the middle: a band at 10 with a height of 5 gets its line at 12. There is no
// clip parameter, so drawItem() must already have the palette under its guard.
void ZamWindowsMenuItemLFHandler::drawSeparatorLine(ZamAbstractPort* port, const ZamRect& band, ZamPalette* palette) {
  port->fillRectangle(palette, ZamRect{band.x, band.y + std::int32_t(band.height / 2), band.width, 1});
}

void ZamWindowsMenuItemLFHandler::drawMark(ZamAbstractPort* port, ZamBitmap* mark, ZamPalette* ink,
                                           const ZamRect& cell) const {
  // Only the mark's own pixels (black in the bitmap) are painted, in runs,
  // so that what lies under the cell shows through.
  const plat::Image* image = mark ? mark->image().get() : nullptr;
  if (image == nullptr) return;
  // Bounded by both the image and the cell, so a larger bitmap is cut off rather than spilling
  // over. Black pixels at 3, 4 and 5 of a row become a single fill 3 wide.
  for (int y = 0; y < image->height() && y < int(cell.height); ++y)
    for (int x = 0; x < image->width() && x < int(cell.width);) {
      int start = x;
      while (x < image->width() && x < int(cell.width) && image->getPixel(x, y) == plat::rgb(0, 0, 0)) ++x;
      if (x > start) port->fillRectangle(ink, ZamRect{cell.x + start, cell.y + y, std::uint32_t(x - start), 1});
      // An unpainted pixel leaves x where it was, and without this step the loop would not end.
      if (x == start) ++x;
    }
}

void ZamWindowsMenuItemLFHandler::drawCheck(ZamAbstractPort* port, ZamPalette* ink, const ZamRect& band,
                                            const ZamRect& content, bool radio) {
  std::int32_t x = ZamMenuItem::isRightToLeft() ? std::int32_t(content.right()) : content.x - 16;
  // The height is made signed before the subtraction because the offset may be negative: a band of
  // 20 puts the mark 2 below its top, one of 12 puts it 2 above.
  std::int32_t y = band.y + (std::int32_t(band.height) - 16) / 2;
  drawMark(port, radio ? radioMark() : checkMark(), ink, ZamRect{x, y, 16, 16});
}

// With the default size of 5, a band of 20 at 0 gives corners at heights 6 and 16 and the tip at
// 11. Starting one pixel off the content, the arrow takes 6 of the 7 pixels kept free on that
// side.
void ZamWindowsMenuItemLFHandler::drawArrow(ZamAbstractPort* port, ZamPalette* ink, const ZamRect& band,
                                            const ZamRect& content) {
  std::int32_t y0 = band.y + std::int32_t(band.height / 2) - 4;
  bool mirrored = ZamMenuItem::isRightToLeft();
  std::int32_t x = mirrored ? content.x - 1 : std::int32_t(content.right()) + 1;
  std::int32_t size = arrowSize();
  std::int32_t tip = mirrored ? x - size : x + size;
  ZamPoint points[3] = {{x, y0}, {tip, y0 + size}, {x, y0 + 2 * size}};
  port->fillPolygon(ink, 3, points);
}

// Works from back to front: highlight, then the line of a separator or tear-off, or else the text
// followed by mark and arrow. Without a windows look the highlight shows only through the
// selection palette.
void ZamWindowsMenuItemLFHandler::drawItem(ZamPopupMenu* menu, ZamAbstractPort* port, std::uint16_t index,
                                           const ZamRect& band, std::uint32_t acceleratorWidth, const ZamRegion* clip) {
  ZamWindowsLook* look = windowsLook();
  const ZamMenuItem& item = *menu->getItem(index);
  bool highlighted = index == menu->getSelectedItemIndex();
  ZamPalette* frame = look ? look->frame() : menu->getPalette();
  ZamPalette* fill = menuBackground(menu);
  ZamClipGuard guard({frame, fill}, clip);
  if (highlighted && look != nullptr) {
    guard.add(look->inverseSelection());
    port->fillRectangle(look->inverseSelection(), band);
    fill = look->inverseSelection();
  }
  ZamPalette* text = menu->getPalette();
  if (!menu->isSensitive() || !item.isSensitive()) text = menu->getInsensitivePalette();
  // Comes after the sensitivity test, so a highlighted item uses the selection palette even when
  // it is insensitive.
  if (highlighted) text = menu->getSelectionPalette();
  ZamRect content = contentOf(band);
  if (item.getKind() == ZamMenuItem::kSeparator) {
    drawSeparatorLine(port, band, frame);
    return;
  }
  if (item.getKind() == ZamMenuItem::kTearOff) {
    if (!item.isSensitive()) return;
    ZamPalette* dashes = highlighted ? text : frame;
    std::int32_t y = band.y + std::int32_t(band.height / 2);
    // Dashes of 4 with gaps of 4, the last one cut at the band's end: in a width of 98 it starts
    // at 96 and is 2 wide.
    for (std::uint32_t x = 0; x < band.width; x += 8)
      port->fillRectangle(dashes, ZamRect{band.x + std::int32_t(x), y, std::min<std::uint32_t>(4, band.width - x), 1});
    return;
  }
  // Only the text is narrowed by these 2 pixels; the mark and the arrow are still placed from the
  // full content.
  ZamRect inner{content.x, content.y, content.width > 2 ? content.width - 2 : 0, content.height};
  item.draw(port, text, menu->getReliefPalette1(), menu->getReliefPalette2(), inner, acceleratorWidth, clip);
  // item.draw() is handed the clip, but drawCheck() and drawArrow() are not, so the text palette
  // has to join the guard before they run or they could paint outside the redrawn region.
  guard.add(text);
  if (item.isChecked()) drawCheck(port, text, band, content, item.isRadio());
  if (item.getSubMenu() != nullptr) drawArrow(port, text, band, content);
}
