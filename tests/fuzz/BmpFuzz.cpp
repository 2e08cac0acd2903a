// A Windows bitmap file.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "zamvistra/display/images/ZamDIBReader.h"
#include "zamvistra/display/images/ZamImage.h"

// What decode leaves in the image is ignored; only its run over the bytes counts.
HLV_FUZZ_TARGET(Bmp) {
  ZamImage image;
  ZamDIBReader(fuzz::text(data, size)).decode(image);
  return 0;
}
