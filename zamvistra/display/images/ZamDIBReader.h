// Decoder of a Windows bitmap file (uncompressed 1, 4, 8 and 24 bits per
// pixel, 12- or 40-byte information header). One-bit files give a mono image
// (a 0 bit of the file is a set pixel, whatever the colour table says), 4 and
// 8 bits an indexed image whose table has an entry for every possible index,
// 24 bits an RGB image.
#pragma once

#include "zamvistra/display/images/ZamImage.h"

#include <cstdint>
#include <string>
#include <utility>

class ZamByteReader;

class ZamDIBReader {
 public:
  explicit ZamDIBReader(std::string bytes) : bytes_(std::move(bytes)) {}

  // True with the image filled. False otherwise, with message() saying why,
  // or empty when the data is no bitmap file at all or is cut short.
  bool decode(ZamImage& image);
  const std::string& message() const { return message_; }

  int bitsPerPixel() const { return bitsPerPixel_; }
  // Colours the file declares (used count, or the full table).
  int colorCount() const { return colorCount_; }

 private:
  bool readHeader(ZamByteReader& in);
  bool readColors(ZamByteReader& in, ZamImage& image);
  bool fail(const char* text);
  void convertRow(const std::uint8_t* row, int y, ZamImage& image) const;

  std::string bytes_;
  std::string message_;
  std::uint32_t dataOffset_ = 0;
  std::uint32_t headerSize_ = 0;
  std::int64_t width_ = 0;
  std::int64_t height_ = 0;
  int bitsPerPixel_ = 0;
  std::uint32_t compression_ = 0;
  std::uint32_t colorsUsed_ = 0;
  int colorCount_ = 0;
};
