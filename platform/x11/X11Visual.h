// The visual the program's windows are drawn on: a TrueColor visual of the server, of
// whatever depth (15, 16, 24, 30 bits...). The windows' images are kept as 0x00RRGGBB
// words; what is sent of them becomes the visual's pixels, each colour through a table
// of its own, except on a visual whose pixels are those words already (24 bits in 32),
// where the store's rows go as they are.
#pragma once

#include "platform/DrawingTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct _XImage;  // Xlib's image, named only here

namespace plat {

class Image;

class X11Visual {
 public:
  // A visual a screen of the server offers, as the choice sees it.
  struct Offered {
    unsigned long id = 0;
    int visualClass = 0;  // Xlib's class of visual (TrueColor...)
    int depth = 0;
    unsigned long redMask = 0;
    unsigned long greenMask = 0;
    unsigned long blueMask = 0;
  };
  // The visual to draw on among those offered: the default one when it is a TrueColor
  // visual whose pixels hold nothing but their colours, else the deepest such visual;
  // none when the screen has no TrueColor visual (a palette screen), on which the
  // program cannot draw. A visual with bits besides its colours (an alpha channel) is
  // left out: what it shows of them would depend on a compositor.
  static std::optional<std::size_t> choose(const std::vector<Offered>& offered, unsigned long defaultId);

  X11Visual(unsigned long redMask, unsigned long greenMask, unsigned long blueMask);

  // Whether the visual's pixels are the store's words (red 0xFF0000, green 0xFF00,
  // blue 0xFF): then only a 32-bit pixel layout is needed to send the store as it is.
  bool holdsStoreWords() const { return storeWords_; }
  // The visual's pixel of a 0x00RRGGBB word, each colour rounded to the visual's bits.
  unsigned long pixelOf(std::uint32_t word) const {
    return red_[(word >> 16) & 0xFF] | green_[(word >> 8) & 0xFF] | blue_[word & 0xFF];
  }
  unsigned long white() const { return pixelOf(0xFFFFFF); }
  // Writes the store's pixels of the box into an image of the box's size, made by Xlib
  // for the visual's depth (the server's bits per pixel for it). Images of 8, 16 and 32
  // bits per pixel are written in this machine's byte order, which the image is then
  // told: Xlib turns them into the server's.
  void fill(_XImage* image, const Image& store, const Box& box) const;
  // The order of the bytes in this machine's words, as Xlib names it (LSBFirst, MSBFirst).
  static int hostByteOrder();

 private:
  std::array<std::uint32_t, 256> red_{};
  std::array<std::uint32_t, 256> green_{};
  std::array<std::uint32_t, 256> blue_{};
  bool storeWords_ = false;
};

}  // namespace plat
