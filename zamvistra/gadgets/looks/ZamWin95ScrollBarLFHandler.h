// The scroll bar's handler of the win95 look (look 2): a thumb whose length
// shows the visible part of the range (never under 5 pixels), arrows drawn
// as filled triangles and no outline round the trough.
#pragma once

#include "zamvistra/gadgets/looks/ZamWindowsScrollBarLFHandler.h"

class ZamWin95ScrollBarLFHandler : public ZamWindowsScrollBarLFHandler {
 public:
  static constexpr std::int32_t kShortestThumb = 5;

  using ZamWindowsScrollBarLFHandler::ZamWindowsScrollBarLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

 protected:
  void placeThumb(const ZamScrollBar* bar, std::int32_t troughStart, std::int32_t troughLength, std::int32_t barLength,
                  std::int32_t& thumbStart, std::int32_t& thumbLength) const override;
  void drawArrow(ZamScrollBar* bar, ZamAbstractPort* port, const ZamRect& box, int direction, bool held,
                 const ZamRegion* clip) override;
  ZamPalette* pressedPalette(ZamScrollBar* bar) const override;
  bool outlinesTrough() const override { return false; }
  std::uint32_t blinkShrink() const override { return 4; }
};
