// Fill patterns: monochrome patterns (a set bit draws the foreground, a clear
// bit the background) and colour patterns made from a colour bitmap. The
// pixels are kept as a drawing-layer image ready for a pattern brush.
#pragma once

#include "zamvistra/display/internal/ZamResource.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plat {
class Image;
}
class ZamBitmap;
class ZamDisplay;

// The drawing side of a pattern: its kind and its image.
struct ZamWindowsPattern {
  enum Kind : std::uint16_t { kSolid = 0, kClear = 1, kHatch = 2, kBitmap = 3 };
  std::uint16_t kind = kBitmap;
  std::uint16_t hatchStyle = 0;
  std::vector<std::uint8_t> bits;  // as given: rows of 16-bit aligned bytes, first pixel in the low bit
  std::shared_ptr<plat::Image> image;
};

class ZamPattern : public ZamResource {
 public:
  // Rows of ((width + 15) / 8) bytes reduced to an even count; the first
  // pixel of each byte in its least significant bit. All bits set makes a
  // solid pattern, none a clear one.
  ZamPattern(ZamDisplay* display, std::uint16_t width, std::uint16_t height, const std::uint8_t* bits,
             const char* name = nullptr);
  // The bitmap's size and a copy of its image.
  ZamPattern(ZamBitmap* bitmap, const char* name = nullptr);
  ~ZamPattern() override;

  std::uint16_t width() const { return width_; }
  std::uint16_t height() const { return height_; }
  const ZamWindowsPattern& windowsPattern() const { return pattern_; }
  std::uint16_t kind() const { return pattern_.kind; }
  virtual bool isColorPattern() const { return false; }

  static int rowBytes(std::uint16_t width) { return ((width + 15) / 8) & ~1; }

 protected:
  ZamPattern(ZamDisplay* display, const char* name);
  void copyBitmap(ZamBitmap* bitmap);

  std::uint16_t width_ = 0;
  std::uint16_t height_ = 0;
  ZamWindowsPattern pattern_;
};

// The table that turns a byte into the byte with its bits in reverse order.
const std::uint8_t* ZamBitReversalTable();
