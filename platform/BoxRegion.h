// An area made of non-overlapping boxes: the update region of a window and
// the visible part that painting is clipped to.
#pragma once

#include "platform/DrawingTypes.h"

#include <vector>

namespace plat {

class BoxRegion {
 public:
  BoxRegion() = default;
  explicit BoxRegion(const Box& box) { add(box); }

  bool isEmpty() const { return boxes_.empty(); }
  const std::vector<Box>& boxes() const { return boxes_; }
  // The smallest box holding the region (empty box when the region is).
  Box bounds() const;
  bool contains(int x, int y) const;
  // The number of pixels covered.
  long area() const;

  void clear() { boxes_.clear(); }
  void add(const Box& box);
  void add(const BoxRegion& other);
  void subtract(const Box& box);
  void subtract(const BoxRegion& other);
  void intersect(const Box& box);
  void intersect(const BoxRegion& other);
  void offset(int dx, int dy);

 private:
  std::vector<Box> boxes_;
};

Box intersection(const Box& a, const Box& b);

}  // namespace plat
