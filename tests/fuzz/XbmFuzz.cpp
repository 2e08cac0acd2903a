// An XBM image.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "zamvistra/display/images/ZamImage.h"
#include "zamvistra/display/images/ZamImageReport.h"
#include "zamvistra/display/images/ZamXbmReader.h"

// Decodes each input into a fresh image and report, and checks neither, so refused input passes
// too.
HLV_FUZZ_TARGET(Xbm) {
  ZamImage image;
  ZamImageReport report;
  ZamDecodeXbm(fuzz::text(data, size), image, report);
  return 0;
}
