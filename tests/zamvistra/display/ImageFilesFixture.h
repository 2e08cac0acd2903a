// Builders of small image files for the image reader tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace imagefiles {

// LZW data of the pixels (code size, then sub-blocks, then the terminator),
// made with the full string table so that chains and the code-size growth are
// exercised.
std::string gifImageData(const std::vector<std::uint8_t>& pixels, int minimumCodeSize);

struct GifLayout {
  int version = 89;
  int width = 2;
  int height = 2;
  std::vector<std::uint8_t> pixels;       // row by row, or in interlace order
  std::vector<std::uint8_t> globalTable;  // RGB triples; empty: no global table
  int tableBits = 1;                      // table size = 2 << (tableBits - 1)
  int background = 0;
  int transparentIndex = -1;  // given by the control extension when >= 0
  bool controlExtension = false;
  bool interlaced = false;
  int minimumCodeSize = 2;
};
std::string makeGif(const GifLayout& layout);

struct BmpLayout {
  int width = 2;
  int height = 2;
  int bits = 8;
  std::vector<std::uint32_t> table;   // 0x00RRGGBB entries
  std::vector<std::uint32_t> pixels;  // top-down: indices, or 0x00RRGGBB at 24 bits
  int headerSize = 40;
  std::uint32_t compression = 0;
  std::uint32_t colorsUsed = 0;
  std::uint32_t imageSize = 0;  // 0: left for the reader to compute
};
std::string makeBmp(const BmpLayout& layout);

void putLe16(std::string& out, unsigned value);
void putLe32(std::string& out, std::uint32_t value);

}  // namespace imagefiles
