// The push button's handler of the win95 look (look 2): the relief with a
// dark outer edge at the right and bottom (all round while pressed), the
// contents one pixel further in.
#pragma once

#include "zamvistra/gadgets/looks/ZamWindowsButtonLFHandler.h"

class ZamWin95ButtonLFHandler : public ZamWindowsButtonLFHandler {
 public:
  using ZamWindowsButtonLFHandler::ZamWindowsButtonLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  void drawOutline(ZamButton* button, ZamAbstractPort* port, const ZamTransformer* transformer,
                   const ZamRegion* clip) override;
  void drawFrame(ZamButton* button, ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip) override;

 protected:
  std::int32_t innerMargin() const override { return 4; }
};
