/*
 * Decodes a BMP file held in memory into a monochrome, indexed or RGB image. decode() reads the
 * headers, checks the format, allocates the image, reads the colours and converts the rows, each
 * step relying on the fields readHeader filled. A failure after the allocation empties the image
 * again. Unsupported formats set message_, while data cut short gives false without a message.
 */
#include "zamvistra/display/images/ZamDIBReader.h"

#include "zamvistra/display/internal/ZamByteReader.h"

namespace {

const char kNotImplemented[] = "ZamDIBReader::ZamDIBReader: Format not implemented.";
const char kNoMemory[] = "ZamDIBReader::ZamDIBReader: Can't allocate memory";
const char kNoColorMemory[] = "ZamDIBReader::readColors: Can't allocate memory";
constexpr std::size_t kFileHeaderSize = 14;

}  // namespace

bool ZamDIBReader::fail(const char* text) {
  message_ = text;
  return false;
}

bool ZamDIBReader::readHeader(ZamByteReader& in) {
  std::uint8_t type[2];
  std::uint32_t fileSize, reserved;
  if (!in.readBytes(type, 2) || type[0] != 'B' || type[1] != 'M') return false;
  if (!in.readLe32(fileSize) || !in.readLe32(reserved) || !in.readLe32(dataOffset_) || !in.readLe32(headerSize_))
    return false;
  std::uint16_t planes, bits;
  if (headerSize_ == 12) {
    std::uint16_t width, height;
    if (!in.readLe16(width) || !in.readLe16(height) || !in.readLe16(planes) || !in.readLe16(bits)) return false;
    width_ = width;
    height_ = height;
  } else if (headerSize_ == 40) {
    std::uint32_t width, height, imageSize, resolution[2], important;
    if (!in.readLe32(width) || !in.readLe32(height) || !in.readLe16(planes) || !in.readLe16(bits) ||
        !in.readLe32(compression_) || !in.readLe32(imageSize) || !in.readLe32(resolution[0]) ||
        !in.readLe32(resolution[1]) || !in.readLe32(colorsUsed_) || !in.readLe32(important))
      return false;
    // Signed, so that a negative height, which marks a top-down image, reaches the test in
    // decode().
    width_ = static_cast<std::int32_t>(width);
    height_ = static_cast<std::int32_t>(height);
  } else {
    return false;
  }
  bitsPerPixel_ = bits;
  return true;
}

bool ZamDIBReader::readColors(ZamByteReader& in, ZamImage& image) {
  colorCount_ = 0;
  if (bitsPerPixel_ >= 24) return true;
  // A count of 0 means a full table, 16 colours for 4 bits.
  std::uint32_t count = colorsUsed_ ? colorsUsed_ : (1u << bitsPerPixel_);
  if (count > 256) return fail(kNoColorMemory);
  colorCount_ = static_cast<int>(count);
  std::size_t entrySize = headerSize_ == 12 ? 3 : 4;
  // Every index the pixels can hold gets an entry, black beyond the file's.
  image.colors.assign(std::size_t{1} << bitsPerPixel_, ZamImageColor{});
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint8_t entry[4];
    if (!in.readBytes(entry, entrySize)) return false;
    // Entries are stored blue, green, red. Those beyond the pixel range are read but dropped: with
    // 4 bits and 20 colours, 16 are kept.
    if (i < image.colors.size()) image.colors[i] = {entry[2], entry[1], entry[0]};
  }
  return true;
}

bool ZamDIBReader::decode(ZamImage& image) {
  message_.clear();
  ZamByteReader in(bytes_);
  if (!readHeader(in)) return false;
  bool indexed = bitsPerPixel_ == 4 || bitsPerPixel_ == 8;
  if ((bitsPerPixel_ != 1 && !indexed && bitsPerPixel_ != 24) || (indexed && compression_ != 0))
    return fail(kNotImplemented);
  if (width_ <= 0 || height_ <= 0) return fail(kNotImplemented);  // empty or top-down images
  ZamImage::Kind kind = bitsPerPixel_ == 1 ? ZamImage::Kind::Mono
                        : indexed          ? ZamImage::Kind::Indexed
                                           : ZamImage::Kind::Rgb;
  if (!image.allocate(kind, width_, height_)) return fail(kNoMemory);
  // The colour table follows the headers, at 14 + 40 = 54 for the longer one.
  if (!in.seek(kFileHeaderSize + headerSize_) || !readColors(in, image)) {
    image.allocate(kind, 0, 0);
    return false;
  }
  // Rows are padded to 4 bytes and stored from the bottom up; the data must
  // hold them all, whatever the header's image size says.
  std::size_t rowBytes = static_cast<std::size_t>((width_ * bitsPerPixel_ + 31) / 32 * 4);
  // A 24-bit row of 5 pixels takes (120 + 31) / 32 * 4 = 16 bytes. Dividing by the row size, at
  // least 4 for a positive width, avoids a product that could overflow.
  if (!in.seek(dataOffset_) || in.remaining() / rowBytes < static_cast<std::size_t>(height_)) {
    image.allocate(kind, 0, 0);
    return false;
  }
  const std::uint8_t* data = in.current();
  for (std::int64_t fileRow = 0; fileRow < height_; ++fileRow)
    convertRow(data + static_cast<std::size_t>(fileRow) * rowBytes, static_cast<int>(height_ - 1 - fileRow), image);
  return true;
}

void ZamDIBReader::convertRow(const std::uint8_t* row, int y, ZamImage& image) const {
  for (int x = 0; x < image.width(); ++x) {
    std::uint32_t value;
    switch (bitsPerPixel_) {
      case 1:
        // The leftmost pixel is the top bit. The bit is inverted, so index 0 in the file becomes 1
        // in the image.
        value = ((row[x / 8] >> (7 - x % 8)) & 1) ^ 1u;
        break;
      case 4:
        // The high half comes first: 0xA3 gives 10, then 3.
        value = (row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F;
        break;
      case 8:
        value = row[x];
        break;
      default: {
        // The bytes 0x10, 0x20, 0x30 become 0x302010.
        const std::uint8_t* bgr = row + 3 * static_cast<std::size_t>(x);
        value = (static_cast<std::uint32_t>(bgr[2]) << 16) | (static_cast<std::uint32_t>(bgr[1]) << 8) | bgr[0];
      }
    }
    image.setPixel(x, y, value);
  }
}
