// A display and a white bitmap port to draw gadgets on, with the toolkit's
// reports caught; the look comes from the display's settings.
#pragma once

#include "zamvistra/display/DrawingDisplay.h"
#include "zamvistra/display/ErrorRecorder.h"
#include "zamvistra/display/looks/ZamLookFeel.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/ZamGadgetModule.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

struct GadgetBoard : DrawingDisplay {
  static constexpr int kWidth = 120;
  static constexpr int kHeight = 80;

  // look: "windows" or "win95" (the platform's, when empty); more: further
  // lines of the display's settings.
  explicit GadgetBoard(const std::string& look = "", const std::string& more = "")
      : DrawingDisplay(look.empty() && more.empty()
                           ? std::string()
                           : "[DrawTest]\n" + (look.empty() ? "" : "look=" + look + "\n") + more) {
    ZamGadgetModuleInit();
    bitmap = new ZamBitmap(&display, kWidth, kHeight, 24);
    bitmap->lock();
    white = palette("white", "white");
    bitmap->fillRectangle(white, ZamRect{0, 0, kWidth, kHeight});
  }
  ~GadgetBoard() {
    white->unLock();
    bitmap->unLock();
  }
  plat::ColorRef at(int x, int y) const { return bitmap->image()->getPixel(x, y); }
  ZamWindowsLook* look() { return dynamic_cast<ZamWindowsLook*>(display.getLookFeel()); }
  static plat::ColorRef rgbOf(const ZamColor* color) {
    std::uint16_t r = 0, g = 0, b = 0;
    color->getRGB(&r, &g, &b);
    return plat::rgb(r >> 8, g >> 8, b >> 8);
  }
  // The foreground of one of the look's palettes, as the screen shows it.
  static plat::ColorRef inkOf(const ZamPalette* palette) { return rgbOf(palette->foreground()); }

  ErrorRecorder errors;
  ZamBitmap* bitmap;
  ZamPalette* white;
};

// The class fields of an object as a panel file holds them.
inline std::string written(const ZamGraphic& graphic) {
  std::ostringstream out;
  ZamOutputFile output(out, nullptr);
  graphic.write(output);
  return out.str();
}
