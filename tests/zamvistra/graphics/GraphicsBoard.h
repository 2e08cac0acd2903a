// A display and a white bitmap port to draw graphics on, with the
// toolkit's reports caught.
#pragma once

#include "zamvistra/display/DrawingDisplay.h"
#include "zamvistra/display/ErrorRecorder.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamPalette.h"

#include <gtest/gtest.h>

struct GraphicsBoard : DrawingDisplay {
  static constexpr int kWidth = 120;
  static constexpr int kHeight = 80;

  explicit GraphicsBoard(const std::string& settings = "") : DrawingDisplay(settings) {
    bitmap = new ZamBitmap(&display, kWidth, kHeight, 24);
    bitmap->lock();
    white = palette("white", "white");
    red = palette("white", "red");
    bitmap->fillRectangle(white, ZamRect{0, 0, kWidth, kHeight});
  }
  ~GraphicsBoard() {
    red->unLock();
    white->unLock();
    bitmap->unLock();
  }
  plat::ColorRef at(int x, int y) const { return bitmap->image()->getPixel(x, y); }
  bool inked(int x, int y) const { return at(x, y) != plat::rgb(255, 255, 255); }
  // The box of every pixel that is not white; empty when none.
  ZamRect ink() const {
    ZamRect box;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (inked(x, y)) box.add(ZamRect{x, y, 1, 1});
    return box;
  }

  ErrorRecorder errors;
  ZamBitmap* bitmap;
  ZamPalette* white;
  ZamPalette* red;
};
