// The option menus' handler of the win95 look (look 2): the button box
// inset by 2 pixels, the label area one pixel smaller on each side, and the
// look's sunken frame around the gadget.
#pragma once

#include "zamvistra/menus/looks/ZamWindowsOptionMenuLFHandler.h"

class ZamWin95OptionMenuLFHandler : public ZamWindowsOptionMenuLFHandler {
 public:
  using ZamWindowsOptionMenuLFHandler::ZamWindowsOptionMenuLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  void draw(ZamOptionMenu* menu, ZamAbstractPort* port, const ZamTransformer* transformer,
            const ZamRegion* clip) override;
  std::uint32_t buttonBoxWidth() const override { return 28; }
  bool insetsButton() const override { return true; }
  ZamRect labelArea(const ZamRect& box) const override;
};
