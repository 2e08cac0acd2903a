/*
 * Draws the border of a titled frame as one open polyline. outline works out the six points from
 * the frame and title rectangles, and drawOutline paints a shifted copy of them, so a derived look
 * can use the same points at another offset.
 */
#include "zamvistra/gadgets/looks/ZamWindowsFrameLFHandler.h"

#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/ZamFrame.h"
#include "zamvistra/graphics/ZamGraphic.h"

ZamLFHandler* ZamWindowsFrameLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWindowsFrameLFHandler(display, look);
}

void ZamWindowsFrameLFHandler::outline(const ZamRect& rect, const ZamRect& title, bool rightToLeft,
                                       ZamPoint points[6]) {
  std::int32_t left = rect.x, right = std::int32_t(rect.right()) - 1, bottom = std::int32_t(rect.bottom()) - 1;
  // The top edge runs at half the title's height, so the title sits across the line: a height of
  // 12 puts it 6 below rect.y.
  std::int32_t top = rect.y + std::int32_t(title.height / 2);
  // The gap begins 2 pixels before the title. With a title of no width both ends fall on title.x
  // and the outline closes.
  std::int32_t gapStart = title.width ? title.x - 2 : title.x;
  std::int32_t gapEnd = title.width ? std::int32_t(title.right()) + 1 : title.x;
  // From one side of the gap round the frame to the other side.
  if (rightToLeft) {
    // These are the six points of the other branch in reverse order, so only the direction of
    // drawing differs.
    points[0] = ZamPoint{gapEnd, top};
    points[1] = ZamPoint{right, top};
    points[2] = ZamPoint{right, bottom};
    points[3] = ZamPoint{left, bottom};
    points[4] = ZamPoint{left, top};
    points[5] = ZamPoint{gapStart, top};
  } else {
    points[0] = ZamPoint{gapStart, top};
    points[1] = ZamPoint{left, top};
    points[2] = ZamPoint{left, bottom};
    points[3] = ZamPoint{right, bottom};
    points[4] = ZamPoint{right, top};
    points[5] = ZamPoint{gapEnd, top};
  }
}

void ZamWindowsFrameLFHandler::drawOutline(ZamAbstractPort* port, ZamPalette* palette, const ZamPoint points[6], int dx,
                                           int dy, const ZamRegion* clip) {
  ZamPoint moved[6];
  // Working on a copy leaves the caller's points as they were for a further pass.
  for (int i = 0; i < 6; ++i) moved[i] = ZamPoint{points[i].x + dx, points[i].y + dy};
  ZamClipGuard guard(palette, clip);
  port->drawPolyLine(palette, 6, moved);
}

void ZamWindowsFrameLFHandler::drawFrame(ZamFrame* frame, ZamAbstractPort* port, const ZamRect& rect,
                                         const ZamRect& title, const ZamRegion* clip) {
  ZamPoint points[6];
  outline(rect, title, ZamGetRightToLeft(), points);
  auto* look = dynamic_cast<ZamWindowsLook*>(getLookFeel());
  drawOutline(port, look ? look->buttonShadow() : frame->getPalette(), points, 0, 0, clip);
}
