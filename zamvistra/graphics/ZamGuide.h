// One band of a holder's width or height; it owns the attachments that
// start at it.
#pragma once

#include "zamvistra/graphics/internal/ZamGeometryElement.h"

#include <vector>

class ZamGuideAttachment;

class ZamGuide : public ZamGeometryElement {
 public:
  ZamGuide(std::int32_t position, std::int32_t size, std::int32_t limit, std::int32_t weight)
      : ZamGeometryElement(weight, limit, size), position(position), currentPosition(position), currentSize(size) {}
  ~ZamGuide() override;

  void setPlace(std::int32_t newPosition, std::int32_t newSize) override {
    currentPosition = newPosition;
    currentSize = newSize;
  }
  // "weight limit size position currentSize currentPosition".
  void write(std::ostream& out, const ZamObjectNumbering& numbering) const override;

  std::int32_t position;
  std::vector<ZamGuideAttachment*> attachments;
  std::int32_t currentPosition;
  std::int32_t currentSize;
};
