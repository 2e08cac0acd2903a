/*
 * Keeps a copy of the pixels last sent and works out which boxes of the image to send next. take
 * either starts afresh with the whole image or walks the lost boxes and then the drawn ones; each
 * box it answers is copied into pixels_ in the same step, so the copy matches the screen only if
 * the caller sends every box returned. The boxes found are joined at the end to make fewer, larger
 * ones.
 */
#include "platform/SentImage.h"

#include "platform/BoxRegion.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <tuple>

namespace plat {

namespace {

// Joins boxes that lie side by side with the same top and bottom, then those that lie
// one above the other with the same sides: a large area drawn anew goes as one box,
// not square by square.
std::vector<Box> joinedBoxes(std::vector<Box> boxes) {
  // Each box is compared only with the last one joined, so the sort must bring neighbours next to
  // each other first.
  const auto joinRuns = [&boxes](auto order, auto follows, auto join) {
    std::sort(boxes.begin(), boxes.end(), order);
    std::vector<Box> joined;
    for (const Box& b : boxes) {
      if (!joined.empty() && follows(joined.back(), b))
        join(joined.back(), b);
      else
        joined.push_back(b);
    }
    boxes.swap(joined);
  };
  joinRuns(
      [](const Box& a, const Box& b) { return std::tie(a.top, a.bottom, a.left) < std::tie(b.top, b.bottom, b.left); },
      [](const Box& a, const Box& b) { return a.top == b.top && a.bottom == b.bottom && a.right == b.left; },
      [](Box& a, const Box& b) { a.right = b.right; });
  // Works on the rows the first pass made: four full squares in a two by two block become two
  // boxes of 128 by 64, then one of 128 by 128.
  joinRuns(
      [](const Box& a, const Box& b) { return std::tie(a.left, a.right, a.top) < std::tie(b.left, b.right, b.top); },
      [](const Box& a, const Box& b) { return a.left == b.left && a.right == b.right && a.bottom == b.top; },
      [](Box& a, const Box& b) { a.bottom = b.bottom; });
  return boxes;
}

// The pixels of a row of the image from a column on.
const std::uint32_t* rowOf(const Image& image, int x, int y) {
  return image.data() + std::size_t(y) * std::size_t(image.width()) + std::size_t(x);
}

// The next multiple of the square's side after a coordinate (not negative).
int nextEdge(int at) { return (at / SentImage::kSquare + 1) * SentImage::kSquare; }

}  // namespace

std::vector<Box> SentImage::take(const Image& image, const std::vector<Box>& drawn, const std::vector<Box>& lost) {
  const Box all{0, 0, image.width(), image.height()};
  std::vector<Box> out;
  if (sendsWhole(image)) {
    whole_ = false;
    width_ = image.width();
    height_ = image.height();
    // Gives pixels_ the size of the image, which the row arithmetic of later calls relies on.
    pixels_.assign(image.data(), image.data() + std::size_t(width_) * std::size_t(height_));
    if (!all.isEmpty()) out.push_back(all);
    return out;
  }
  // Lost boxes go first and are copied at once, so a drawn box over the same area finds no
  // difference there and is not sent twice.
  for (const Box& box : lost) {
    const Box part = intersection(box, all);
    if (part.isEmpty()) continue;
    copy(image, part);
    out.push_back(part);
  }
  for (const Box& box : drawn) compare(image, intersection(box, all), out);
  return joinedBoxes(std::move(out));
}

void SentImage::compare(const Image& image, const Box& box, std::vector<Box>& out) {
  if (box.isEmpty()) return;
  for (int top = box.top; top < box.bottom; top = nextEdge(top))
    for (int left = box.left; left < box.right; left = nextEdge(left)) {
      // Squares lie on a fixed grid, cut to the box: one from 10 to 130 is compared as 10 to 64,
      // 64 to 128 and 128 to 130.
      const Box square{left, top, std::min(nextEdge(left), box.right), std::min(nextEdge(top), box.bottom)};
      const Box changed = differences(image, square);
      if (changed.isEmpty()) continue;
      copy(image, changed);
      out.push_back(changed);
    }
}

Box SentImage::differences(const Image& image, const Box& box) const {
  int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
  const std::size_t width = std::size_t(box.right - box.left);
  for (int y = box.top; y < box.bottom; ++y) {
    const std::uint32_t* now = rowOf(image, box.left, y);
    const std::uint32_t* sent = &pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(box.left)];
    if (std::memcmp(now, sent, width * sizeof(std::uint32_t)) == 0) continue;
    // The rows are known to differ somewhere, so both searches stop inside the row without a
    // bounds check.
    std::size_t first = 0, last = width - 1;
    while (now[first] == sent[first]) ++first;
    while (now[last] == sent[last]) --last;
    left = std::min(left, box.left + int(first));
    right = std::max(right, box.left + int(last) + 1);
    top = std::min(top, y);
    bottom = y + 1;
  }
  // With no differing row left stays at INT_MAX, and the empty box is returned.
  return left < right ? Box{left, top, right, bottom} : Box{};
}

void SentImage::copy(const Image& image, const Box& box) {
  const std::size_t width = std::size_t(box.right - box.left);
  for (int y = box.top; y < box.bottom; ++y)
    std::memcpy(&pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(box.left)], rowOf(image, box.left, y),
                width * sizeof(std::uint32_t));
}

}  // namespace plat
