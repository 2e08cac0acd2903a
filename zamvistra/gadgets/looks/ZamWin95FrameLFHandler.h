// The frame's handler of the win95 look (look 2): the outline etched, in
// the shadow colour and again one pixel right and down in the highlight.
#pragma once

#include "zamvistra/gadgets/looks/ZamWindowsFrameLFHandler.h"

class ZamWin95FrameLFHandler : public ZamWindowsFrameLFHandler {
 public:
  using ZamWindowsFrameLFHandler::ZamWindowsFrameLFHandler;
  void drawFrame(ZamFrame* frame, ZamAbstractPort* port, const ZamRect& rect, const ZamRect& title,
                 const ZamRegion* clip) override;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);
};
