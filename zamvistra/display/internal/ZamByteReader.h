// A bounds-checked cursor over the bytes of an image file: every read says
// whether the bytes were there, so a short or lying file never reads past
// its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

class ZamByteReader {
 public:
  explicit ZamByteReader(const std::string& bytes) : bytes_(bytes) {}

  std::size_t size() const { return bytes_.size(); }
  std::size_t position() const { return position_; }
  std::size_t remaining() const { return bytes_.size() - position_; }
  bool atEnd() const { return position_ >= bytes_.size(); }

  // The next byte (0 to 255), or -1 at the end.
  int get();
  int peek() const;
  bool readByte(std::uint8_t& value);
  bool readLe16(std::uint16_t& value);
  bool readLe32(std::uint32_t& value);
  // Copies count bytes; false, and nothing consumed, when fewer remain.
  bool readBytes(std::uint8_t* out, std::size_t count);
  bool skip(std::size_t count);
  // Moves to an absolute position; false when it lies beyond the end.
  bool seek(std::size_t position);
  // The bytes from the position to the end.
  const std::uint8_t* current() const;

 private:
  const std::string& bytes_;
  std::size_t position_ = 0;
};

// Largest image file the readers take in (bigger ones are refused unread).
constexpr std::size_t kZamMaxImageFileBytes = std::size_t{64} * 1024 * 1024;

// Reads the rest of the stream into bytes; false when it holds more than the
// limit or the stream fails before its end.
bool ZamReadStreamBytes(std::istream& in, std::string& bytes, std::size_t limit = kZamMaxImageFileBytes);
