/*
 * Measures a graphic along one direction so that a guide layout can handle it as an element with a
 * size and a weight. setPlace only records the outcome here; the graphic itself is not moved.
 */
#include "zamvistra/graphics/panelfiles/ZamObjectElement.h"

#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGuideHandler.h"

#include <ostream>

ZamObjectElement::ZamObjectElement(ZamGraphic* object, std::int32_t weight, std::uint32_t direction)
    : ZamGeometryElement(weight, 0, 0), object(object) {
  ZamRect box;
  object->boundingBox(box, nullptr);
  const bool horizontal = direction == ZamGuideHandler::kHorizontal;
  // size keeps the measured extent, while currentSize is replaced by setPlace.
  size = currentSize = std::int32_t(horizontal ? box.width : box.height);
  position = horizontal ? box.x : box.y;
}

void ZamObjectElement::setPlace(std::int32_t newPosition, std::int32_t newSize) {
  position = newPosition;
  currentSize = newSize;
}

void ZamObjectElement::write(std::ostream& out, const ZamObjectNumbering& numbering) const {
  ZamGeometryElement::write(out, numbering);
  out << ' ' << (numbering ? numbering(object) : -1);
}
