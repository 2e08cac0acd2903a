// The gadget root's handler of the win95 look (look 2): the windows one,
// touching the look's palettes in its own order.
#pragma once

#include "zamvistra/gadgets/looks/ZamWindowsGadgetLFHandler.h"

class ZamWin95GadgetLFHandler : public ZamWindowsGadgetLFHandler {
 public:
  using ZamWindowsGadgetLFHandler::ZamWindowsGadgetLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

 protected:
  void buttonPalettes(ZamPalette* out[4]) const override;
};
