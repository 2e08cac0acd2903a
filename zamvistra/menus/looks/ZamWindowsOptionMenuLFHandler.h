// The option menus' handler of the windows look (look 1): the label of the
// selection in the label area, the focus frame, and the button box with the
// drop-down arrow at the right end (the left end right to left). The arrow
// bitmap serves the combo boxes too.
#pragma once

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/looks/ZamLFHandler.h"

#include <cstdint>

class ZamAbstractPort;
class ZamBitmap;
class ZamFont;
class ZamGadget;
class ZamOptionMenu;
class ZamPalette;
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
  // The button box and the label area of the gadget's box; the button box
  // fills the height, or stands 2 pixels in from the top, the bottom and
  // the outer side.
  ZamRect buttonBox(const ZamRect& box) const;
  virtual bool insetsButton() const { return false; }
  virtual ZamRect labelArea(const ZamRect& box) const;
  void drawFocus(ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip) const;
  // A relief box, sunken while pressed or inverted, with the arrow bitmap
  // of that name in its middle (moved by a pixel while pressed).
  void drawArrowBox(ZamGadget* gadget, ZamAbstractPort* port, const ZamRect& box, bool pressed, const char* name,
                    const ZamRegion* clip) const;
  // The look's sunken frame, 2 pixels wide, around the gadget.
  void drawSunkenFrame(ZamGadget* gadget, ZamAbstractPort* port, const ZamTransformer* transformer,
                       const ZamRegion* clip) const;
  // The drop-down arrow bitmap of the display under that name, made once.
  ZamBitmap* arrowBitmap(const char* name) const;

 protected:
  ZamWindowsLook* windowsLook() const;
  // A text centred on the area's height, 3 pixels from its start, clipped to it.
  void drawText(ZamAbstractPort* port, ZamPalette* ink, const ZamRect& area, const char* text,
                const ZamRegion* clip) const;
  // The palette of a text in the look's colours of that palette and the given font.
  ZamPalette* inLookColors(ZamPalette* colors, ZamFont* font) const;
  std::uint32_t arrowWidth() const;
};
