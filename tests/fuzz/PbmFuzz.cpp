// A PBM, PGM or PPM image, plain or raw.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "zamvistra/display/images/ZamImage.h"
#include "zamvistra/display/images/ZamImageReport.h"
#include "zamvistra/display/images/ZamPbmReader.h"

HLV_FUZZ_TARGET(Pbm) {
  ZamImage image;
  ZamImageReport report;
  ZamDecodePbm(fuzz::text(data, size), image, report);
  return 0;
}
