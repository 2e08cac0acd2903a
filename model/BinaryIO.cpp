#include "model/BinaryIO.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>

namespace {

void writeBigEndian(std::ostream& out, uint32_t value, int size) {
  char bytes[4];
  for (int i = 0; i < size; ++i) {
    bytes[i] = static_cast<char>((value >> (8 * (size - 1 - i))) & 0xFF);
  }
  out.write(bytes, size);
}

bool readBigEndian(std::istream& in, uint32_t& value, int size) {
  unsigned char bytes[4];
  if (!in.read(reinterpret_cast<char*>(bytes), size)) {
    return false;
  }
  value = 0;
  for (int i = 0; i < size; ++i) {
    value = (value << 8) | bytes[i];
  }
  return true;
}

// Reads count bytes in bounded chunks, so that a huge length read from a damaged file
// fails at the end of the data instead of allocating what the file claims.
bool readExactly(std::istream& in, std::string& bytes, size_t count) {
  constexpr size_t kChunk = 65536;
  bytes.clear();
  while (bytes.size() < count) {
    const size_t size = std::min(kChunk, count - bytes.size());
    const size_t start = bytes.size();
    bytes.resize(start + size);
    if (!in.read(&bytes[start], static_cast<std::streamsize>(size))) {
      return false;
    }
  }
  return true;
}

}  // namespace

void writeInt32(std::ostream& out, int32_t value) { writeBigEndian(out, static_cast<uint32_t>(value), 4); }

void writeFloat32(std::ostream& out, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  writeBigEndian(out, bits, 4);
}

void writeInt16(std::ostream& out, int16_t value) { writeBigEndian(out, static_cast<uint16_t>(value), 2); }

void writeString(std::ostream& out, const AppString& text) {
  // The characters go only up to the first NUL (a damaged file can bring one in), so the
  // length counts those, or the reader would take the next fields for characters.
  writeInt32(out, static_cast<int32_t>(std::strlen(text.c_str())));
  writeCText(out, text.c_str());
}

void writeCText(std::ostream& out, const char* text) {
  const char* characters = text != nullptr ? text : "";
  out.write(characters, static_cast<std::streamsize>(std::strlen(characters) + 1));
}

bool readInt32(std::istream& in, int32_t& value) {
  uint32_t bits;
  if (!readBigEndian(in, bits, 4)) {
    return false;
  }
  value = static_cast<int32_t>(bits);
  return true;
}

bool readFloat32(std::istream& in, float& value) {
  uint32_t bits;
  if (!readBigEndian(in, bits, 4)) {
    return false;
  }
  std::memcpy(&value, &bits, sizeof value);
  return true;
}

bool readInt16(std::istream& in, int16_t& value) {
  uint32_t bits;
  if (!readBigEndian(in, bits, 2)) {
    return false;
  }
  value = static_cast<int16_t>(static_cast<uint16_t>(bits));
  return true;
}

bool readString(std::istream& in, AppString& text) {
  int32_t length;
  if (!readInt32(in, length)) {
    return false;
  }
  if (length < 0) {
    in.setstate(std::ios::failbit);
    return false;
  }
  std::string bytes;
  if (!readExactly(in, bytes, static_cast<size_t>(length) + 1)) {
    return false;
  }
  bytes.pop_back();  // the stored NUL
  text = AppString(bytes);
  return true;
}

bool readCText(std::istream& in, char* text, int capacity) {
  if (capacity < 1) {
    in.setstate(std::ios::failbit);
    return false;
  }
  std::string read;
  int c;
  while ((c = in.get()) != std::char_traits<char>::eof() && c != '\0') {
    read += static_cast<char>(c);
    if (static_cast<int>(read.size()) >= capacity) {
      in.setstate(std::ios::failbit);
      return false;
    }
  }
  if (c != '\0') {
    return false;  // end of data before the NUL: get() has failed the stream
  }
  std::memcpy(text, read.c_str(), read.size() + 1);
  return true;
}
