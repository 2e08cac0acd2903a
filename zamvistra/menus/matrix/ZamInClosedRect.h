// Whether a point is on a rectangle, the first column and row past its
// right and bottom included, as the matrix's pointer tests count it.
#pragma once

#include "zamvistra/display/drawing/ZamRect.h"

#include <cstdint>

inline bool ZamInClosedRect(const ZamRect& rect, std::int32_t x, std::int32_t y) {
  return x >= rect.x && x <= rect.right() && y >= rect.y && y <= rect.bottom();
}
