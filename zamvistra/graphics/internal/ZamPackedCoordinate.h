// Coordinates packed in bytes of 7 bits: the least significant group first,
// each byte the group with bit 7 set, ended by a 0 byte (0 itself is the
// single byte 0). Point lists can be stored so in a binary stream; panel
// files keep them in text.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

// The bytes of one coordinate (taken as its 32 unsigned bits).
std::vector<std::uint8_t> ZamPackCoordinate(std::int32_t value);
void ZamWritePackedCoordinate(std::ostream& out, std::int32_t value);
// One coordinate; false, with the stream failed, when it breaks off or
// holds more than 32 bits.
bool ZamReadPackedCoordinate(std::istream& in, std::int32_t& value);
