/*
 * Builds the image a pattern brush draws with, from monochrome bit rows or as a copy of a bitmap's
 * image, and keeps patterns listed with their display's resources. The two public constructors put
 * the new pattern at the front of the pattern list, the first of them only when it has a display.
 * The protected constructor lists nothing itself. The destructor takes the pattern out of both the
 * pattern and the colour pattern list, so neither keeps a pointer to a deleted object.
 */
#include "zamvistra/display/resources/ZamPattern.h"

#include "platform/Image.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColorPattern.h"

#include <algorithm>

const std::uint8_t* ZamBitReversalTable() {
  // Built once, on the first call; later calls return the same storage, so callers must not free
  // it.
  static const auto table = [] {
    std::vector<std::uint8_t> t(256);
    for (int b = 0; b < 256; ++b) {
      int r = 0;
      // Bit i moves to bit 7 - i: 6 (bits 1 and 2) becomes 0x40 | 0x20 = 0x60.
      for (int i = 0; i < 8; ++i)
        if (b & (1 << i)) r |= 0x80 >> i;
      t[b] = std::uint8_t(r);
    }
    return t;
  }();
  return table.data();
}

ZamPattern::ZamPattern(ZamDisplay* display, const char* name) : ZamResource(display, name) {}

ZamPattern::ZamPattern(ZamDisplay* display, std::uint16_t width, std::uint16_t height, const std::uint8_t* bits,
                       const char* name)
    : ZamResource(display, name), width_(width), height_(height) {
  // The row size is even: a width of 9 gives 24 / 8 = 3, cut to 2 bytes, and 17 gives 4. The
  // caller's bits must hold this many bytes for each row.
  int row = rowBytes(width);
  pattern_.bits.assign(bits, bits + std::size_t(row) * height);
  auto image = std::make_shared<plat::Image>(width, height, true);
  bool allSet = true, noneSet = true;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Pixel 10 of a row is bit 2 of its byte 1.
      bool set = (bits[std::size_t(y) * row + x / 8] >> (x % 8)) & 1;
      image->setPixel(x, y, set ? plat::rgb(255, 255, 255) : 0);
      allSet = allSet && set;
      noneSet = noneSet && !set;
    }
  }
  pattern_.image = image;
  // An empty pattern (width or height 0) runs no loop, leaves both flags true and so counts as
  // solid.
  pattern_.kind = allSet ? ZamWindowsPattern::kSolid : noneSet ? ZamWindowsPattern::kClear : ZamWindowsPattern::kBitmap;
  if (display) {
    auto& list = display->resources()->patterns();
    list.insert(list.begin(), this);
  }
}

ZamPattern::ZamPattern(ZamBitmap* bitmap, const char* name) : ZamResource(bitmap->getDisplay(), name) {
  copyBitmap(bitmap);
  auto& list = display_->resources()->patterns();
  list.insert(list.begin(), this);
}

void ZamPattern::copyBitmap(ZamBitmap* bitmap) {
  width_ = std::uint16_t(bitmap->width());
  height_ = std::uint16_t(bitmap->height());
  pattern_.kind = ZamWindowsPattern::kBitmap;
  // The pattern holds an Image object of its own rather than sharing the bitmap's, so it can
  // outlive the bitmap.
  pattern_.image = std::make_shared<plat::Image>(*bitmap->image());
}

ZamPattern::~ZamPattern() {
  // Without a display the pattern was never listed.
  if (display_ == nullptr) return;
  ZamDisplayResources* resources = display_->resources();
  auto& list = resources->patterns();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  auto& colored = resources->colorPatterns();
  // This list holds ZamColorPattern pointers, so each is converted to its ZamPattern base before
  // being compared with this.
  colored.erase(std::remove_if(colored.begin(), colored.end(),
                               [this](ZamColorPattern* p) { return static_cast<ZamPattern*>(p) == this; }),
                colored.end());
}
