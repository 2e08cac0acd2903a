// Bitmaps by name: ZamDisplay::readBitmap.
#include "zamvistra/display/ZamDisplay.h"

#include "zamvistra/display/images/ZamBitmapReaders.h"
#include "zamvistra/display/images/ZamImage.h"
#include "zamvistra/display/images/ZamImageReaders.h"
#include "zamvistra/display/images/ZamImageReport.h"
#include "zamvistra/display/internal/ZamByteReader.h"
#include "zamvistra/display/internal/ZamImageFormats.h"
#include "zamvistra/display/resources/ZamBitmap.h"

#include <memory>
#include <sstream>
#include <string>

ZamBitmap* ZamDisplay::readBitmap(const char* name) {
  std::unique_ptr<std::istream> stream(createStreamInPath(name));
  if (!stream) return nullptr;
  std::string bytes;
  if (!ZamReadStreamBytes(*stream, bytes)) return nullptr;
  // The bytes are all in memory by now, so the source is closed before decoding starts.
  stream.reset();
  ZamBitmap* bitmap = nullptr;
  // Each reader sees the data from its start, whatever the one before read.
  for (ZamBitmapReader reader : ZamFindBitmapReaders(name)) {
    std::istringstream data(bytes, std::ios::in | std::ios::binary);
    // The first reader to return a bitmap ends the search; the built-in formats are tried only
    // when none did, or when no reader is registered for the name.
    if ((bitmap = reader(this, data)) != nullptr) break;
  }
  if (!bitmap) {
    ZamImage image;
    ZamImageReport report;
    bool decoded = ZamDecodeBuiltInImage(bytes, image, report, ZamXpmOptionsForDisplay(this));
    // Sent before decoded is tested, so that the report of a failed decode goes out too.
    report.send(this, name);
    if (decoded) bitmap = ZamMakeBitmap(this, image);
  }
  if (bitmap) bitmap->setName(name);
  return bitmap;
}
