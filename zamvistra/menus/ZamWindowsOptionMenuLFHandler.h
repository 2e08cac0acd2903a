// The option menus' handler of the windows look (look 1): the label of the
// selection in the label area, the focus frame, and the button box with the
// drop-down arrow at the right end (the left end right to left). The arrow
// bitmap serves the combo boxes too.
#pragma once

#include "zamvistra/display/ZamLFHandler.h"
#include "zamvistra/display/ZamPoint.h"
#include "zamvistra/display/ZamRect.h"

#include <cstdint>

class ZamAbstractPort;
class ZamBitmap;
class ZamGadget;
class ZamOptionMenu;
class ZamRegion;
class ZamTransformer;
class ZamWindowsLook;

class ZamWindowsOptionMenuLFHandler : public ZamLFHandler {
 public:
  using ZamLFHandler::ZamLFHandler;
  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

  virtual void draw(ZamOptionMenu* menu, ZamAbstractPort* port, const ZamTransformer* transformer,
                    const ZamRegion* clip);
  // The drop-down's top-left corner on the screen: the gadget's bottom-left corner.
  ZamPoint dropDownPosition(ZamOptionMenu* menu) const;
  bool tracksDrag() const { return true; }
  // Whether a point of the gadget's view lies in the button box.
  bool overButton(ZamOptionMenu* menu, const ZamPoint& point) const;
  // What the drop-down leaves for the button box.
  virtual std::uint32_t buttonBoxWidth() const { return 23; }
  // The button box and the label area of the gadget's box.
  virtual ZamRect buttonBox(const ZamRect& box) const;
  virtual ZamRect labelArea(const ZamRect& box) const;
  void drawFocus(ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip) const;
  // A relief box, sunken while pressed or inverted, with the arrow bitmap
  // of that name in its middle (moved by a pixel while pressed).
  void drawArrowBox(ZamGadget* gadget, ZamAbstractPort* port, const ZamRect& box, bool pressed, const char* name,
                    const ZamRegion* clip) const;
  // The drop-down arrow bitmap of the display under that name, made once.
  ZamBitmap* arrowBitmap(const char* name) const;

 protected:
  ZamWindowsLook* windowsLook() const;
  std::uint32_t arrowWidth() const;
};
