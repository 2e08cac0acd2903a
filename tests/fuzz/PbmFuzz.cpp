// A PBM, PGM or PPM image, plain or raw.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "zamvistra/display/ZamImage.h"
#include "zamvistra/display/ZamImageReport.h"
#include "zamvistra/display/ZamPbmReader.h"

HLV_FUZZ_TARGET(Pbm) {
  ZamImage image;
  ZamImageReport report;
  ZamDecodePbm(fuzz::text(data, size), image, report);
  return 0;
}
