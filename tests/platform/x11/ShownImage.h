// What the X server shows of a window, read back whole (XGetImage), against the window's
// store, pixel for pixel. The server's pixels are read through the masks of the window's
// visual, so that a screen of another depth compares the same way: each channel shown is
// the store's brought to the bits the visual gives it (within one step of them when the
// visual has fewer bits than the store, which may round or cut).
#pragma once

#include "platform/DrawingTypes.h"
#include "platform/Image.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <string>

class ShownImage {
 public:
  // Reads what the server shows of the window now; nothing when it is not on the screen.
  ShownImage(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return;
    width_ = attributes.width;
    height_ = attributes.height;
    red_ = Channel(attributes.visual->red_mask);
    green_ = Channel(attributes.visual->green_mask);
    blue_ = Channel(attributes.visual->blue_mask);
    image_ = XGetImage(display, window, 0, 0, unsigned(width_), unsigned(height_), AllPlanes, ZPixmap);
  }
  ~ShownImage() {
    if (image_ != nullptr) XDestroyImage(image_);
  }
  ShownImage(const ShownImage&) = delete;
  ShownImage& operator=(const ShownImage&) = delete;

  // Empty when the server shows the store; else what differs: the sizes, or how many
  // pixels and the first of them.
  std::string differencesFrom(const plat::Image& store) const {
    if (image_ == nullptr) return "the window is not on the screen";
    if (width_ != store.width() || height_ != store.height())
      return "the screen shows " + std::to_string(width_) + " x " + std::to_string(height_) + ", the store is " +
             std::to_string(store.width()) + " x " + std::to_string(store.height());
    long differing = 0;
    std::string first;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        const unsigned long pixel = XGetPixel(image_, x, y);
        const plat::ColorRef kept = store.getPixel(x, y);
        if (red_.shows(pixel, plat::redOf(kept)) && green_.shows(pixel, plat::greenOf(kept)) &&
            blue_.shows(pixel, plat::blueOf(kept)))
          continue;
        if (differing++ == 0)
          first = "at " + std::to_string(x) + "," + std::to_string(y) + " shows red, green, blue " +
                  std::to_string(red_.of(pixel)) + "," + std::to_string(green_.of(pixel)) + "," +
                  std::to_string(blue_.of(pixel)) + " (of " + std::to_string(red_.bits) + " bits) for the store's " +
                  std::to_string(plat::redOf(kept)) + "," + std::to_string(plat::greenOf(kept)) + "," +
                  std::to_string(plat::blueOf(kept));
      }
    if (differing == 0) return "";
    return std::to_string(differing) + " of " + std::to_string(long(width_) * height_) + " pixels differ, the first " +
           first;
  }

 private:
  // A colour channel of the visual: where its bits lie in a pixel, and how many.
  struct Channel {
    Channel() = default;
    explicit Channel(unsigned long visualMask) : mask(visualMask) {
      while (mask != 0 && !((mask >> shift) & 1)) ++shift;
      for (unsigned long rest = mask >> shift; rest & 1; rest >>= 1) ++bits;
    }
    long of(unsigned long pixel) const { return long((pixel & mask) >> shift); }
    // Whether the pixel shows the store's 8-bit value of the channel.
    bool shows(unsigned long pixel, int value) const {
      const long shown = of(pixel);
      if (bits >= 8) return shown >> (bits - 8) == value;
      return std::labs(shown - long(value >> (8 - bits))) <= 1;
    }
    unsigned long mask = 0;
    int shift = 0;
    int bits = 0;
  };

  XImage* image_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  Channel red_, green_, blue_;
};
