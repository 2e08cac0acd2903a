/*
 * Stores a coordinate as groups of seven bits, lowest first, each with its high bit set, and ends
 * it with a zero byte. The reader reverses this, and on malformed input fails the stream and
 * leaves the value alone.
 */
#include "zamvistra/graphics/internal/ZamPackedCoordinate.h"

#include <istream>
#include <ostream>

std::vector<std::uint8_t> ZamPackCoordinate(std::int32_t value) {
  std::vector<std::uint8_t> bytes;
  // 300 gives 172, 130, 0. The unsigned shift makes a negative value end after five groups.
  for (auto rest = std::uint32_t(value); rest != 0; rest >>= 7) bytes.push_back(std::uint8_t((rest & 127u) | 128u));
  bytes.push_back(0);
  return bytes;
}

void ZamWritePackedCoordinate(std::ostream& out, std::int32_t value) {
  for (std::uint8_t byte : ZamPackCoordinate(value)) out.put(char(byte));
}

bool ZamReadPackedCoordinate(std::istream& in, std::int32_t& value) {
  std::uint32_t result = 0;
  // The first group takes the lowest bits: shifts 0, 7, 14, 21, then 28,
  // where only 4 bits are left.
  for (int shift = 0;; shift += 7) {
    int c = in.get();
    if (c == std::char_traits<char>::eof()) break;
    auto byte = std::uint32_t(c) & 255u;
    if (byte == 0) {
      value = std::int32_t(result);
      return true;
    }
    std::uint32_t group = byte & 127u;
    if ((byte & 128u) == 0 || shift > 28 || (shift == 28 && group > 15)) break;
    result |= group << shift;
  }
  in.setstate(std::ios::failbit);
  return false;
}
