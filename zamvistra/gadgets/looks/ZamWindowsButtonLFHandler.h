// The push button's handler of the windows look (look 1): the relief,
// raised or sunken, then the bitmap and label inside it, greyed when the
// button is not sensitive, with a dotted focus rectangle round the label
// while the button has the focus.
#pragma once

#include "zamvistra/display/looks/ZamLFHandler.h"

#include <cstdint>

class ZamAbstractPort;
class ZamButton;
class ZamPalette;
class ZamRegion;
class ZamTransformer;
class ZamWindowsLook;
struct ZamRect;

class ZamWindowsButtonLFHandler : public ZamLFHandler {
 public:
  using ZamLFHandler::ZamLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  void draw(ZamButton* button, ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip);
  virtual void setMode(ZamButton*, std::int32_t) {}
  virtual void setAttribute(ZamButton*, std::int32_t) {}
  // The outline of a default button, one pixel outside it.
  virtual void drawOutline(ZamButton* button, ZamAbstractPort* port, const ZamTransformer* transformer,
                           const ZamRegion* clip);
  virtual void drawContents(ZamButton* button, ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip);
  virtual void drawFrame(ZamButton* button, ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip);
  virtual void drawFocusRectangle(ZamButton* button, ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip);
  // Where the focus rectangle goes in a button's box.
  ZamRect focusRectangle(ZamButton* button, const ZamRect& rect) const;

 protected:
  ZamWindowsLook* windowsLook() const;
  // How far the contents sit inside the box.
  virtual std::int32_t innerMargin() const { return 3; }
};
