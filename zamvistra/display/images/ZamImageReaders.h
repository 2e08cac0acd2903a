// The image readers as the toolkit calls them: each takes a display and a
// binary input stream at the start of the data and gives a new bitmap (owned
// by the caller) or none, with its messages sent to the error sink. GIF and
// BMP are registered by the application under "gif" and "bmp"; the others
// serve the display's built-in formats.
#pragma once

#include "zamvistra/display/internal/ZamColorMatch.h"

#include <cstdint>
#include <iosfwd>

class ZamBitmap;
class ZamDisplay;
class ZamImage;

// A bitmap of the image's size and depth (1 for a mono image, else the
// display's) holding its pixels, the colours they need, its transparent pixel
// and, for an image with a mask, its mask; none when the bitmap is unusable.
ZamBitmap* ZamMakeBitmap(ZamDisplay* display, const ZamImage& image,
                         std::uint32_t matchDistance = kZamImageColorDistance);

ZamBitmap* ZamReadGifBitmap(ZamDisplay* display, std::istream& in);
ZamBitmap* ZamReadBMPBitmap(ZamDisplay* display, std::istream& in);
// The name (none: "") completes the messages.
ZamBitmap* ZamReadPBMBitmap(ZamDisplay* display, std::istream& in, const char* name = nullptr);
ZamBitmap* ZamReadXBMBitmap(ZamDisplay* display, std::istream& in, const char* name = nullptr);
ZamBitmap* ZamReadXPMBitmap(ZamDisplay* display, std::istream& in, const char* name = nullptr);
// XBM, else XPM; "&ZamRMBBadTypeError" when the data is neither.
ZamBitmap* ZamReadTextBitmap(ZamDisplay* display, std::istream& in, const char* name);

// The bitmap's pixels as an image: mono for depth 1, RGB on a true-colour
// display, else indexed by the display's colour map.
// False, and the image empty, when the bitmap gives no image data.
bool ZamBitmapImage(ZamBitmap* bitmap, ZamImage& image);
// Raw PBM for depth 1, raw PPM otherwise: 1, or 0 for a failed stream or a
// bitmap without image data.
int ZamWritePBMBitmap(ZamBitmap* bitmap, std::ostream& out);
