// The string list's handler of the win95 look (look 2): the inside filled,
// then a sunken frame; rows two pixels in from each side.
#pragma once

#include "zamvistra/gadgets/looks/ZamWindowsStringListLFHandler.h"

class ZamWin95StringListLFHandler : public ZamWindowsStringListLFHandler {
 public:
  using ZamWindowsStringListLFHandler::ZamWindowsStringListLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  void drawFrame(ZamStringList* list, ZamAbstractPort* port, const ZamRect& box, const ZamRegion* clip) override;
  // The whole bounding box: the scroll bars of a scrolled list stand inside the frame.
  ZamRect frameBox(const ZamStringList* list, const ZamRect& listBox, const ZamTransformer* transformer) const override;

 protected:
  std::int32_t sideMargin() const override { return 2; }
};
