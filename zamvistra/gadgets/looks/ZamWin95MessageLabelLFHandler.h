// The message label's handler of the win95 look (look 2): a label that is
// not sensitive is embossed, in the highlight colour one pixel right and
// down, then in the shadow colour in place.
#pragma once

#include "zamvistra/gadgets/looks/ZamWindowsMessageLabelLFHandler.h"

class ZamWin95MessageLabelLFHandler : public ZamWindowsMessageLabelLFHandler {
 public:
  using ZamWindowsMessageLabelLFHandler::ZamWindowsMessageLabelLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

 protected:
  void drawInsensitive(ZamMessageLabel* label, ZamAbstractPort* port, const ZamRect& rect,
                       const ZamRegion* clip) override;
};
