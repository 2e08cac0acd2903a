// The arrow button's handler of the windows look (look 1): the button's
// frame, or a box of its own, and an arrow of at most 9 pixels.
#pragma once

#include "zamvistra/display/looks/ZamLFHandler.h"

#include <cstdint>

class ZamAbstractPort;
class ZamArrowButton;
class ZamPalette;
class ZamRegion;
class ZamTransformer;
class ZamWindowsLook;
struct ZamRect;

class ZamWindowsArrowButtonLFHandler : public ZamLFHandler {
 public:
  using ZamLFHandler::ZamLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);
  static ZamWindowsArrowButtonLFHandler* of(const ZamArrowButton* button);

  virtual void draw(ZamArrowButton* button, ZamAbstractPort* port, const ZamTransformer* transformer,
                    const ZamRegion* clip);
  // The square the arrow is drawn in; empty when no arrow fits.
  virtual ZamRect arrowSquare(const ZamArrowButton* button, const ZamRect& box) const;

 protected:
  ZamWindowsLook* windowsLook() const;
  bool hasDefaultColors(const ZamArrowButton* button) const;
  static void drawArrow(ZamAbstractPort* port, ZamPalette* palette, const ZamRect& square, std::uint32_t direction,
                        const ZamRegion* clip);
  // The button's own frame drawing.
  void drawButtonFrame(ZamArrowButton* button, ZamAbstractPort* port, const ZamRect& box, const ZamRegion* clip);
};
