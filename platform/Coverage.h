// Inside the platform layer only: which pixels a shape covers, rendered by
// cairo without antialiasing (or with it for text), as one byte per pixel
// over the shape's bounding box.
#pragma once

#include "platform/DrawingTypes.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace plat {

class Coverage {
 public:
  Coverage() = default;
  explicit Coverage(const Box& box);

  const Box& box() const { return box_; }
  std::uint8_t at(int x, int y) const {
    if (x < box_.left || y < box_.top || x >= box_.right || y >= box_.bottom) return 0;
    return alpha_[std::size_t(y - box_.top) * width() + (x - box_.left)];
  }
  void set(int x, int y, std::uint8_t value = 255) {
    if (x < box_.left || y < box_.top || x >= box_.right || y >= box_.bottom) return;
    alpha_[std::size_t(y - box_.top) * width() + (x - box_.left)] = value;
  }
  int width() const { return box_.right - box_.left; }
  int height() const { return box_.bottom - box_.top; }

  // Pixels this one covers and the other does not / does too.
  void subtract(const Coverage& other);
  void intersect(const Coverage& other);
  void unite(const Coverage& other);

  // Renders a path built in device coordinates (pixel x spans x .. x + 1).
  static Coverage fromPath(const Box& box, const std::function<void(cairo_t*)>& path, bool winding = true,
                           bool antialias = false);
  static Coverage fromStroke(const Box& box, const std::function<void(cairo_t*)>& path, double width,
                             cairo_line_cap_t cap, cairo_line_join_t join, const std::vector<double>& dashes);

 private:
  Box box_;
  std::vector<std::uint8_t> alpha_;
};

// Grows a box by a margin on every side.
Box inflate(const Box& box, int margin);

}  // namespace plat
