// Writer of an image as raw PBM (mono images) or raw PPM (any other), with
// the toolkit's comment line in the header.
#pragma once

#include <string>

class ZamImage;

// Appends the file's bytes; false, and nothing appended, for an empty image.
bool ZamEncodePbm(const ZamImage& image, std::string& out);
