// One sized element of a layout chain: a guide, a gap or an attached
// object. Every resize computes the element's place again from its
// reference size, so repeated resizes do not drift.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>

class ZamGraphic;
class ZamObjectElement;

// The number an object carries in the panel file being written.
using ZamObjectNumbering = std::function<int(const ZamGraphic*)>;

class ZamGeometryElement {
 public:
  ZamGeometryElement(std::int32_t weight, std::int32_t limit, std::int32_t size)
      : weight(weight), limit(limit), size(size) {}
  virtual ~ZamGeometryElement() = default;
  ZamGeometryElement(const ZamGeometryElement&) = delete;
  ZamGeometryElement& operator=(const ZamGeometryElement&) = delete;

  // Where the last resize put the element; a plain gap keeps nothing.
  virtual void setPlace(std::int32_t, std::int32_t) {}
  // "weight limit size".
  virtual void write(std::ostream& out, const ZamObjectNumbering& numbering) const;
  virtual ZamObjectElement* asObject() { return nullptr; }

  // A limit may not ask for more than the size: a non-negative limit is
  // lowered to it, a negative one raised to it.
  void boundLimitBySize();
  // The size s bounded by the limit.
  std::int32_t bounded(std::int32_t s) const;

  std::int32_t weight;
  std::int32_t limit;
  std::int32_t size;
};
