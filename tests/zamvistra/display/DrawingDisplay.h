// A display with its own empty settings directory, for drawing tests.
#pragma once

#include "SystemDirectory.h"
#include "platform/Image.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"

#include <string>

struct DrawingDisplay {
  SystemDirectory system;
  bool prepared;
  ZamDisplay display;

  // Settings: the text of the display's ini file.
  explicit DrawingDisplay(const std::string& settings = "") : prepared(prepare(settings)), display("DrawTest") {}

  // A palette of two named colours, locked for the test.
  ZamPalette* palette(const char* background, const char* foreground, std::uint16_t width = 0) {
    ZamPalette* p = display.getPalette(display.getColor(background), display.getColor(foreground), nullptr, nullptr,
                                       nullptr, nullptr, width, 0, 0, 0);
    p->lock();
    return p;
  }

  static plat::ColorRef rgbOf(const char* name) {
    std::uint16_t r, g, b;
    ZamColor::parseName(nullptr, name, &r, &g, &b);
    return plat::rgb(r >> 8, g >> 8, b >> 8);
  }

 private:
  bool prepare(const std::string& settings) {
    if (!settings.empty()) system.dir.write("DrawTest.ini", settings);
    return true;
  }
};
