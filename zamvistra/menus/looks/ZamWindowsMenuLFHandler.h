// The menus' handler of the windows look (look 1): the separator height
// and the palette of the highlighted item.
#pragma once

#include "zamvistra/display/looks/ZamLFHandler.h"

#include <cstdint>

class ZamAbstractMenu;
class ZamPalette;
class ZamWindowsLook;

class ZamWindowsMenuLFHandler : public ZamLFHandler {
 public:
  using ZamLFHandler::ZamLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  virtual std::uint32_t separatorHeight() const { return 3; }
  // Given to the look's menu palettes and the menu's selection palette.
  virtual void setMode(ZamAbstractMenu* menu, std::int32_t mode);
  virtual void setAttribute(ZamAbstractMenu* menu, std::int32_t word);
  // A shared palette in the selection colours with the menu's other attributes.
  virtual ZamPalette* selectionPalette(ZamAbstractMenu* menu);

 protected:
  ZamWindowsLook* windowsLook() const;
};
