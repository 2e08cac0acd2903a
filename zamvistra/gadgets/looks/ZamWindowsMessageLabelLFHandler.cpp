/*
 * Draws the text of a message label for the Windows look. drawLabel chooses by sensitivity: a
 * sensitive label goes straight to drawText in its main palette, an insensitive one to
 * drawInsensitive, which picks a palette by the lightness of the background and ends in the same
 * drawText. The handler adds no fields of its own, so the palettes are looked up again at each
 * drawing.
 */
#include "zamvistra/gadgets/looks/ZamWindowsMessageLabelLFHandler.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"

ZamLFHandler* ZamWindowsMessageLabelLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWindowsMessageLabelLFHandler(display, look);
}

ZamPalette* ZamWindowsMessageLabelLFHandler::withForeground(ZamMessageLabel* label, ZamPalette* colour) {
  // Background, font and line settings come from the main palette, so only the text colour can
  // differ; a null colour keeps the main foreground as well.
  ZamPalette* main = label->getPalette();
  return label->getDisplay()->getPalette(main->background(), colour ? colour->foreground() : main->foreground(),
                                         nullptr, nullptr, main->font(), main->lineStyle(), main->lineWidth(), 0, 0, 0);
}

void ZamWindowsMessageLabelLFHandler::drawText(ZamMessageLabel* label, ZamAbstractPort* port, ZamPalette* palette,
                                               const ZamRect& rect, const ZamRegion* clip) {
  port->drawLabel(palette, label->getShownText(), rect, clip, int(label->drawnAlignment()));
}

void ZamWindowsMessageLabelLFHandler::drawLabel(ZamMessageLabel* label, ZamAbstractPort* port, const ZamRect& rect,
                                                const ZamTransformer*, const ZamRegion* clip) {
  if (label->isSensitive())
    drawText(label, port, label->getPalette(), rect, clip);
  else
    drawInsensitive(label, port, rect, clip);
}

bool ZamWindowsMessageLabelLFHandler::hasLightBackground(ZamMessageLabel* label) {
  // One component under 0x8000 is enough to make a background dark: 0xFFFF, 0xFFFF, 0x7FFF is not
  // light. A missing background counts as dark too.
  const ZamColor* background = label->getPalette()->background();
  return background != nullptr && background->red() >= 0x8000 && background->green() >= 0x8000 &&
         background->blue() >= 0x8000;
}

// On a light background the text is stippled through the insensitive
// palette's pattern; on a dark one the stipple would be lost, so the text takes
// the look's disabled-text colour.
void ZamWindowsMessageLabelLFHandler::drawInsensitive(ZamMessageLabel* label, ZamAbstractPort* port,
                                                      const ZamRect& rect, const ZamRegion* clip) {
  if (hasLightBackground(label)) {
    drawText(label, port, label->getInsensitivePalette(), rect, clip);
    return;
  }
  auto* look = dynamic_cast<ZamWindowsLook*>(getLookFeel());
  // Under a look that is not a ZamWindowsLook the insensitive palette lends its foreground
  // instead.
  ZamPalette* palette = withForeground(label, look ? look->grayed() : label->getInsensitivePalette());
  // withForeground hands the palette over unlocked, so it is held for the length of the drawing.
  palette->lock();
  drawText(label, port, palette, rect, clip);
  palette->unLock();
}
