/*
 * Draws a frame's outline twice from one set of points, first in the shadow colour and then,
 * shifted by one pixel, in the highlight colour.
 */
#include "zamvistra/gadgets/looks/ZamWin95FrameLFHandler.h"

#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/gadgets/ZamFrame.h"
#include "zamvistra/graphics/ZamGraphic.h"

ZamLFHandler* ZamWin95FrameLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWin95FrameLFHandler(display, look);
}

void ZamWin95FrameLFHandler::drawFrame(ZamFrame* frame, ZamAbstractPort* port, const ZamRect& rect,
                                       const ZamRect& title, const ZamRegion* clip) {
  ZamPoint points[6];
  // One pixel smaller, so that the highlight copy stays inside the frame.
  ZamRect inner{rect.x, rect.y, rect.width > 1 ? rect.width - 1 : 1, rect.height > 1 ? rect.height - 1 : 1};
  // Both passes share these points; only the offset handed to drawOutline differs. A 100 by 60
  // frame is outlined as 99 by 59, so the shifted copy just fits. Sizes of 0 and 1 become 1.
  outline(inner, title, ZamGetRightToLeft(), points);
  auto* look = dynamic_cast<ZamWindowsLook*>(getLookFeel());
  drawOutline(port, look ? look->buttonShadow() : frame->getReliefPalette2(), points, 0, 0, clip);
  drawOutline(port, look ? look->buttonHighlight() : frame->getReliefPalette1(), points, 1, 1, clip);
}
