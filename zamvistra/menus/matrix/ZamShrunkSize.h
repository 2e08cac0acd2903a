// A width or height less a border or margin, stopping at zero: the matrix's
// areas are unsigned and a thick border must not wrap them round.
#pragma once

#include <cstdint>

inline std::uint32_t ZamShrunkSize(std::uint32_t size, std::uint32_t by) { return size > by ? size - by : 0; }
