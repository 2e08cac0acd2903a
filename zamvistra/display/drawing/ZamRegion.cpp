/*
 * Keeps a list of rectangles and a box around them, which the queries test first to skip the list.
 * Adding drops members that the new rectangle covers. The members live in the inline array or on
 * the heap, and members() picks the one in use, so a pointer from it must not be kept across
 * append or removeAt.
 */
#include "zamvistra/display/drawing/ZamRegion.h"

#include "zamvistra/display/drawing/ZamGeometry.h"

#include <algorithm>

namespace {

// Equal rectangles hold each other, so adding a duplicate changes nothing.
bool holds(const ZamRect& outer, const ZamRect& inner) {
  return outer.x <= inner.x && inner.right() <= outer.right() && outer.y <= inner.y && inner.bottom() <= outer.bottom();
}

bool overlaps(const ZamRect& a, const ZamRect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

std::uint32_t grown(std::uint32_t size, std::int32_t delta) {
  std::int64_t result = std::int64_t(size) + delta;
  return result < 0 ? 0u : static_cast<std::uint32_t>(std::min<std::int64_t>(result, 0xFFFFFFFF));
}

}  // namespace

// A smaller capacity than the inline one is ignored; capacity_ starts at 8 or more.
ZamRegion::ZamRegion(std::uint16_t capacity) {
  if (capacity > kInlineCapacity) {
    heap_ = new ZamRect[capacity];
    capacity_ = capacity;
  }
}

ZamRegion::ZamRegion(const ZamRect& rect, std::uint16_t capacity) : ZamRegion(capacity) {
  box_ = rect;
  members()[0] = rect;
  count_ = 1;
}

ZamRegion::ZamRegion(const ZamRegion& other) { *this = other; }

ZamRegion& ZamRegion::operator=(const ZamRegion& other) {
  if (&other == this) return *this;
  delete[] heap_;
  heap_ = nullptr;
  if (other.heap_ != nullptr) {
    // Allocated at the full capacity though only count_ members are copied, so that capacity_
    // stays true for append.
    heap_ = new ZamRect[other.capacity_];
    std::copy(other.heap_, other.heap_ + other.count_, heap_);
  } else {
    std::copy(other.inline_, other.inline_ + other.count_, inline_);
  }
  capacity_ = other.capacity_;
  count_ = other.count_;
  box_ = other.box_;
  return *this;
}

ZamRegion::~ZamRegion() { delete[] heap_; }

void ZamRegion::append(const ZamRect& rect) {
  if (count_ == capacity_) {
    auto* larger = new ZamRect[capacity_ + 1];
    std::copy(members(), members() + count_, larger);
    delete[] heap_;
    heap_ = larger;
    ++capacity_;
  }
  members()[count_++] = rect;
}

void ZamRegion::removeAt(int index) {
  ZamRect* list = members();
  std::copy(list + index + 1, list + count_, list + index);
  --count_;
  // Back at eight members the list returns to the inline array. The copy must come before the
  // delete.
  if (count_ == kInlineCapacity && heap_ != nullptr) {
    std::copy(heap_, heap_ + count_, inline_);
    delete[] heap_;
    heap_ = nullptr;
    capacity_ = kInlineCapacity;
  }
}

void ZamRegion::add(const ZamRect& r) {
  if (count_ == 0) {
    box_ = r;
    append(r);
    return;
  }
  // A member that overlaps nothing of a non-empty rectangle can neither hold it nor be held by it,
  // so the search below is not needed.
  if (!intersects(r)) {
    box_.add(r);
    append(r);
    return;
  }
  box_.add(r);
  // A member that holds r makes it redundant; the first one held by r is replaced by it. Partial
  // overlap leaves both in the list.
  for (int i = 0; i < count_; ++i) {
    if (holds(members()[i], r)) return;
    if (!holds(r, members()[i])) continue;
    members()[i] = r;
    // Runs from the end so that a removal shifts only members already tested. Those before i were
    // found not to be held by r.
    for (int j = count_ - 1; j > i; --j)
      if (holds(r, members()[j])) removeAt(j);
    return;
  }
  append(r);
}

// Members are not joined: with columns 0 to 9 and 10 to 19 as two members, a rectangle over 5 to
// 14 is not contained.
bool ZamRegion::contains(const ZamRect& r) const {
  if (count_ == 0 || !holds(box_, r)) return false;
  for (int i = 0; i < count_; ++i)
    if (holds(members()[i], r)) return true;
  return false;
}

bool ZamRegion::intersects(const ZamRect& r) const {
  if (count_ == 0 || !overlaps(r, box_)) return false;
  for (int i = 0; i < count_; ++i)
    if (overlaps(r, members()[i])) return true;
  return false;
}

void ZamRegion::intersection(const ZamRect& r) {
  for (int i = 0; i < count_; ++i) members()[i].intersection(r);
  // The box is clipped by itself, so it may be wider than the members left. Members over 0 to 9
  // and 90 to 99 clipped to 5 to 49 leave 5 to 9, but the box is 5 to 49.
  box_.intersection(r);
}

void ZamRegion::translate(std::int32_t dx, std::int32_t dy) {
  for (int i = 0; i < count_; ++i) {
    members()[i].x += dx;
    members()[i].y += dy;
  }
  box_.x += dx;
  box_.y += dy;
}

// x and y stay, so rectangles grow or shrink at the right and bottom only.
void ZamRegion::grow(std::int32_t dw, std::int32_t dh) {
  for (int i = 0; i < count_; ++i) {
    members()[i].width = grown(members()[i].width, dw);
    members()[i].height = grown(members()[i].height, dh);
  }
  box_.width = grown(box_.width, dw);
  box_.height = grown(box_.height, dh);
}

namespace {

void inverseMapRect(const ZamTransformer& t, ZamRect& rect) {
  if (t.isTranslationOnly() || t.hasNoRotation()) {
    t.inverse(rect);
    return;
  }
  // A rotating transformer: the bounding box of the four inverse-mapped corners.
  ZamPoint corners[4] = {{rect.x, rect.y},
                         {static_cast<std::int32_t>(rect.right()), rect.y},
                         {rect.x, static_cast<std::int32_t>(rect.bottom())},
                         {static_cast<std::int32_t>(rect.right()), static_cast<std::int32_t>(rect.bottom())}};
  // The corners are copies, so a failed inverse leaves the rectangle unchanged.
  for (ZamPoint& corner : corners)
    if (!t.inverse(corner)) return;
  rect = ZamPointsBox(4, corners);
}

}  // namespace

void ZamRegion::inverseTransform(const ZamTransformer* transformer) {
  if (transformer == nullptr || transformer->isIdentity()) return;
  if (transformer->isBad()) {
    ZamRect probe = box_;
    transformer->inverse(probe);  // warns once; the members stay as they are
    return;
  }
  for (int i = 0; i < count_; ++i) inverseMapRect(*transformer, members()[i]);
  // Mapped like a member, not rebuilt from them; after a rotation it can be larger than the
  // tightest box.
  inverseMapRect(*transformer, box_);
}
