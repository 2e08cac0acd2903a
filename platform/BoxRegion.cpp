/*
 * Keeps an area as a list of boxes that share no pixel, so that its area is a plain sum and a
 * point lies in one box at most. Adding and subtracting both rest on cutAway, which splits a box
 * around a hole, while intersecting clips box against box. Right and bottom edges are exclusive
 * throughout.
 */
#include "platform/BoxRegion.h"

#include <algorithm>

namespace plat {

Box intersection(const Box& a, const Box& b) {
  Box result{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
             std::min(a.bottom, b.bottom)};
  // Boxes that do not meet would leave crossed edges here, so a default Box stands for every empty
  // result.
  if (result.isEmpty()) return Box{};
  return result;
}

namespace {

// The parts of a box outside another: up to four boxes (above, below, left, right).
void cutAway(const Box& box, const Box& hole, std::vector<Box>& out) {
  Box cut = intersection(box, hole);
  if (cut.isEmpty()) {
    out.push_back(box);
    return;
  }
  // The strips above and below take the full width and the side pieces only the height of the cut,
  // so no corner is covered twice. A hole 2..4 by 2..4 in a box 0..6 by 0..6 leaves two 6x2 strips
  // and two 2x2 boxes: 32 pixels, which is 36 less 4.
  if (box.top < cut.top) out.push_back({box.left, box.top, box.right, cut.top});
  if (cut.bottom < box.bottom) out.push_back({box.left, cut.bottom, box.right, box.bottom});
  if (box.left < cut.left) out.push_back({box.left, cut.top, cut.left, cut.bottom});
  if (cut.right < box.right) out.push_back({cut.right, cut.top, box.right, cut.bottom});
}

}  // namespace

Box BoxRegion::bounds() const {
  if (boxes_.empty()) return Box{};
  Box result = boxes_.front();
  for (const Box& b : boxes_) {
    result.left = std::min(result.left, b.left);
    result.top = std::min(result.top, b.top);
    result.right = std::max(result.right, b.right);
    result.bottom = std::max(result.bottom, b.bottom);
  }
  return result;
}

bool BoxRegion::contains(int x, int y) const {
  for (const Box& b : boxes_)
    if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) return true;
  return false;
}

long BoxRegion::area() const {
  long total = 0;
  for (const Box& b : boxes_) total += long(b.right - b.left) * (b.bottom - b.top);
  return total;
}

void BoxRegion::add(const Box& box) {
  if (box.isEmpty()) return;
  std::vector<Box> pieces{box};
  // Each existing box cuts the new one further, and only what lies outside all of them is
  // appended; a box already covered leaves no pieces.
  for (const Box& existing : boxes_) {
    std::vector<Box> next;
    for (const Box& piece : pieces) cutAway(piece, existing, next);
    pieces.swap(next);
  }
  boxes_.insert(boxes_.end(), pieces.begin(), pieces.end());
}

void BoxRegion::add(const BoxRegion& other) {
  for (const Box& b : other.boxes_) add(b);
}

void BoxRegion::subtract(const Box& box) {
  if (box.isEmpty()) return;
  std::vector<Box> next;
  for (const Box& b : boxes_) cutAway(b, box, next);
  boxes_.swap(next);
}

void BoxRegion::subtract(const BoxRegion& other) {
  for (const Box& b : other.boxes_) subtract(b);
}

void BoxRegion::intersect(const Box& box) {
  std::vector<Box> next;
  for (const Box& b : boxes_) {
    Box cut = intersection(b, box);
    if (!cut.isEmpty()) next.push_back(cut);
  }
  boxes_.swap(next);
}

void BoxRegion::intersect(const BoxRegion& other) {
  std::vector<Box> next;
  for (const Box& b : boxes_)
    for (const Box& o : other.boxes_) {
      Box cut = intersection(b, o);
      if (!cut.isEmpty()) next.push_back(cut);
    }
  boxes_.swap(next);
}

void BoxRegion::offset(int dx, int dy) {
  for (Box& b : boxes_) {
    b.left += dx;
    b.right += dx;
    b.top += dy;
    b.bottom += dy;
  }
}

}  // namespace plat
