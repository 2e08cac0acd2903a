// What a screen shows of a window's image: the pixels last sent to it. Told the boxes
// drawn since, it answers the parts of them whose pixels differ from what the screen
// has, so that drawing the same pixels again (a text field redrawn for the blink of its
// caret) sends only what changed; and the boxes the screen lost (an expose), whatever
// they hold. Its cost grows with what was drawn, not with the image.
#pragma once

#include "platform/DrawingTypes.h"
#include "platform/Image.h"

#include <cstdint>
#include <vector>

namespace plat {

class SentImage {
 public:
  // The screen holds nothing of the image (a window newly shown): all of it goes next.
  void forget() { whole_ = true; }
  // Whether what goes next is the whole image: after forget(), or once its size changed.
  bool sendsWhole(const Image& image) const { return whole_ || image.width() != width_ || image.height() != height_; }
  // The boxes of the image to send, taken as sent: the whole image when it goes whole,
  // else the boxes lost and the parts of those drawn that differ from what was sent.
  std::vector<Box> take(const Image& image, const std::vector<Box>& drawn, const std::vector<Box>& lost);

  // The side of the squares a box drawn is compared in: each square that differs is
  // sent as the least box holding its differences.
  static constexpr int kSquare = 64;

 private:
  void copy(const Image& image, const Box& box);
  Box differences(const Image& image, const Box& box) const;
  void compare(const Image& image, const Box& box, std::vector<Box>& out);

  bool whole_ = true;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace plat
