// The bitmap stream form kept in panel files.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "zamvistra/display/images/ZamBitmapStreamForm.h"
#include "zamvistra/display/images/ZamImage.h"
#include "zamvistra/display/images/ZamImageReport.h"

HLV_FUZZ_TARGET(BitmapStream) {
  ZamImage image;
  ZamImageReport report;
  ZamDecodeBitmapStream(fuzz::text(data, size), image, report);
  return 0;
}
