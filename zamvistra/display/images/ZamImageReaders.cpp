/*
 * Connects the image decoders with the display's bitmaps in both directions. A reader takes in the
 * whole stream, decodes it into a ZamImage and lets ZamMakeBitmap build the bitmap; those with a
 * report pass through finish, which sends the messages first. For writing, ZamBitmapImage fetches
 * a bitmap's pixels back into an image, which is then encoded as PBM. A failed read or decode
 * gives a null bitmap.
 */
#include "zamvistra/display/images/ZamImageReaders.h"

#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/internal/ZamByteReader.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/images/ZamDIBReader.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/images/ZamGifFile.h"
#include "zamvistra/display/images/ZamImage.h"
#include "zamvistra/display/internal/ZamImageFormats.h"
#include "zamvistra/display/internal/ZamImagePixels.h"
#include "zamvistra/display/images/ZamImageReport.h"
#include "zamvistra/display/images/ZamPbmReader.h"
#include "zamvistra/display/internal/ZamPbmWriter.h"
#include "zamvistra/display/images/ZamXbmReader.h"
#include "zamvistra/display/images/ZamXpmReader.h"

#include <utility>

#include <ostream>
#include <string>

namespace {

// The mask of an image: a set bit for every pixel that shows, so that the
// transparent ones come out white.
ZamBitmap* makeMask(ZamDisplay* display, const ZamImage& image) {
  // The size has already passed the same limits in the source image, so this allocate succeeds.
  // The source mask must hold one byte for every pixel.
  ZamImage opaque;
  opaque.allocate(ZamImage::Kind::Mono, image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      opaque.setPixel(x, y,
                      image.mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) +
                                 static_cast<std::size_t>(x)]
                          ? 0
                          : 1);
  // This image has no mask of its own, so the call back into ZamMakeBitmap goes one level deep
  // only.
  return ZamMakeBitmap(display, opaque);
}

bool readAll(std::istream& in, std::string& bytes) { return ZamReadStreamBytes(in, bytes); }

ZamBitmap* finish(ZamDisplay* display, bool decoded, const ZamImage& image, const ZamImageReport& report,
                  const char* name) {
  // Sent even after a successful decode, so that warnings about a usable image are seen.
  report.send(display, name);
  return decoded ? ZamMakeBitmap(display, image) : nullptr;
}

}  // namespace

ZamBitmap* ZamMakeBitmap(ZamDisplay* display, const ZamImage& image, std::uint32_t matchDistance) {
  if (image.empty()) return nullptr;
  ZamImagePixels pixels(display, image, matchDistance);
  // An image side is at most 16384, so the casts to 16 bits lose nothing.
  auto* bitmap = new ZamBitmap(display, static_cast<std::uint16_t>(image.width()),
                               static_cast<std::uint16_t>(image.height()), pixels.depth());
  // An unusable bitmap is deleted here, as the caller gets only a null pointer and could not free
  // it.
  if (bitmap->isBad()) {
    delete bitmap;
    return nullptr;
  }
  // The palette values in the rows stand for these colours, so the bitmap is given them along with
  // its pixels.
  for (ZamColor* color : pixels.colors()) bitmap->addColor(color);
  ZamRect all{0, 0, static_cast<std::uint32_t>(image.width()), static_cast<std::uint32_t>(image.height())};
  bitmap->drawDIB(all, pixels.data().data(), static_cast<std::uint32_t>(pixels.data().size()));
  // 0 is a valid pixel value, so only a negative one means that nothing is transparent.
  if (pixels.transparentPixel() >= 0) bitmap->setTransparentPixel(static_cast<std::int32_t>(pixels.transparentPixel()));
  if (!image.mask.empty()) bitmap->setMask(makeMask(display, image));
  return bitmap;
}

ZamBitmap* ZamReadGifBitmap(ZamDisplay* display, std::istream& in) {
  std::string bytes;
  if (!readAll(in, bytes)) return nullptr;
  // The decoder takes over the bytes; the local string must not be used after this.
  ZamGifFile gif(std::move(bytes));
  ZamImage image;
  // The registered reader stays quiet: another reader may take the file.
  if (!gif.decode(image)) return nullptr;
  return ZamMakeBitmap(display, image);
}

ZamBitmap* ZamReadBMPBitmap(ZamDisplay* display, std::istream& in) {
  std::string bytes;
  if (!readAll(in, bytes)) return nullptr;
  ZamDIBReader reader(std::move(bytes));
  ZamImage image;
  if (!reader.decode(image)) {
    // An empty message means that the data is no bitmap file or is cut short, and nothing is
    // reported then. The text goes through "%s" so that a percent sign in it is not read as a
    // conversion.
    if (!reader.message().empty()) ZamError("%s", reader.message().c_str());
    return nullptr;
  }
  // Matches colours with the distance for BMP files instead of the default one.
  return ZamMakeBitmap(display, image, kZamBmpColorDistance);
}

