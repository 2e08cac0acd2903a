// A GIF image.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "zamvistra/display/images/ZamGifFile.h"
#include "zamvistra/display/images/ZamImage.h"

HLV_FUZZ_TARGET(Gif) {
  ZamImage image;
  // Nothing checks the image afterwards: the bytes need only decode without crashing.
  ZamGifFile(fuzz::text(data, size)).decode(image);
  return 0;
}
