// Rectangles in device units. A rectangle covers x .. x + width - 1 and
// y .. y + height - 1; one with width or height 0 is empty.
#pragma once

#include "zamvistra/display/drawing/ZamPoint.h"

#include <cstdint>

struct ZamRect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;

  bool isEmpty() const { return width == 0 || height == 0; }
  std::int64_t right() const { return std::int64_t(x) + width; }    // first column outside
  std::int64_t bottom() const { return std::int64_t(y) + height; }  // first row outside

  // Clips to the other rectangle; when nothing is left, width and height are
  // 0 (x and y keep their new values).
  void intersection(const ZamRect& other);
  // The bounding box of both; an empty operand is ignored.
  void add(const ZamRect& other);
  // Grows to hold the point.
  void addPoint(const ZamPoint& point);

  bool operator==(const ZamRect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
  bool operator!=(const ZamRect& o) const { return !(*this == o); }
};
