// A chain of owned elements along one direction that shares a change of
// size among its elements by their weights.
#pragma once

#include "zamvistra/graphics/internal/ZamGeometryElement.h"

#include <vector>

class ZamElementChain {
 public:
  static constexpr std::uint32_t kHorizontal = 32;
  static constexpr std::uint32_t kVertical = 64;

  explicit ZamElementChain(std::uint32_t direction) : direction(direction) {}
  virtual ~ZamElementChain();
  ZamElementChain(const ZamElementChain&) = delete;
  ZamElementChain& operator=(const ZamElementChain&) = delete;

  virtual std::int32_t getSize() const = 0;

  // Places the elements one after the other from the start position, each
  // sized from its reference size plus its share of the change.
  void shareFromReference(std::int32_t start, std::int32_t change);
  // The same from the sizes of the last resize (guides only), so that a
  // band keeps what the last resize gave it.
  void shareFromCurrent(std::int32_t start, std::int32_t change);

  std::uint32_t direction;
  std::vector<ZamGeometryElement*> elements;

 private:
  std::int32_t weightSum() const;
  virtual std::int32_t currentSizeOf(const ZamGeometryElement* element) const { return element->size; }
};
