// The menus' handler of the win95 look (look 2): wider separators.
#pragma once

#include "zamvistra/menus/looks/ZamWindowsMenuLFHandler.h"

class ZamWin95MenuLFHandler : public ZamWindowsMenuLFHandler {
 public:
  using ZamWindowsMenuLFHandler::ZamWindowsMenuLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  std::uint32_t separatorHeight() const override { return 7; }
};
