// An area made of rectangles: the union of a short list of members (which may
// overlap) with their bounding box. Up to eight members live inside the
// region; more use a heap array that grows one rectangle at a time.
#pragma once

#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/drawing/ZamTransformer.h"

#include <cstdint>

class ZamRegion {
 public:
  static constexpr std::uint16_t kInlineCapacity = 8;

  explicit ZamRegion(std::uint16_t capacity = kInlineCapacity);
  ZamRegion(const ZamRect& rect, std::uint16_t capacity = kInlineCapacity);
  ZamRegion(const ZamRegion& other);
  ZamRegion& operator=(const ZamRegion& other);
  ~ZamRegion();

  void add(const ZamRect& rect);
  // True when one single member holds the rectangle wholly.
  bool contains(const ZamRect& rect) const;
  // True when the rectangle overlaps the bounding box and a member; touching
  // edges do not count.
  bool intersects(const ZamRect& rect) const;
  // Clips every member and the bounding box (a member left empty stays counted).
  void intersection(const ZamRect& rect);
  void translate(std::int32_t dx, std::int32_t dy);
  // Adds to every width and height; results below 0 become 0.
  void grow(std::int32_t dw, std::int32_t dh);
  // Maps every member and the bounding box through the inverse transformer.
  void inverseTransform(const ZamTransformer* transformer);

  std::uint16_t count() const { return count_; }
  std::uint16_t capacity() const { return capacity_; }
  const ZamRect& member(int n) const { return members()[n]; }
  const ZamRect& boundingBox() const { return box_; }
  bool usesHeap() const { return heap_ != nullptr; }

 private:
  ZamRect* members() { return heap_ ? heap_ : inline_; }
  const ZamRect* members() const { return heap_ ? heap_ : inline_; }
  void append(const ZamRect& rect);
  void removeAt(int index);

  ZamRect box_;
  std::uint16_t capacity_ = kInlineCapacity;
  std::uint16_t count_ = 0;
  ZamRect inline_[kInlineCapacity];
  ZamRect* heap_ = nullptr;
};
