// The object part of an attachment: the attached graphic (not owned) and
// the place the last resize gave it.
#pragma once

#include "zamvistra/graphics/internal/ZamGeometryElement.h"

class ZamObjectElement : public ZamGeometryElement {
 public:
  // Limit 0; size and place from the object's box along the direction.
  ZamObjectElement(ZamGraphic* object, std::int32_t weight, std::uint32_t direction);

  void setPlace(std::int32_t position, std::int32_t size) override;
  // "weight limit size number".
  void write(std::ostream& out, const ZamObjectNumbering& numbering) const override;
  ZamObjectElement* asObject() override { return this; }

  ZamGraphic* object;
  std::int32_t position = 0;
  std::int32_t currentSize = 0;
};
