/*
 * Reads bytes and little-endian numbers from a string in memory, moving one position forward. A
 * read that finds too few bytes fails and leaves the position unchanged.
 */
#include "zamvistra/display/internal/ZamByteReader.h"

#include <cstring>
#include <istream>

int ZamByteReader::get() {
  if (atEnd()) return -1;
  return static_cast<unsigned char>(bytes_[position_++]);
}

int ZamByteReader::peek() const {
  if (atEnd()) return -1;
  return static_cast<unsigned char>(bytes_[position_]);
}

bool ZamByteReader::readByte(std::uint8_t& value) {
  if (atEnd()) return false;
  value = static_cast<std::uint8_t>(bytes_[position_++]);
  return true;
}

bool ZamByteReader::readLe16(std::uint16_t& value) {
  std::uint8_t b[2];
  if (!readBytes(b, 2)) return false;
  value = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
  return true;
}

bool ZamByteReader::readLe32(std::uint32_t& value) {
  std::uint8_t b[4];
  if (!readBytes(b, 4)) return false;
  // Widened before shifting, since a byte of 128 or more shifted by 24 would overflow int.
  value = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
          (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  return true;
}

bool ZamByteReader::readBytes(std::uint8_t* out, std::size_t count) {
  // Compared with what is left, because position_ + count could wrap around.
  if (count > remaining()) return false;
  if (count) std::memcpy(out, bytes_.data() + position_, count);
  position_ += count;
  return true;
}

bool ZamByteReader::skip(std::size_t count) {
  if (count > remaining()) return false;
  position_ += count;
  return true;
}

bool ZamByteReader::seek(std::size_t position) {
  if (position > bytes_.size()) return false;
  position_ = position;
  return true;
}

const std::uint8_t* ZamByteReader::current() const {
  return reinterpret_cast<const std::uint8_t*>(bytes_.data()) + position_;
}

bool ZamReadStreamBytes(std::istream& in, std::string& bytes, std::size_t limit) {
  bytes.clear();
  char buffer[16384];
  while (in) {
    in.read(buffer, sizeof buffer);
    std::size_t got = static_cast<std::size_t>(in.gcount());
    // The size never exceeds the limit, so this subtraction cannot wrap.
    if (got > limit - bytes.size()) return false;
    bytes.append(buffer, got);
  }
  // The last, short read sets the fail bit as well as eof, so success is judged by eof without
  // bad.
  return in.eof() && !in.bad();
}
