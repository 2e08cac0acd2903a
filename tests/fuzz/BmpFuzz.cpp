// A Windows bitmap file.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "zamvistra/display/ZamDIBReader.h"
#include "zamvistra/display/ZamImage.h"

HLV_FUZZ_TARGET(Bmp) {
  ZamImage image;
  ZamDIBReader(fuzz::text(data, size)).decode(image);
  return 0;
}
