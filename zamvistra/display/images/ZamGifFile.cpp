/*
 * Turns the bytes of a GIF file into an indexed image and stops at the first picture. decode
 * resets the bit buffer and drawing position, checks the signature, reads the screen with its
 * colour table, then walks the blocks until an image descriptor hands over to readImage. There
 * decodePixels draws LZW codes from nextCode and passes the resulting indices to putPixel, which
 * places them. The screen has to come before the extensions, because the table size found in it
 * limits the transparent index.
 */
#include "zamvistra/display/images/ZamGifFile.h"

#include "zamvistra/display/internal/ZamByteReader.h"

#include <cstring>
#include <vector>

namespace {

const ZamImageColor kDefaultColors[16] = {{0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
                                          {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {200, 200, 200},
                                          {100, 100, 100}, {100, 100, 255}, {100, 255, 100}, {100, 255, 255},
                                          {255, 100, 100}, {255, 100, 255}, {255, 255, 100}, {255, 255, 255}};

const char kNoImage[] = "no image data found in GIF file";

// Skips data sub-blocks up to the zero-length one; false at the end of data.
bool skipSubBlocks(ZamByteReader& in) {
  for (;;) {
    std::uint8_t length;
    if (!in.readByte(length)) return false;
    if (length == 0) return true;
    if (!in.skip(length)) return false;
  }
}

// Relies on the caller for room: decode sizes the table to 256 entries, which is also the largest
// count the three size bits can give.
bool readColorTable(ZamByteReader& in, ZamImage& image, int count) {
  for (int i = 0; i < count; ++i) {
    std::uint8_t rgb[3];
    if (!in.readBytes(rgb, 3)) return false;
    image.colors[static_cast<std::size_t>(i)] = {rgb[0], rgb[1], rgb[2]};
  }
  return true;
}

}  // namespace

bool ZamGifFile::fail(const char* text) {
  message_ = text;
  return false;
}

bool ZamGifFile::decode(ZamImage& image) {
  message_.clear();
  version_ = 0;
  accumulator_ = 0;
  bitsHeld_ = blockLeft_ = 0;
  dataEnded_ = false;
  row_ = column_ = pass_ = 0;
  pixelsOut_ = 0;
  ZamByteReader in(bytes_);
  std::uint8_t signature[6];
  if (!in.readBytes(signature, 6) || std::memcmp(signature, "GIF8", 4) != 0 ||
      (signature[4] != '7' && signature[4] != '9') || signature[5] != 'a')
    return fail("not a GIF file");
  version_ = signature[4] == '7' ? 87 : 89;
  // Entries that no table fills stay black, and with 256 of them any one-byte index has a colour.
  image.colors.assign(256, ZamImageColor{});
  image.transparentIndex = -1;
  if (!readScreen(in, image)) return fail(kNoImage);
  for (;;) {
    int block = in.get();
    // A negative value is the end of the data and 0x3B the end mark of the file; reaching either
    // here means that no image descriptor came before it.
    if (block < 0 || block == 0x3B) return fail(kNoImage);
    if (block == 0x2C) return readImage(in, image);
    if (block != 0x21) return fail("Unknown block type found in file.");
    if (!readExtension(in, image)) return fail(kNoImage);
  }
}

bool ZamGifFile::readScreen(ZamByteReader& in, ZamImage& image) {
  std::uint8_t screen[7];
  if (!in.readBytes(screen, 7)) return false;
  std::uint8_t packed = screen[4];
  // Three bits hold the size as a power of two: 0 gives 2 entries, 7 gives 256. It is set even
  // when the file has no table, since the default colours and the transparent index depend on it.
  tableSize_ = 1 << ((packed & 7) + 1);
  if (packed & 0x80) {
    if (!readColorTable(in, image, tableSize_)) return false;
  } else {
    for (int i = 0; i < tableSize_; ++i) image.colors[static_cast<std::size_t>(i)] = kDefaultColors[i % 16];
  }
  // A GIF87a knows no transparency extension: its background shows through.
  if (version_ == 87) image.transparentIndex = screen[5] & (tableSize_ - 1);
  return true;
}

bool ZamGifFile::readExtension(ZamByteReader& in, ZamImage& image) {
  std::uint8_t label;
  if (!in.readByte(label)) return false;
  if (label == 0x52) {  // one sub-block and no terminator
    std::uint8_t length;
    return in.readByte(length) && in.skip(length);
  }
  if (label != 0xF9) return skipSubBlocks(in);
  std::uint8_t size;
  if (!in.readByte(size)) return false;
  // Large enough for the longest sub-block a one-byte length can announce.
  std::uint8_t control[255];
  if (!in.readBytes(control, size)) return false;
  // Bit 0 of the first byte says whether the fourth holds a transparent index. A later block
  // replaces what an earlier one set, also back to -1, while one shorter than four bytes changes
  // nothing.
  if (size >= 4) {
    if (control[0] & 1)
      image.transparentIndex = control[3] & (tableSize_ - 1);
    else
      image.transparentIndex = -1;
  }
  return skipSubBlocks(in);
}

bool ZamGifFile::readImage(ZamByteReader& in, ZamImage& image) {
  std::uint16_t left, top, width, height;
  std::uint8_t packed, minimumCodeSize;
  if (!in.readLe16(left) || !in.readLe16(top) || !in.readLe16(width) || !in.readLe16(height) || !in.readByte(packed))
    return fail(kNoImage);
  if (width == 0 || height == 0) return fail(kNoImage);
  if (packed & 0x80) {
    // Overwrites the screen's colours from entry 0 on; entries beyond a shorter local table keep
    // the screen's colours.
    if (!readColorTable(in, image, 1 << ((packed & 7) + 1))) return fail(kNoImage);
  }
  interlaced_ = (packed & 0x40) && height >= 8;
  if (!in.readByte(minimumCodeSize)) return fail(kNoImage);
  // Codes start one bit wider than this, so 11 is the largest value that keeps them within 12 bits
  // and the 4096 table entries.
  if (minimumCodeSize < 1 || minimumCodeSize > 11) return fail("bad LZW code size in GIF file");
  // allocate empties the colour table and resets the transparent index, so both are saved before
  // it and put back after.
  std::vector<ZamImageColor> colors = image.colors;
  std::int32_t transparent = image.transparentIndex;
  if (!image.allocate(ZamImage::Kind::Indexed, width, height)) return fail("not enough memory for 'data'");
  image.colors = colors;
  image.transparentIndex = transparent;
  // Data that ends early still gives an image: the pixels not reached keep the index 0 from
  // allocate.
  decodePixels(in, image, minimumCodeSize);
  return true;
}

// Codes are packed from the low bit up and may run across sub-blocks. A zero-length block, the end
// of the data and a real end code all look the same to the caller, and dataEnded_ stops further
// reading.
int ZamGifFile::nextCode(ZamByteReader& in) {
  while (bitsHeld_ < codeSize_) {
    if (dataEnded_) return endCode_;
    if (blockLeft_ == 0) {
      int length = in.get();
      if (length <= 0) {
        dataEnded_ = true;
        return endCode_;
      }
      blockLeft_ = length;
    }
    int byte = in.get();
    if (byte < 0) {
      dataEnded_ = true;
      return endCode_;
    }
    --blockLeft_;
    // For 9-bit codes, the bytes 0x04 and 0x03 make 0x0304: the code is the low 9 bits, 260, and 7
    // bits stay for the next one.
    accumulator_ |= static_cast<std::uint32_t>(byte) << bitsHeld_;
    bitsHeld_ += 8;
  }
  int code = static_cast<int>(accumulator_ & ((1u << codeSize_) - 1));
  accumulator_ >>= codeSize_;
  bitsHeld_ -= codeSize_;
  return code;
}

void ZamGifFile::putPixel(ZamImage& image, std::uint8_t index) {
  ++pixelsOut_;
  if (row_ < image.height()) image.setPixel(column_, row_, index);
  if (++column_ < image.width()) return;
  column_ = 0;
  if (!interlaced_) {
    ++row_;
    return;
  }
  static const int kStart[4] = {0, 4, 2, 1};
  static const int kStep[4] = {8, 8, 4, 2};
  // Interlaced rows come in four passes. For height 10 the order is 0, 8, then 4, then 2, 6, then
  // 1, 3, 5, 7, 9.
  row_ += kStep[pass_];
  while (row_ >= image.height() && pass_ < 3) {
    ++pass_;
    row_ = kStart[pass_];
  }
}

void ZamGifFile::decodePixels(ZamByteReader& in, ZamImage& image, int minimumCodeSize) {
  // A table entry is the code of a shorter string plus one last byte, so following the prefixes
  // yields a string backwards.
  std::vector<std::uint16_t> prefix(kMaxCodes);
  std::vector<std::uint8_t> suffix(kMaxCodes);
  // The extra place is for the root byte, pushed after a walk that may already have filled
  // kMaxCodes entries.
  std::vector<std::uint8_t> stack(kMaxCodes + 1);
  const int clearCode = 1 << minimumCodeSize;
  endCode_ = clearCode + 1;
  codeSize_ = minimumCodeSize + 1;
  int freeCode = clearCode + 2;
  int previous = -1;
  std::uint8_t firstByte = 0;
  const std::int64_t total = static_cast<std::int64_t>(image.width()) * image.height();
  for (int i = 0; i < clearCode && i < kMaxCodes; ++i)
    suffix[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);

  while (pixelsOut_ < total) {
    int code = nextCode(in);
    if (code == endCode_) break;
    if (code == clearCode) {
      codeSize_ = minimumCodeSize + 1;
      freeCode = clearCode + 2;
      previous = -1;
      continue;
    }
    if (previous < 0) {  // right after a clear only a single pixel may come
      if (code > clearCode) break;
      firstByte = static_cast<std::uint8_t>(code);
      putPixel(image, firstByte);
      // No entry is added here, as there is no earlier string to extend.
      previous = code;
      continue;
    }
    if (freeCode >= kMaxCodes || code > freeCode) break;  // full table or a code from nowhere
    int depth = 0;
    int walk = code;
    // With 2-bit pixels the first free code is 6. Codes 1, 6 reach this case: the string of 1 plus
    // its first byte gives pixels 1, 1 for code 6.
    if (code == freeCode) {  // the previous string plus its own first byte
      stack[static_cast<std::size_t>(depth++)] = firstByte;
      walk = previous;
    }
    while (walk > clearCode && depth < kMaxCodes) {
      stack[static_cast<std::size_t>(depth++)] = suffix[static_cast<std::size_t>(walk)];
      walk = prefix[static_cast<std::size_t>(walk)];
    }
    if (walk >= clearCode) break;  // a chain that never reaches a root
    firstByte = static_cast<std::uint8_t>(walk);
    // The root goes on last and comes off first, which restores the reading order; the pixel total
    // cuts off a string that would run past the image.
    stack[static_cast<std::size_t>(depth++)] = firstByte;
    while (depth > 0 && pixelsOut_ < total) putPixel(image, stack[static_cast<std::size_t>(--depth)]);
    prefix[static_cast<std::size_t>(freeCode)] = static_cast<std::uint16_t>(previous);
    suffix[static_cast<std::size_t>(freeCode)] = firstByte;
    ++freeCode;
    // The width grows as soon as the next free code needs another bit: at 8, codes go from 3 to 4
    // bits.
    if (freeCode >= (1 << codeSize_) && codeSize_ < 12) ++codeSize_;
    previous = code;
  }
}
