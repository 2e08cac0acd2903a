/*
 * Paints a text field's inside and then its sunken border, choosing between the look's palettes
 * and the field's own.
 */
#include "zamvistra/gadgets/looks/ZamWin95TextFieldLFHandler.h"

#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"

ZamLFHandler* ZamWin95TextFieldLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95TextFieldLFHandler(display, look);
}

void ZamWin95TextFieldLFHandler::drawFrame(ZamTextField* field, ZamAbstractPort* port, const ZamRect& rect,
                                           const ZamRegion* clip) {
  ZamWindowsLook* look = windowsLook();
  ZamPalette* fill = look && hasDefaultColors(field) ? look->inverseText() : field->getInversePalette();
  // Sizes are unsigned, so a side below 4 would wrap in the subtraction; a 100 by 20 field fills
  // 96 by 16.
  if (!field->isTransparent() && rect.width > 4 && rect.height > 4) {
    ZamClipGuard guard(fill, clip);
    port->fillRectangle(fill, ZamRect{rect.x + 2, rect.y + 2, rect.width - 4, rect.height - 4});
  }
  std::uint16_t thickness = field->getThickness();
  if (thickness == 0) return;
  ZamPalette* light = look ? look->buttonHighlight() : field->getReliefPalette1();
  ZamPalette* dark = look ? look->buttonShadow() : field->getReliefPalette2();
  // Passing dark before light makes the frame sunken; the two null palettes leave out outline and
  // fill, so the inside just painted stays.
  port->drawReliefRectangle(nullptr, nullptr, dark, light, rect, thickness, clip);
}
