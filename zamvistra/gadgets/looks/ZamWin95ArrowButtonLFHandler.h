// The arrow button's handler of the win95 look (look 2): the button's relief
// or a relief box of its own, the arrow inset by 2 and engraved while the
// button is not sensitive.
#pragma once

#include "zamvistra/gadgets/looks/ZamWindowsArrowButtonLFHandler.h"

class ZamWin95ArrowButtonLFHandler : public ZamWindowsArrowButtonLFHandler {
 public:
  using ZamWindowsArrowButtonLFHandler::ZamWindowsArrowButtonLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  void draw(ZamArrowButton* button, ZamAbstractPort* port, const ZamTransformer* transformer,
            const ZamRegion* clip) override;
  ZamRect arrowSquare(const ZamArrowButton* button, const ZamRect& box) const override;
};
