// The scrolled string list's handler of the windows look (look 1): where
// its bars stand beside the items. The handler of look 2 lets them overlap
// the list's sunken frame by two pixels.
#pragma once

#include "zamvistra/display/looks/ZamLFHandler.h"

#include <cstdint>

class ZamScrolledStringList;
struct ZamRect;

class ZamWindowsScrolledStringListLFHandler : public ZamLFHandler {
 public:
  using ZamLFHandler::ZamLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  // The bar's box beside the list's box for a bar of that cross size.
  virtual ZamRect barRect(const ZamScrolledStringList* list, const ZamRect& box, std::uint32_t direction,
                          std::uint32_t cross) const;
  // Whether the bars take the list's colours (not in the windows looks).
  virtual bool barsFollowListColors() const { return false; }

 protected:
  // How far a bar reaches into the list's box.
  virtual std::int32_t overlap() const { return 0; }
};
