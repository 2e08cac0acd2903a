// The bitmap's stream form: ZamBitmap::read and ZamBitmap::save.
#include "zamvistra/display/resources/ZamBitmap.h"

#include "zamvistra/display/images/ZamBitmapStreamForm.h"
#include "zamvistra/display/internal/ZamByteReader.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/internal/ZamFillMessage.h"
#include "zamvistra/display/images/ZamImage.h"
#include "zamvistra/display/internal/ZamImagePixels.h"
#include "zamvistra/display/images/ZamImageReaders.h"
#include "zamvistra/display/images/ZamImageReport.h"
#include "zamvistra/display/resources/ZamResourceStream.h"
#include "platform/FileSystem.h"
#include "platform/SafeSave.h"

#include <istream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// The data of a resource block of that name, else of the file; false when
// neither can be read.
bool readNamed(ZamDisplay* display, const char* name, std::string& bytes) {
  ZamResourceStream* block = nullptr;
  // A resource block of that name comes before the file. Once found it settles the result: a
  // failed read of the block doesn't fall back to the file.
  if (ZamGetWindowsResourceData(name, &block, "ZamBitmap:read", display) && block) {
    // Frees the block whether or not the read succeeds.
    std::unique_ptr<ZamResourceStream> owned(block);
    return ZamReadStreamBytes(*owned, bytes);
  }
  std::unique_ptr<std::istream> file = plat::openFileForReading(plat::SystemPath::fromText(name));
  return file && ZamReadStreamBytes(*file, bytes);
}

// The message of a key completed with a file name; the translation is never a format.
void reportFailure(ZamDisplay* display, const char* key, const char* fileName) {
  ZamError("%s",
           ZamFillMessage(ZamDisplay::translate(display, key, ZamImageReport::fallback(key)), {fileName}).c_str());
}

}  // namespace

int ZamBitmap::read(const char* name, int, int) {
  ZamDisplay* display = getDisplay();
  const char* fileName = name ? name : "";
  std::string bytes;
  if (!name || !readNamed(display, name, bytes)) {
    reportFailure(display, "&ZamBRCannotOpenError", fileName);
    return 0;
  }
  ZamImage image;
  ZamImageReport report;
  bool decoded = ZamDecodeBitmapStream(bytes, image, report);
  // Sent before the result is looked at, so what the decoder reported is passed on after success
  // as well as failure.
  report.send(display, fileName);
  if (!decoded) return 0;
  ZamImagePixels pixels(display, image);
  // The locks are taken while pixels still exists, and the bitmap then holds its colours until it
  // goes.
  for (ZamColor* color : pixels.colors()) addColor(color);
  ZamRect all{0, 0, static_cast<std::uint32_t>(image.width()), static_cast<std::uint32_t>(image.height())};
  // The picture goes in at the top left corner, and the bitmap keeps its own size. drawDIB works
  // out the row length from the byte count and the image height.
  drawDIB(all, pixels.data().data(), static_cast<std::uint32_t>(pixels.data().size()));
  return 1;
}

int ZamBitmap::save(std::ostream& out) {
  // The display's depth decides, not the bitmap's, so a monochrome bitmap on a true-colour display
  // also goes this way.
  if (getDisplay()->getDepth() > 8) return ZamWritePBMBitmap(this, out);
  ZamImage image;
  std::string bytes;
  if (!ZamBitmapImage(this, image)) {
    const char* name = getName();
    reportFailure(getDisplay(), "&ZamBSNoDataError", name ? name : "");
    return 0;
  }
  if (!ZamEncodeBitmapStream(image, bytes)) return 0;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A stream that failed during the write gives 0.
  return out ? 1 : 0;
}

int ZamBitmap::save(const char* fileName) {
  // The stream form is built in memory first, so a failed conversion leaves the file untouched.
  std::ostringstream bytes;
  if (fileName == nullptr || !save(bytes)) {
    // Only the missing name is reported here; a failed conversion gets no message about opening
    // the file.
    if (fileName == nullptr) reportFailure(getDisplay(), "&ZamBSCannotOpenError", "");
    return 0;
  }
  if (plat::saveFileSafely(plat::SystemPath::fromText(fileName), bytes.str()) == plat::SaveResult::ok) return 1;
  reportFailure(getDisplay(), "&ZamBSCannotOpenError", fileName);
  return 0;
}
