// Points in device units and in floating coordinates.
#pragma once

#include <cstdint>

struct ZamPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const ZamPoint& o) const { return x == o.x && y == o.y; }
  bool operator!=(const ZamPoint& o) const { return !(*this == o); }
};

struct ZamFloatPoint {
  float x = 0;
  float y = 0;
};
