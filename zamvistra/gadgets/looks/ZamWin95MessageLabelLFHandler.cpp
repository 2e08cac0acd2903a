/*
 * Draws the text of an insensitive label twice, a light copy and a dark one over it, each with a
 * palette derived from the label by withForeground.
 */
#include "zamvistra/gadgets/looks/ZamWin95MessageLabelLFHandler.h"

#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"

ZamLFHandler* ZamWin95MessageLabelLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95MessageLabelLFHandler(display, look);
}

void ZamWin95MessageLabelLFHandler::drawInsensitive(ZamMessageLabel* label, ZamAbstractPort* port, const ZamRect& rect,
                                                    const ZamRegion* clip) {
  auto* look = dynamic_cast<ZamWindowsLook*>(getLookFeel());
  ZamPalette* light = withForeground(label, look ? look->buttonHighlight() : label->getReliefPalette1());
  // Locked before the second palette is requested, so that both are held through the two drawText
  // calls. Each lock is paired with an unLock at the end; an early return added between them would
  // skip those.
  light->lock();
  ZamPalette* dark = withForeground(label, look ? look->buttonShadow() : label->getReliefPalette2());
  dark->lock();
  drawText(label, port, light, ZamRect{rect.x + 1, rect.y + 1, rect.width, rect.height}, clip);
  drawText(label, port, dark, rect, clip);
  dark->unLock();
  light->unLock();
}
