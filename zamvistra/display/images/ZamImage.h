// A decoded image held in memory, apart from any display: what the image file
// readers produce and the bitmap writers consume. Turning it into display
// pixels (colour matching, device-independent rows) is the bitmap's business.
#pragma once

#include <cstdint>
#include <vector>

struct ZamImageColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

inline bool operator==(const ZamImageColor& a, const ZamImageColor& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

class ZamImage {
 public:
  // Mono: a pixel is 1 when set (foreground, black) and 0 otherwise.
  // Indexed: a pixel is an index into the colour table.
  // Rgb: a pixel is 0x00RRGGBB.
  enum class Kind { Mono, Indexed, Rgb };

  // Image files come from outside: sizes above these are refused before
  // anything is allocated.
  static constexpr std::int64_t kMaxSide = 16384;
  static constexpr std::int64_t kMaxPixels = std::int64_t{16} * 1024 * 1024;

  // True when both sides are positive and within the limits.
  static bool sizeAllowed(std::int64_t width, std::int64_t height);

  // Gives the image its kind and size with every pixel 0, no colours and no
  // mask; false (and the image left empty) when the size is not allowed.
  bool allocate(Kind kind, std::int64_t width, std::int64_t height);

  Kind kind() const { return kind_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }

  std::uint32_t pixel(int x, int y) const { return pixels_[index(x, y)]; }
  void setPixel(int x, int y, std::uint32_t value) { pixels_[index(x, y)] = value; }
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }

  // The colour of a pixel whatever the kind: mono pixels are black when set
  // and white otherwise; an index beyond the table is black.
  ZamImageColor colorAt(int x, int y) const;

  // Colour table of an indexed image.
  std::vector<ZamImageColor> colors;
  // Index of the transparent colour of an indexed image, or -1.
  std::int32_t transparentIndex = -1;
  // One byte per pixel, 1 where the pixel is transparent; empty when none is.
  std::vector<std::uint8_t> mask;

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  Kind kind_ = Kind::Mono;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};
