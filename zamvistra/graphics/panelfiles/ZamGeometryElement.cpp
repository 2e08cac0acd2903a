/*
 * Writes an element's three figures and relates a size to the limit, whose sign makes it a floor
 * or a ceiling.
 */
#include "zamvistra/graphics/internal/ZamGeometryElement.h"

#include <algorithm>
#include <ostream>

void ZamGeometryElement::write(std::ostream& out, const ZamObjectNumbering&) const {
  out << weight << ' ' << limit << ' ' << size;
}

// Afterwards bounded(size) gives size back: limit 30 with size 20 becomes 20.
void ZamGeometryElement::boundLimitBySize() {
  if (limit >= 0)
    limit = std::min(limit, size);
  else
    limit = std::max(limit, size);
}

std::int32_t ZamGeometryElement::bounded(std::int32_t s) const {
  return limit >= 0 ? std::max(s, limit) : std::min(s, limit);
}
