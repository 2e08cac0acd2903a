// The box a graphic covers, as a value: for the callers that read one field
// of it or hand it on rather than fill in a rectangle of their own.
#pragma once

#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/graphics/ZamGraphic.h"

// In the graphic's own coordinates when there is no transformer.
inline ZamRect ZamBoundingBoxOf(const ZamGraphic& graphic, const ZamTransformer* transformer = nullptr) {
  ZamRect box;
  graphic.boundingBox(box, transformer);
  return box;
}
