// Decoder of the first image of a GIF87a or GIF89a file into an indexed
// image: colour table (always 256 entries, those beyond the file's table
// black), pixels, and the transparent index when the file gives one.
#pragma once

#include "zamvistra/display/images/ZamImage.h"

#include <cstdint>
#include <string>
#include <utility>

class ZamByteReader;

class ZamGifFile {
 public:
  explicit ZamGifFile(std::string bytes) : bytes_(std::move(bytes)) {}

  // True with the image filled; false with message() saying why.
  bool decode(ZamImage& image);
  const std::string& message() const { return message_; }

  // 87 or 89 once the signature was read.
  int version() const { return version_; }

 private:
  static constexpr int kMaxCodes = 4096;

  bool fail(const char* text);
  bool readScreen(ZamByteReader& in, ZamImage& image);
  bool readExtension(ZamByteReader& in, ZamImage& image);
  bool readImage(ZamByteReader& in, ZamImage& image);
  void decodePixels(ZamByteReader& in, ZamImage& image, int minimumCodeSize);
  int nextCode(ZamByteReader& in);
  void putPixel(ZamImage& image, std::uint8_t index);

  std::string bytes_;
  std::string message_;
  int version_ = 0;
  int tableSize_ = 0;

  // Bit buffer of the LZW codes.
  std::uint32_t accumulator_ = 0;
  int bitsHeld_ = 0;
  int blockLeft_ = 0;
  bool dataEnded_ = false;
  int codeSize_ = 0;
  int endCode_ = 0;

  // Where the next pixel goes.
  bool interlaced_ = false;
  int row_ = 0;
  int column_ = 0;
  int pass_ = 0;
  std::int64_t pixelsOut_ = 0;
};
