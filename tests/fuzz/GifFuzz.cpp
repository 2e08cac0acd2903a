// A GIF image.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "zamvistra/display/ZamGifFile.h"
#include "zamvistra/display/ZamImage.h"

HLV_FUZZ_TARGET(Gif) {
  ZamImage image;
  ZamGifFile(fuzz::text(data, size)).decode(image);
  return 0;
}
