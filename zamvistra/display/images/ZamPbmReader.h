// Decoder of PBM, PGM and PPM files, ASCII ("P1" to "P3") and raw ("P4" to
// "P6"). Bitmaps give a mono image; grey and colour files an RGB image whose
// components are scaled from 0..maximum value to 0..255.
//
// A body that ends early or holds a value above the maximum value stops the
// reading with a warning; the image keeps what was read (the rest is 0).
#pragma once

#include <string>

class ZamImage;
class ZamImageReport;

bool ZamDecodePbm(const std::string& bytes, ZamImage& image, ZamImageReport& report);
