/*
 * Builds GIF and BMP files in memory, byte by byte, from a layout that describes them. makeGif
 * writes the headers and leaves the pixels to gifImageData, which compresses them with LZW and
 * packs the codes through CodeWriter. makeBmp lays out its rows first, because the sizes in its
 * header depend on them. Both use the little-endian helpers, and neither checks that the fields of
 * a layout agree with each other.
 */
#include "ImageFilesFixture.h"

#include <map>
#include <utility>

namespace imagefiles {

// Bits above the lowest 16 are dropped.
void putLe16(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void putLe32(std::string& out, std::uint32_t value) {
  putLe16(out, value & 0xFFFF);
  putLe16(out, value >> 16);
}

namespace {

// Packs codes of changing width into bytes, lowest bit first, then cuts the bytes into GIF
// sub-blocks.
class CodeWriter {
 public:
  void put(int code, int size) {
    // At most 7 bits are left over from earlier calls, so even a 12-bit code fits easily in the
    // 32-bit accumulator.
    accumulator_ |= static_cast<std::uint32_t>(code) << bits_;
    bits_ += size;
    while (bits_ >= 8) {
      bytes_ += static_cast<char>(accumulator_ & 0xFF);
      accumulator_ >>= 8;
      bits_ -= 8;
    }
  }
  std::string finish() {
    // The last byte is filled up with zero bits.
    if (bits_ > 0) bytes_ += static_cast<char>(accumulator_ & 0xFF);
    std::string blocks;
    // A sub-block's length is stored in one byte, which limits it to 255 bytes; a length of 0 ends
    // the data.
    for (std::size_t at = 0; at < bytes_.size(); at += 255) {
      std::string piece = bytes_.substr(at, 255);
      blocks += static_cast<char>(piece.size());
      blocks += piece;
    }
    return blocks + '\0';
  }

 private:
  std::string bytes_;
  std::uint32_t accumulator_ = 0;
  int bits_ = 0;
};

}  // namespace

// Pixels must be below 1 << minimumCodeSize, or they would be taken for the clear or end code.
// With size 2, pixels 1, 1, 1 give the 3-bit codes 4 (clear), 1, 6 (the new string 1 1) and 5
// (end), packed as bytes 8C 0B.
std::string gifImageData(const std::vector<std::uint8_t>& pixels, int minimumCodeSize) {
  const int clear = 1 << minimumCodeSize;
  CodeWriter writer;
  std::map<std::pair<int, int>, int> table;
  int nextCode = clear + 2;
  // The reader's view: its code size and how many entries it has made.
  int size = minimumCodeSize + 1;
  int readerFree = clear + 2;
  bool firstAfterClear = true;
  auto emit = [&](int code) {
    writer.put(code, size);
    // A reader makes an entry from a code and the one before it, so the first code after a clear
    // adds none.
    if (firstAfterClear) {
      firstAfterClear = false;
      return;
    }
    ++readerFree;
    // The width must grow exactly when the reader's does. With size 2 the count starts at 6,
    // reaches 8 on the third code, and the codes after it take 4 bits.
    if (readerFree >= (1 << size) && size < 12) ++size;
  };
  writer.put(clear, size);
  int current = -1;
  for (std::uint8_t pixel : pixels) {
    if (current < 0) {
      current = pixel;
      continue;
    }
    auto found = table.find({current, pixel});
    if (found != table.end()) {
      current = found->second;
      continue;
    }
    emit(current);
    // Stopping below the 4096 codes that 12 bits allow means the table never has to be cleared
    // midway; later pixels use the strings already there.
    if (nextCode < 4000) table[{current, pixel}] = nextCode++;
    current = pixel;
  }
  if (current >= 0) emit(current);
  writer.put(clear + 1, size);
  return std::string(1, static_cast<char>(minimumCodeSize)) + writer.finish();
}

std::string makeGif(const GifLayout& layout) {
  std::string out = layout.version == 87 ? "GIF87a" : "GIF89a";
  putLe16(out, static_cast<unsigned>(layout.width));
  putLe16(out, static_cast<unsigned>(layout.height));
  // The low three bits hold the table size less one, so tableBits 1 stands for 2 colours. The
  // globalTable given must have that many triples, as nothing is padded.
  int packed = (layout.tableBits - 1) & 7;
  if (!layout.globalTable.empty()) packed |= 0x80;
  out += static_cast<char>(packed);
  out += static_cast<char>(layout.background);
  out += '\0';
  for (std::uint8_t component : layout.globalTable) out += static_cast<char>(component);
  if (layout.controlExtension) {
    out += "\x21\xF9\x04";
    out += static_cast<char>(layout.transparentIndex >= 0 ? 1 : 0);
    out += std::string(2, '\0');
    out += static_cast<char>(layout.transparentIndex >= 0 ? layout.transparentIndex : 0);
    out += '\0';
  }
  out += '\x2C';
  putLe16(out, 0);
  putLe16(out, 0);
  putLe16(out, static_cast<unsigned>(layout.width));
  putLe16(out, static_cast<unsigned>(layout.height));
  // This only sets the flag; the pixels must already be in interlace order.
  out += static_cast<char>(layout.interlaced ? 0x40 : 0);
  out += gifImageData(layout.pixels, layout.minimumCodeSize);
  out += '\x3B';
  return out;
}

std::string makeBmp(const BmpLayout& layout) {
  // The 12-byte header goes with 3-byte colour entries, the longer one with 4-byte entries.
  std::size_t entrySize = layout.headerSize == 12 ? 3 : 4;
  // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits take 9 bytes and are stored in
  // 12.
  std::size_t rowBytes = (static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.bits) + 31) / 32 * 4;
  std::string rows;
  // The file stores the bottom row first, while the layout's pixels start at the top.
  for (int y = layout.height - 1; y >= 0; --y) {
    std::string row(rowBytes, '\0');
    for (int x = 0; x < layout.width; ++x) {
      std::uint32_t value = layout.pixels[static_cast<std::size_t>(y * layout.width + x)];
      std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(layout.bits);
      if (layout.bits == 24) {
        row[bit / 8] = static_cast<char>(value & 0xFF);
        row[bit / 8 + 1] = static_cast<char>((value >> 8) & 0xFF);
        row[bit / 8 + 2] = static_cast<char>((value >> 16) & 0xFF);
      } else {
        // The leftmost pixel takes the highest bits: at 4 bits, pixel 0 is shifted by 4 and pixel
        // 1 by 0. An index too large for its depth would spill into its neighbour.
        unsigned shift = static_cast<unsigned>(8 - layout.bits - static_cast<int>(bit % 8));
        row[bit / 8] = static_cast<char>(static_cast<unsigned char>(row[bit / 8]) | (value << shift));
      }
    }
    rows += row;
  }
  std::size_t offset = 14 + static_cast<std::size_t>(layout.headerSize) + layout.table.size() * entrySize;
  std::string out = "BM";
  putLe32(out, static_cast<std::uint32_t>(offset + rows.size()));
  putLe32(out, 0);
  putLe32(out, static_cast<std::uint32_t>(offset));
  putLe32(out, static_cast<std::uint32_t>(layout.headerSize));
  if (layout.headerSize == 12) {
    putLe16(out, static_cast<unsigned>(layout.width));
    putLe16(out, static_cast<unsigned>(layout.height));
    putLe16(out, 1);
    putLe16(out, static_cast<unsigned>(layout.bits));
  } else {
    putLe32(out, static_cast<std::uint32_t>(layout.width));
    putLe32(out, static_cast<std::uint32_t>(layout.height));
    putLe16(out, 1);
    putLe16(out, static_cast<unsigned>(layout.bits));
    // Compression, image size and colour count are copied from the layout as they are; the rows
    // are stored uncompressed whatever they say.
    putLe32(out, layout.compression);
    putLe32(out, layout.imageSize);
    putLe32(out, 2835);
    putLe32(out, 2835);
    putLe32(out, layout.colorsUsed);
    putLe32(out, 0);
  }
  // Colours are written blue first, with a zero byte to fill a 4-byte entry.
  for (std::uint32_t color : layout.table) {
    out += static_cast<char>(color & 0xFF);
    out += static_cast<char>((color >> 8) & 0xFF);
    out += static_cast<char>((color >> 16) & 0xFF);
    if (entrySize == 4) out += '\0';
  }
  return out + rows;
}

}  // namespace imagefiles
