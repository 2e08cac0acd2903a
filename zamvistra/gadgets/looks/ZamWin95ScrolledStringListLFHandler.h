// The scrolled string list's handler of the win95 look (look 2): the bars
// overlap the list's frame by two pixels.
#pragma once

#include "zamvistra/gadgets/looks/ZamWindowsScrolledStringListLFHandler.h"

class ZamWin95ScrolledStringListLFHandler : public ZamWindowsScrolledStringListLFHandler {
 public:
  using ZamWindowsScrolledStringListLFHandler::ZamWindowsScrolledStringListLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

 protected:
  std::int32_t overlap() const override { return 2; }
};
