// The toggle's handler of the win95 look (look 2): the mark sunken in the
// look's 3D colours, a filled check mark, a round mark of two rings of
// segments at the look's size and drawn with arcs at others.
#pragma once

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/gadgets/looks/ZamWindowsToggleLFHandler.h"

class ZamWin95ToggleLFHandler : public ZamWindowsToggleLFHandler {
 public:
  using ZamWindowsToggleLFHandler::ZamWindowsToggleLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  std::uint32_t defaultCheckSize() const override { return 13; }
  void setMode(ZamToggle* toggle, std::int32_t mode) override;
  void setAttribute(ZamToggle* toggle, std::int32_t word) override;

 protected:
  void drawMark(ZamToggle* toggle, ZamAbstractPort* port, const ZamRect& mark) override;

 private:
  // The inside's palette: none while insensitive.
  ZamPalette* insidePalette(ZamToggle* toggle) const;
  void drawSmallRadio(ZamToggle* toggle, ZamAbstractPort* port, const ZamPoint& at);
};
