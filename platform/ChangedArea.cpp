#include "platform/ChangedArea.h"

#include <algorithm>
#include <limits>

namespace plat {

namespace {

Box joined(const Box& a, const Box& b) {
  return Box{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
             std::max(a.bottom, b.bottom)};
}

long long areaOf(const Box& b) { return (long long)(b.right - b.left) * (b.bottom - b.top); }

bool holds(const Box& outer, const Box& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

// The pixels that joining two boxes adds to what they cover apart (overlaps counted
// twice, so that two overlapping boxes in line cost nothing to join).
long long wasteOf(const Box& a, const Box& b) { return areaOf(joined(a, b)) - areaOf(a) - areaOf(b); }

}  // namespace

void ChangedArea::add(const Box& box) {
  if (box.isEmpty()) return;
  Box grown = box;
  for (std::size_t i = 0; i < boxes_.size();) {
    if (holds(boxes_[i], grown)) return;  // what it took in lies inside too
    if (wasteOf(boxes_[i], grown) <= 0) {
      grown = joined(grown, boxes_[i]);
      boxes_.erase(boxes_.begin() + std::ptrdiff_t(i));
      i = 0;  // the box grew: those passed over may join it now
      continue;
    }
    ++i;
  }
  boxes_.push_back(grown);
  while (boxes_.size() > kMostBoxes) joinCheapestPair();
}

void ChangedArea::joinCheapestPair() {
  std::size_t first = 0, second = 1;
  long long least = std::numeric_limits<long long>::max();
  for (std::size_t i = 0; i < boxes_.size(); ++i)
    for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
      const long long waste = wasteOf(boxes_[i], boxes_[j]);
      if (waste < least) {
        least = waste;
        first = i;
        second = j;
      }
    }
  boxes_[first] = joined(boxes_[first], boxes_[second]);
  boxes_.erase(boxes_.begin() + std::ptrdiff_t(second));
}

}  // namespace plat
