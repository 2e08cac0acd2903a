// Decoder of X bitmap files: C source with "#define <name>_width" and
// "_height" lines and a "static char", "static unsigned char" or "static
// short" array "<name>_bits[]" of decimal or hexadecimal values, least
// significant bit first. Gives a mono image.
#pragma once

#include "zamvistra/display/images/ZamImageReport.h"

#include <string>

class ZamImage;

// NotThisFormat when the data has no bits array; Failed with
// "&ZamRMBBadFormatError" when the size is missing or too large or the array
// does not hold exactly the values the size needs.
ZamDecodeResult ZamDecodeXbm(const std::string& bytes, ZamImage& image, ZamImageReport& report);
