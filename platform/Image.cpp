/*
 * Keeps an image as one array of 32-bit words, row after row, and converts colours on the way in
 * and out. Setting pixels, filling and resizing pass through toWord, which reduces colours to
 * black or white in a monochrome image, and then report the touched box to markChanged. Boxes are
 * collected only after keepChanges, and takeChanges hands them over and starts afresh.
 */
#include "platform/Image.h"

#include <cairo.h>

#include <algorithm>

namespace plat {

// Negative sizes become 0. A monochrome image starts white, a colour one black.
Image::Image(int width, int height, bool monochrome)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      monochrome_(monochrome),
      pixels_(std::size_t(width_) * height_, monochrome ? 0x00FFFFFFu : 0u) {}

ColorRef Image::getPixel(int x, int y) const { return contains(x, y) ? fromWord(word(x, y)) : 0; }

void Image::setPixel(int x, int y, ColorRef color) {
  if (!contains(x, y)) return;
  word(x, y) = toWord(color);
  markChanged(Box{x, y, x + 1, y + 1});
}

void Image::fill(ColorRef color) {
  std::fill(pixels_.begin(), pixels_.end(), toWord(color));
  markChanged(Box{0, 0, width_, height_});
}

void Image::resize(int width, int height, ColorRef fillColor) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  // Rows change length with the width, so the kept part is copied row by row into a new array:
  // going from 4x3 to 2x5 keeps 2x3 pixels.
  std::vector<std::uint32_t> pixels(std::size_t(width) * height, toWord(fillColor));
  int keptWidth = std::min(width, width_);
  int keptHeight = std::min(height, height_);
  for (int y = 0; y < keptHeight; ++y) {
    auto row = pixels_.begin() + std::ptrdiff_t(y) * width_;
    std::copy(row, row + keptWidth, pixels.begin() + std::ptrdiff_t(y) * width);
  }
  pixels_.swap(pixels);
  width_ = width;
  height_ = height;
  // Boxes collected earlier refer to the old size; the whole new image replaces them.
  changes_.clear();
  markChanged(Box{0, 0, width_, height_});
}

void Image::keepChanges() {
  keepsChanges_ = true;
  markChanged(Box{0, 0, width_, height_});
}

// Clips the box to the image; right and bottom are exclusive.
void Image::markChanged(const Box& box) {
  if (!keepsChanges_) return;
  changes_.add(
      Box{std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, width_), std::min(box.bottom, height_)});
}

std::vector<Box> Image::takeChanges() {
  std::vector<Box> taken = changes_.boxes();
  changes_.clear();
  return taken;
}

std::uint32_t Image::toWord(ColorRef color) const {
  if (monochrome_) {
    int sum = redOf(color) + greenOf(color) + blueOf(color);
    // Compares the sum with 384 to avoid dividing: 200, 100 and 84 just reach white.
    return sum >= 3 * 128 ? 0x00FFFFFFu : 0u;
  }
  return (std::uint32_t(redOf(color)) << 16) | (std::uint32_t(greenOf(color)) << 8) | std::uint32_t(blueOf(color));
}

ColorRef Image::fromWord(std::uint32_t word) { return rgb((word >> 16) & 255, (word >> 8) & 255, word & 255); }

bool Image::savePng(const std::string& path) const {
  if (width_ == 0 || height_ == 0) return false;
  int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width_);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
  cairo_surface_flush(surface);
  unsigned char* out = cairo_image_surface_get_data(surface);
  for (int y = 0; y < height_; ++y) {
    // Rows are placed by cairo's stride, not by the image's own.
    auto* row = reinterpret_cast<std::uint32_t*>(out + std::size_t(y) * stride);
    for (int x = 0; x < width_; ++x) row[x] = word(x, y) | 0xFF000000u;
  }
  // cairo must be told of pixels written behind its back before it uses the surface again.
  cairo_surface_mark_dirty(surface);
  bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace plat
