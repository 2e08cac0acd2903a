// The popup menus' renderer of the win95 look (look 2): a raised double
// frame, flat highlight, etched separators, a drawn check mark, and
// insensitive items embossed.
#pragma once

#include "zamvistra/menus/looks/ZamWindowsMenuItemLFHandler.h"

class ZamWin95MenuItemLFHandler : public ZamWindowsMenuItemLFHandler {
 public:
  using ZamWindowsMenuItemLFHandler::ZamWindowsMenuItemLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  std::uint32_t cascadeDelay() const override { return 400; }
  bool raisedLook() const override { return true; }

 protected:
  ZamRect column(const ZamRect& box) const override;
  std::int32_t contentLeft() const override;
  std::uint32_t contentNarrowing() const override { return 28; }
  std::uint32_t extraWidth() const override { return 8; }
  std::uint32_t extraHeight() const override { return 10; }
  std::int32_t overlap() const override;
  void drawFrame(ZamPopupMenu* menu, ZamAbstractPort* port, const ZamRect& box, bool framed,
                 const ZamRegion* clip) override;
  void drawItem(ZamPopupMenu* menu, ZamAbstractPort* port, std::uint16_t index, const ZamRect& band,
                std::uint32_t acceleratorWidth, const ZamRegion* clip) override;
  void drawSeparatorLine(ZamAbstractPort* port, const ZamRect& band, ZamPalette* palette) override;
  void drawCheck(ZamAbstractPort* port, ZamPalette* ink, const ZamRect& band, const ZamRect& content,
                 bool radio) override;
  std::int32_t arrowSize() const override { return 4; }

 private:
  // The menu's own palette, with the look's menu text colour and font where
  // the menu keeps the display's default foreground and font.
  ZamPalette* textPalette(ZamPopupMenu* menu) const;
  void drawOnce(ZamPopupMenu* menu, ZamAbstractPort* port, const ZamMenuItem& item, const ZamRect& band,
                ZamPalette* ink, ZamColor* background, std::uint32_t acceleratorWidth, const ZamRegion* clip);
};
