/*
 * Spreads a change of length over weighted elements and lays them end to end from a start
 * position. Both sharing methods divide by weightSum(), cut each new size to a whole number, hold
 * it to the limit and place the next element where the last one ended. Cut fractions go to no
 * other element, so the sizes can miss the exact total.
 */
#include "zamvistra/graphics/internal/ZamElementChain.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The element's share of the change: weight x change / total weight, the
// product taken exactly and the division in floating point.
double shareOf(std::int32_t weight, std::int32_t change, std::int32_t total) {
  return double(std::int64_t(weight) * std::int64_t(change)) / double(float(total));
}

// Truncation toward zero, kept inside the 32-bit range so that an absurd
// file cannot make the conversion undefined.
std::int32_t truncatedToInt32(double value) {
  // The negated test also sends NaN here, since NaN fails any ordered comparison.
  if (!(value > double(std::numeric_limits<std::int32_t>::min()))) return std::numeric_limits<std::int32_t>::min();
  if (value >= double(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  return std::int32_t(std::trunc(value));
}

std::int32_t advanced(std::int32_t position, std::int32_t by) {
  std::int64_t sum = std::int64_t(position) + by;
  return std::int32_t(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ZamElementChain::~ZamElementChain() {
  while (!elements.empty()) {
    delete elements.back();
    elements.pop_back();
  }
}

std::int32_t ZamElementChain::weightSum() const {
  std::int64_t sum = 0;
  for (const ZamGeometryElement* element : elements) sum += element->weight;
  // An empty chain, or weights that cancel out such as 5 and -5, would otherwise lead to a
  // division by zero.
  if (sum == 0) return 1;
  return std::int32_t(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}

void ZamElementChain::shareFromReference(std::int32_t start, std::int32_t change) {
  const std::int32_t total = weightSum();
  std::int32_t position = start;
  for (ZamGeometryElement* element : elements) {
    // The cut comes after the addition: size 10 with share -0.5 gives 9.5 and so 9, while cutting
    // the share first would leave 10.
    std::int32_t s = element->bounded(truncatedToInt32(shareOf(element->weight, change, total) + element->size));
    element->setPlace(position, s);
    position = advanced(position, s);
  }
}

// Adds the share to currentSizeOf(element) instead of the stored size, with the limit as a floor.
void ZamElementChain::shareFromCurrent(std::int32_t start, std::int32_t change) {
  const std::int32_t total = weightSum();
  std::int32_t position = start;
  for (ZamGeometryElement* element : elements) {
    std::int32_t s =
        std::max(truncatedToInt32(currentSizeOf(element) + shareOf(element->weight, change, total)), element->limit);
    element->setPlace(position, s);
    position = advanced(position, s);
  }
}
