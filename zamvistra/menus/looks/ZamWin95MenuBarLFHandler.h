// The menu bars' handler of the win95 look (look 2): the bar in the look's
// menu colour, titles in the look's menu font and text colour unless the
// bar has its own, and insensitive titles embossed.
#pragma once

#include "zamvistra/menus/looks/ZamWindowsMenuBarLFHandler.h"

class ZamFont;

class ZamWin95MenuBarLFHandler : public ZamWindowsMenuBarLFHandler {
 public:
  using ZamWindowsMenuBarLFHandler::ZamWindowsMenuBarLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

 protected:
  ZamPalette* barFill(ZamMenuBar* bar) const override;
  ZamPalette* labelPalette(ZamMenuBar* bar) const override;
  void drawLabel(ZamMenuBar* bar, ZamAbstractPort* port, std::uint16_t index, const ZamRect& rect, bool highlighted,
                 const ZamRegion* clip) override;

 private:
  // The palette's colours in the font: a shared palette of the display.
  ZamPalette* inFont(ZamPalette* palette, ZamFont* font) const;
};
