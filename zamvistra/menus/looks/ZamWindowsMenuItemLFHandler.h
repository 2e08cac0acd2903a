// The popup menus' renderer of the windows look (look 1): lays the items
// out in a column, measures the menu, finds the item under a point, draws
// the menu with highlight, check and radio marks and submenu arrows, and
// places cascading submenus.
#pragma once

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/looks/ZamLFHandler.h"

#include <cstdint>

class ZamAbstractPort;
class ZamAbstractView;
class ZamBitmap;
class ZamColor;
struct ZamEvent;
class ZamMenuItem;
class ZamPalette;
class ZamPopupMenu;
class ZamRegion;
class ZamTransformer;
class ZamWindowsLook;

class ZamWindowsMenuItemLFHandler : public ZamLFHandler {
 public:
  using ZamLFHandler::ZamLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  void drawMenu(ZamPopupMenu* menu, ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip,
                bool framed);
  // The item whose band reaches point.y; the last one below all.
  std::uint16_t whichItem(ZamPopupMenu* menu, const ZamPoint& point, const ZamTransformer* transformer);
  void itemBBox(ZamPopupMenu* menu, std::uint16_t index, ZamRect& rect, const ZamTransformer* transformer);
  void computeSize(ZamPopupMenu* menu, std::uint32_t& width, std::uint32_t& height);
  void layoutSize(ZamPopupMenu* menu, std::uint32_t& width, std::uint32_t& height);
  void setDefaultCursor(ZamAbstractView* view);
  // Closing a shown menu from the keyboard: Escape takes the menu off the
  // screen and lets a menu bar above it keep its title highlighted; F10
  // closes it and hands the key to its parent, which closes in turn.
  virtual void closeFromMenuBar(ZamPopupMenu* menu, ZamEvent& event);
  virtual void close(ZamPopupMenu* menu, ZamEvent& event);
  // Where the item's submenu opens on the screen; it flips to the other
  // side at the screen's edge.
  void placeSubMenu(ZamPopupMenu* menu, std::int32_t index, ZamPoint& point);
  // The same on a screen of that width.
  void placeSubMenu(ZamPopupMenu* menu, std::int32_t index, ZamPoint& point, std::int32_t screenWidth);
  std::uint32_t itemSpacing(const ZamMenuItem& item) const;
  // A palette whose foreground is the menu's background.
  ZamPalette* menuBackground(ZamPopupMenu* menu) const;
  virtual std::uint32_t cascadeDelay() const { return 0; }
  virtual std::uint32_t unmapDelay() const { return cascadeDelay(); }
  virtual bool raisedLook() const { return false; }
  // The mark bitmaps of the display, made on first use.
  ZamBitmap* checkMark() const;
  ZamBitmap* radioMark() const;

 protected:
  // Geometry of the look.
  virtual ZamRect column(const ZamRect& box) const;
  virtual std::int32_t contentLeft() const;
  virtual std::uint32_t contentNarrowing() const { return 23; }
  virtual std::uint32_t extraWidth() const { return 4; }
  virtual std::uint32_t extraHeight() const { return 2; }
  virtual std::int32_t overlap() const { return 7; }
  // Drawing of the look.
  // Within the clip: redrawing one item leaves the others as they are.
  virtual void drawFrame(ZamPopupMenu* menu, ZamAbstractPort* port, const ZamRect& box, bool framed,
                         const ZamRegion* clip);
  virtual void drawItem(ZamPopupMenu* menu, ZamAbstractPort* port, std::uint16_t index, const ZamRect& band,
                        std::uint32_t acceleratorWidth, const ZamRegion* clip);
  virtual void drawSeparatorLine(ZamAbstractPort* port, const ZamRect& band, ZamPalette* palette);
  virtual void drawCheck(ZamAbstractPort* port, ZamPalette* ink, const ZamRect& band, const ZamRect& content,
                         bool radio);
  // A triangle pointing away from the content, arrowSize wide and twice as high.
  void drawArrow(ZamAbstractPort* port, ZamPalette* ink, const ZamRect& band, const ZamRect& content);
  virtual std::int32_t arrowSize() const { return 5; }

  ZamWindowsLook* windowsLook() const;
  // The height of an item with its margins, and its band with the spacing.
  std::uint32_t itemHeight(ZamPopupMenu* menu, const ZamMenuItem& item) const;
  std::uint32_t widestAccelerator(ZamPopupMenu* menu) const;
  ZamRect contentOf(const ZamRect& band) const;
  // The ink's foreground on the background colour, shared.
  ZamPalette* inkOn(ZamPalette* ink, ZamColor* background) const;
  ZamRect boxOf(ZamPopupMenu* menu, const ZamTransformer* transformer) const;
  bool hasDefaultBackground(ZamPopupMenu* menu) const;
  void drawMark(ZamAbstractPort* port, ZamBitmap* mark, ZamPalette* ink, const ZamRect& cell) const;
};
