// The pixels of a decoded image in the form a bitmap of one display takes
// them: the depth of the bitmap to make, top-down rows for its
// device-independent transfer, the display colours the bitmap must keep and
// its transparent pixel.
//   mono image:            depth 1, rows of (width + 31) / 32 * 4 bytes,
//                          most significant bit first, a set bit a set pixel;
//   display over 8 bits:   4 bytes per pixel, 0, red, green, blue;
//   display of 8 bits:     one pixel value per byte, rows padded to 4 bytes,
//                          each colour matched once to a display colour.
#pragma once

#include "zamvistra/display/images/ZamImage.h"
#include "zamvistra/display/internal/ZamColorMatch.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

class ZamColor;
class ZamDisplay;

class ZamImagePixels {
 public:
  ZamImagePixels(ZamDisplay* display, const ZamImage& image, std::uint32_t matchDistance = kZamImageColorDistance);

  std::uint16_t depth() const { return depth_; }
  const std::vector<std::uint8_t>& data() const { return data_; }
  std::size_t rowBytes() const { return rowBytes_; }
  // The colours made for the pixels, each once, for the bitmap to keep.
  const std::vector<ZamColor*>& colors() const { return colors_; }
  // The pixel value of the image's transparent colour, or -1.
  std::int64_t transparentPixel() const { return transparentPixel_; }

 private:
  void convertMono(const ZamImage& image);
  void convertTrueColor(const ZamImage& image);
  void convertPalette(const ZamImage& image);
  std::uint8_t paletteValue(ZamImageColor color);

  ZamDisplay* display_;
  std::uint32_t matchDistance_;
  std::uint16_t depth_ = 1;
  std::size_t rowBytes_ = 0;
  std::vector<std::uint8_t> data_;
  std::vector<ZamColor*> colors_;
  std::map<std::uint32_t, std::uint8_t> valueOf_;  // 0x00RRGGBB to pixel value
  std::int64_t transparentPixel_ = -1;
};
