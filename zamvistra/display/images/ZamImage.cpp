/*
 * Sets up the pixel store of a decoded image and turns its pixels into colours according to the
 * image's kind.
 */
#include "zamvistra/display/images/ZamImage.h"

bool ZamImage::sizeAllowed(std::int64_t width, std::int64_t height) {
  // Both sides are bounded before they are multiplied, so the product cannot overflow. 16384 by
  // 1024 just reaches the pixel limit.
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

bool ZamImage::allocate(Kind kind, std::int64_t width, std::int64_t height) {
  // Old contents go before the size check, so a refusal leaves the image empty.
  pixels_.clear();
  colors.clear();
  mask.clear();
  transparentIndex = -1;
  width_ = 0;
  height_ = 0;
  kind_ = kind;
  if (!sizeAllowed(width, height)) return false;
  width_ = static_cast<int>(width);
  height_ = static_cast<int>(height);
  pixels_.assign(static_cast<std::size_t>(width * height), 0);
  return true;
}

ZamImageColor ZamImage::colorAt(int x, int y) const {
  std::uint32_t value = pixel(x, y);
  switch (kind_) {
    case Kind::Mono:
      return value ? ZamImageColor{0, 0, 0} : ZamImageColor{255, 255, 255};
    case Kind::Indexed:
      return value < colors.size() ? colors[value] : ZamImageColor{};
    case Kind::Rgb:
      break;
  }
  return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value)};
}
