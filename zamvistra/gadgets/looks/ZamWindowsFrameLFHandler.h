// The frame's handler of the windows look (look 1): one outline in the
// look's shadow colour; the win95 handler etches it with a second one.
#pragma once

#include "zamvistra/display/looks/ZamLFHandler.h"

class ZamAbstractPort;
class ZamFrame;
class ZamPalette;
class ZamRegion;
struct ZamPoint;
struct ZamRect;

class ZamWindowsFrameLFHandler : public ZamLFHandler {
 public:
  using ZamLFHandler::ZamLFHandler;
  // The six-point outline of the frame, open where the title is.
  virtual void drawFrame(ZamFrame* frame, ZamAbstractPort* port, const ZamRect& rect, const ZamRect& title,
                         const ZamRegion* clip);
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);
  // The outline's points for a frame rectangle and its title rectangle.
  static void outline(const ZamRect& rect, const ZamRect& title, bool rightToLeft, ZamPoint points[6]);

 protected:
  void drawOutline(ZamAbstractPort* port, ZamPalette* palette, const ZamPoint points[6], int dx, int dy,
                   const ZamRegion* clip);
};
