// The toggle's handler of the windows look (look 1): a square outlined mark
// with a cross, or the round radio mark drawn from one-bit images at the
// look's two sizes; the label beside it; the focus frame round the label;
// and the pointer and keys, shared with the handler of look 2.
#pragma once

#include "zamvistra/display/looks/ZamLFHandler.h"

#include <cstdint>

class ZamAbstractPort;
class ZamPalette;
class ZamRegion;
class ZamToggle;
class ZamTransformer;
class ZamWindowsLook;
struct ZamEvent;
struct ZamRect;

class ZamWindowsToggleLFHandler : public ZamLFHandler {
 public:
  using ZamLFHandler::ZamLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);
  static ZamWindowsToggleLFHandler* of(const ZamToggle* toggle);

  // 13, or 16 with wide scroll bars.
  virtual std::uint32_t defaultCheckSize() const;
  virtual void setMode(ZamToggle*, std::int32_t) {}
  virtual void setAttribute(ZamToggle*, std::int32_t) {}
  void draw(ZamToggle* toggle, ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip);
  void drawHighlight(ZamToggle* toggle, ZamAbstractPort* port, const ZamTransformer* transformer,
                     const ZamRegion* clip);
  void computeHighlightRegion(ZamToggle* toggle, ZamRegion& region, const ZamTransformer* transformer);
  void markRegion(ZamToggle* toggle, ZamRegion& region, const ZamTransformer* transformer);
  bool handleEvent(ZamToggle* toggle, ZamEvent& event);

  // Draws the rows of a one-bit image (least significant bit first, rows of
  // one or two bytes) with the palette's foreground at a point.
  static void drawBits(ZamAbstractPort* port, ZamPalette* palette, const std::uint16_t* rows, int size, std::int32_t x,
                       std::int32_t y);
  // Every other pixel of the rectangle: the grey of an indeterminate mark.
  static void fillGray(ZamAbstractPort* port, ZamPalette* palette, const ZamRect& rect);

 protected:
  virtual void drawMark(ZamToggle* toggle, ZamAbstractPort* port, const ZamRect& mark);
  ZamWindowsLook* windowsLook() const;
  // The main palette, or the insensitive one.
  static ZamPalette* textPalette(ZamToggle* toggle);

 private:
  void drawCheckBox(ZamToggle* toggle, ZamAbstractPort* port, ZamPalette* palette, const ZamRect& mark);
  void drawRadio(ZamToggle* toggle, ZamAbstractPort* port, ZamPalette* palette, const ZamRect& mark);
  void drawLabel(ZamToggle* toggle, ZamAbstractPort* port, const ZamRect& box, const ZamRegion* clip);
  void release(ZamToggle* toggle);
};
