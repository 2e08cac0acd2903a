// A drawing surface in memory: the backing store of a window, a bitmap or a
// printer page. Pixels are 24-bit colours; a monochrome image holds only black
// and white.
#pragma once

#include "platform/ChangedArea.h"
#include "platform/DrawingTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

class Image {
 public:
  Image(int width, int height, bool monochrome = false);

  int width() const { return width_; }
  int height() const { return height_; }
  bool isMonochrome() const { return monochrome_; }
  // Bits per pixel as a drawing context reports them: 1 or 24.
  int depth() const { return monochrome_ ? 1 : 24; }

  // Outside the image: 0 (black) and nothing is set.
  ColorRef getPixel(int x, int y) const;
  void setPixel(int x, int y, ColorRef color);
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  void fill(ColorRef color);
  // Changes the size in place, keeping the pixels that still fit and filling
  // the new area with the colour: whatever draws on this image keeps drawing
  // on it.
  void resize(int width, int height, ColorRef fillColor);

  // What changed since the changes were last taken, kept once asked for (a window's
  // backing store, of which a screen is sent only what changed): the whole image
  // from then on, and whatever a drawing context, setPixel, fill or resize sets
  // after. Pixels written through data() or word() are the writer's to mark.
  void keepChanges();
  void markChanged(const Box& box);
  std::vector<Box> takeChanges();

  // Rows of 0x00RRGGBB words, stride() bytes apart.
  std::uint32_t* data() { return pixels_.data(); }
  const std::uint32_t* data() const { return pixels_.data(); }
  int stride() const { return width_ * 4; }
  std::uint32_t& word(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
  std::uint32_t word(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }

  // A monochrome image keeps white for colours whose mean intensity is at
  // least half, black for the others.
  std::uint32_t toWord(ColorRef color) const;
  static ColorRef fromWord(std::uint32_t word);

  // Writes the image as a PNG file; false on failure.
  bool savePng(const std::string& path) const;

 private:
  int width_;
  int height_;
  bool monochrome_;
  std::vector<std::uint32_t> pixels_;
  bool keepsChanges_ = false;
  ChangedArea changes_;
};

}  // namespace plat
