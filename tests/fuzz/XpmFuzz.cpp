// An XPM image.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "zamvistra/display/ZamImage.h"
#include "zamvistra/display/ZamImageReport.h"
#include "zamvistra/display/ZamXpmReader.h"

HLV_FUZZ_TARGET(Xpm) {
  ZamImage image;
  ZamImageReport report;
  ZamDecodeXpm(fuzz::text(data, size), image, report);
  return 0;
}
