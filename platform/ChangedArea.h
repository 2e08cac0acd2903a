// Where an image changed since it was last shown: a few boxes that together cover
// every pixel drawn, more at times, never less. Kept with each primitive drawn, so
// it stays small and cheap: a box inside one already kept adds nothing, boxes that
// waste nothing joined become one, and past a handful the two whose joining wastes
// least are joined.
#pragma once

#include "platform/DrawingTypes.h"

#include <vector>

namespace plat {

class ChangedArea {
 public:
  bool isEmpty() const { return boxes_.empty(); }
  const std::vector<Box>& boxes() const { return boxes_; }
  void add(const Box& box);
  void clear() { boxes_.clear(); }

  // The most boxes kept.
  static constexpr std::size_t kMostBoxes = 16;

 private:
  void joinCheapestPair();
  std::vector<Box> boxes_;
};

}  // namespace plat