ZamBitmap* ZamReadPBMBitmap(ZamDisplay* display, std::istream& in, const char* name) {
  std::string bytes;
  ZamImage image;
  ZamImageReport report;
  // The decoder does not run after a failed read.
  bool decoded = readAll(in, bytes) && ZamDecodePbm(bytes, image, report);
  return finish(display, decoded, image, report, name);
}

ZamBitmap* ZamReadXBMBitmap(ZamDisplay* display, std::istream& in, const char* name) {
  std::string bytes;
  ZamImage image;
  ZamImageReport report;
  bool decoded = readAll(in, bytes) && ZamDecodeXbm(bytes, image, report) == ZamDecodeResult::Decoded;
  return finish(display, decoded, image, report, name);
}

ZamBitmap* ZamReadXPMBitmap(ZamDisplay* display, std::istream& in, const char* name) {
  std::string bytes;
  ZamImage image;
  ZamImageReport report;
  // Failed as the starting value keeps an unreadable stream from being reported as "not an XPM
  // file" below.
  ZamDecodeResult result = ZamDecodeResult::Failed;
  if (readAll(in, bytes)) result = ZamDecodeXpm(bytes, image, report, ZamXpmOptionsForDisplay(display));
  if (result == ZamDecodeResult::NotThisFormat) report.error("&ZamRACBNotXPMError");
  return finish(display, result == ZamDecodeResult::Decoded, image, report, name);
}

ZamBitmap* ZamReadTextBitmap(ZamDisplay* display, std::istream& in, const char* name) {
  std::string bytes;
  ZamImage image;
  ZamImageReport report;
  bool decoded = readAll(in, bytes) && ZamDecodeTextImage(bytes, image, report, ZamXpmOptionsForDisplay(display));
  return finish(display, decoded, image, report, name);
}

bool ZamBitmapImage(ZamBitmap* bitmap, ZamImage& image) {
  const int width = bitmap->width();
  const int height = bitmap->height();
  ZamRect all{0, 0, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
  std::vector<std::uint8_t> data = bitmap->getImageData(all);
  bool mono = bitmap->depth() == 1;
  bool deep = bitmap->depth() > 8;
  if (data.empty() || !image.allocate(mono   ? ZamImage::Kind::Mono
                                      : deep ? ZamImage::Kind::Rgb
                                             : ZamImage::Kind::Indexed,
                                      width, height))
    return false;
  // The row length is taken from the data, so any padding is skipped: 16 bytes for two rows of 5
  // palette pixels give 8 per row. The height cannot be 0 here, because allocate refuses that.
  std::size_t rowBytes = data.size() / static_cast<std::size_t>(height);
  std::size_t needed =
      mono ? (static_cast<std::size_t>(width) + 7) / 8 : static_cast<std::size_t>(width) * (deep ? 4 : 1);
  if (rowBytes < needed) {
    // A size of 0 by 0 is refused, which is what empties the image again.
    image.allocate(ZamImage::Kind::Mono, 0, 0);
    return false;
  }
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = data.data() + static_cast<std::size_t>(y) * rowBytes;
    for (int x = 0; x < width; ++x) {
      std::uint32_t value;
      // Mono pixels start at the high bit: x = 10 is bit 5 of byte 1. In deep rows the first of
      // the four bytes is passed over and red, green and blue follow, the layout ZamImagePixels
      // writes.
      if (mono)
        value = (row[x / 8] >> (7 - x % 8)) & 1u;
      else if (deep)
        value = (static_cast<std::uint32_t>(row[4 * x + 1]) << 16) | (static_cast<std::uint32_t>(row[4 * x + 2]) << 8) |
                row[4 * x + 3];
      else
        value = row[x];
      image.setPixel(x, y, value);
    }
  }
  if (!mono && !deep) {
    // Pixel values are entries of the display's colour map.
    const std::vector<ZamColorMapEntry>& map = bitmap->getDisplay()->resources()->colorMap();
    // Every one-byte pixel gets an entry. Those past the end of the colour map become greys, so
    // 200 gives (200, 200, 200).
    image.colors.resize(256);
    for (std::size_t i = 0; i < image.colors.size(); ++i)
      image.colors[i] = i < map.size() ? ZamImageColor{map[i].red, map[i].green, map[i].blue}
                                       : ZamImageColor{std::uint8_t(i), std::uint8_t(i), std::uint8_t(i)};
  }
  return true;
}

int ZamWritePBMBitmap(ZamBitmap* bitmap, std::ostream& out) {
  // Checked first, so a failed stream costs no fetching of the pixels.
  if (!out) return 0;
  ZamImage image;
  std::string bytes;
  if (!ZamBitmapImage(bitmap, image) || !ZamEncodePbm(image, bytes)) return 0;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Shows whether the write was accepted by the stream; nothing is flushed here.
  return out ? 1 : 0;
}
