// The table of colour names and their 8-bit components, in look-up order.
#pragma once

#include <cstdint>

struct ZamColorName {
  const char* name;
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

const ZamColorName* ZamColorNameTable(int* count);
