/*
 * Turns the bytes of a P1 to P6 file into pixels in two steps: ZamDecodePbm reads and checks the
 * header and allocates the image, then Body walks the pixels row by row. Both read through one
 * byte cursor, so the body goes on where the header's last number ended. The header's format picks
 * the loop, and its maximum value bounds and scales the samples. A body that stops early still
 * counts as decoded, with a warning.
 */
#include "zamvistra/display/images/ZamPbmReader.h"

#include "zamvistra/display/images/ZamImage.h"
#include "zamvistra/display/images/ZamImageReport.h"
#include "zamvistra/display/internal/ZamByteReader.h"
#include "zamvistra/display/internal/ZamImageNumber.h"

#include <cstdint>

namespace {

constexpr long kMaxValueLimit = 65535;

struct Header {
  int format = 0;  // 1 to 6
  long width = 0;
  long height = 0;
  // Stays 1 for bitmaps, whose header has no such field, so sample() turns down an ASCII bit above
  // 1.
  long maxValue = 1;
};

std::uint32_t grey(std::uint32_t level) { return (level << 16) | (level << 8) | level; }

class Body {
 public:
  Body(ZamByteReader& in, const Header& header, ZamImage& image) : in_(in), header_(header), image_(image) {}

  // False when the body stopped early.
  bool read() {
    switch (header_.format) {
      case 1:
        return readAsciiBits();
      case 4:
        return readRawBits();
      case 2:
      case 5:
        return readSamples(1);
      default:
        return readSamples(3);
    }
  }

 private:
  // A sample of the body, or -1 when it is missing or above the maximum.
  long sample() {
    long value;
    if (header_.format <= 3) {
      value = ZamReadPbmNumber(in_);
    } else {
      // get() gives -1 at the end; the cap below leaves a negative value alone, so the caller
      // still sees the end.
      value = in_.get();
      // A raw byte cannot be missing the maximum by much: it is held to it.
      if (value > header_.maxValue) value = header_.maxValue;
    }
    return value > header_.maxValue ? -1 : value;
  }

  // Integer division rounds down: with a maximum of 15, a 7 becomes 7 * 255 / 15 = 119. A maximum
  // of 0 passes the header check, hence the guard against dividing by it.
  std::uint8_t scaled(long value) const {
    // The maximum value is full intensity.
    return header_.maxValue > 0 ? static_cast<std::uint8_t>(value * 255 / header_.maxValue) : 0;
  }

  bool readAsciiBits() {
    for (int y = 0; y < image_.height(); ++y)
      for (int x = 0; x < image_.width(); ++x) {
        long value = sample();
        if (value < 0) return false;
        image_.setPixel(x, y, static_cast<std::uint32_t>(value));
      }
    return true;
  }

  bool readRawBits() {
    for (int y = 0; y < image_.height(); ++y)
      for (int x = 0; x < image_.width(); x += 8) {
        // Each row starts on a new byte, highest bit leftmost: a width of 10 takes two bytes per
        // row, and the inner test drops the last six bits of the second.
        int byte = in_.get();
        if (byte < 0) return false;
        for (int bit = 0; bit < 8 && x + bit < image_.width(); ++bit)
          image_.setPixel(x + bit, y, (static_cast<unsigned>(byte) >> (7 - bit)) & 1u);
      }
    return true;
  }

  bool readSamples(int perPixel) {
    for (int y = 0; y < image_.height(); ++y)
      for (int x = 0; x < image_.width(); ++x) {
        std::uint32_t rgb = 0;
        for (int i = 0; i < perPixel; ++i) {
          long value = sample();
          if (value < 0) return false;
          rgb = (rgb << 8) | scaled(value);
        }
        image_.setPixel(x, y, perPixel == 1 ? grey(rgb) : rgb);
      }
    return true;
  }

  ZamByteReader& in_;
  const Header& header_;
  ZamImage& image_;
};

}  // namespace

bool ZamDecodePbm(const std::string& bytes, ZamImage& image, ZamImageReport& report) {
  ZamByteReader in(bytes);
  Header header;
  int p = in.get();
  int digit = in.get();
  if (p != 'P' || digit < '1' || digit > '6') {
    report.error("ZamReadPBMBitmap: unknown bitmap format");
    return false;
  }
  header.format = digit - '0';
  header.width = ZamReadPbmNumber(in);
  header.height = ZamReadPbmNumber(in);
  bool bits = header.format == 1 || header.format == 4;
  if (!bits) header.maxValue = ZamReadPbmNumber(in);
  if (!ZamImage::sizeAllowed(header.width, header.height) || header.maxValue < 0 || header.maxValue > kMaxValueLimit) {
    report.error("ZamReadPBMBitmap: bad format");
    return false;
  }
  image.allocate(bits ? ZamImage::Kind::Mono : ZamImage::Kind::Rgb, header.width, header.height);
  if (!Body(in, header, image).read())
    report.warning(header.format == 3 || header.format == 6 ? "ZamReadPBMBitmap: bad value"
                                                            : "ZamReadPBMBitmap: bad values");
  return true;
}
