// The gadget root's handler of the windows look (look 1): the five derived
// palettes of a gadget and its relief frame.
#pragma once

#include "zamvistra/display/looks/ZamLFHandler.h"

#include <cstdint>

class ZamAbstractPort;
class ZamColor;
class ZamGadget;
class ZamPalette;
class ZamRegion;
class ZamTransformer;
class ZamWindowsLook;
struct ZamRect;

class ZamWindowsGadgetLFHandler : public ZamLFHandler {
 public:
  ZamWindowsGadgetLFHandler(ZamDisplay* display, ZamLookFeel* look);
  // Releases the five colours.
  ~ZamWindowsGadgetLFHandler() override;

  // The mode or attribute word given to the look's four button palettes.
  virtual void setMode(ZamGadget* gadget, std::int32_t mode);
  virtual void setAttribute(ZamGadget* gadget, std::int32_t word);
  virtual void computePalettes(ZamGadget* gadget);
  virtual void draw(ZamGadget* gadget, ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip);
  virtual void invert(ZamGadget*, bool) {}

  // A relief rectangle raised, or sunken when inverted, its inside filled
  // unless told otherwise. A gadget with the display's default colours is
  // drawn in the look's button colours.
  void drawRelief(ZamGadget* gadget, ZamAbstractPort* port, const ZamRect& rect, std::uint16_t thickness, bool inverted,
                  const ZamRegion* clip, bool filled = true) const;
  // Whether the gadget's palette has the display's default colours.
  bool hasDefaultColors(const ZamGadget* gadget) const { return keepsDefaultColors(gadget); }
  static bool keepsDefaultColors(const ZamGadget* gadget);
  // One of the five colours: 0 button text, 1 button face, 2 highlight,
  // 3 shadow, 4 frame.
  ZamColor* color(int index) const { return colors_[index]; }
  ZamWindowsLook* windowsLook() const;
  // The derived palettes of a gadget whose relief colours are these three.
  static void makePalettes(ZamGadget* gadget, ZamColor* relief1, ZamColor* relief2, ZamColor* relief3);

  static ZamLFHandler* make(ZamDisplay* display, ZamLookFeel* look);

 protected:
  // The look's four button palettes in the order this look touches them.
  virtual void buttonPalettes(ZamPalette* out[4]) const;

 private:
  ZamColor* colors_[5] = {};
};
