// An XPM image.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "zamvistra/display/images/ZamImage.h"
#include "zamvistra/display/images/ZamImageReport.h"
#include "zamvistra/display/images/ZamXpmReader.h"

// Decodes the input with nothing carried over between runs, returning 0 whether or not an image
// results.
HLV_FUZZ_TARGET(Xpm) {
  ZamImage image;
  ZamImageReport report;
  ZamDecodeXpm(fuzz::text(data, size), image, report);
  return 0;
}
