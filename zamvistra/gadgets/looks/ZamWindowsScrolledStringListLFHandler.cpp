/*
 * Places a scroll bar against the right or lower edge of a list's box, or the left or upper edge
 * when the list asks for it, and moves it inwards by the overlap, which a derived handler may set.
 */
#include "zamvistra/gadgets/looks/ZamWindowsScrolledStringListLFHandler.h"

#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/lists/ZamScrolledStringList.h"

#include <algorithm>

ZamLFHandler* ZamWindowsScrolledStringListLFHandler::make(ZamDisplay* display, ZamLookFeel* look) {
  return new ZamWindowsScrolledStringListLFHandler(display, look);
}

ZamRect ZamWindowsScrolledStringListLFHandler::barRect(const ZamScrolledStringList* list, const ZamRect& box,
                                                       std::uint32_t direction, std::uint32_t cross) const {
  const std::int64_t o = overlap(), c = cross;
  // Both ends are drawn in by the overlap; a size of 3 with an overlap of 2 gives 0, not a wrapped
  // unsigned value.
  auto length = [o](std::uint32_t size) {
    return std::uint32_t(std::max<std::int64_t>(std::int64_t(size) - 2 * o, 0));
  };
  if (direction == ZamScrollBar::kVertical) {
    std::int64_t x = list->verticalBarOnLeft() ? box.x - c + o : box.x + std::int64_t(box.width) - o;
    return ZamRect{std::int32_t(x), std::int32_t(box.y + o), cross, length(box.height)};
  }
  std::int64_t y = list->horizontalBarOnTop() ? box.y - c + o : box.y + std::int64_t(box.height) - o;
  return ZamRect{std::int32_t(box.x + o), std::int32_t(y), length(box.width), cross};
}
