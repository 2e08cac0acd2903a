// The registry of image readers by file-name extension: the application
// registers its readers (BMP under "bmp", GIF under "gif") before it makes
// its panels, and the display asks it which readers may take a file.
#pragma once

#include <istream>
#include <vector>

class ZamBitmap;
class ZamDisplay;

// Reads the data of the stream (positioned at its start) into a new bitmap,
// or gives none.
using ZamBitmapReader = ZamBitmap* (*)(ZamDisplay* display, std::istream& in);

// 1 when the extension was new; 0 when the reader replaced the one
// registered before under it; 0 and nothing done for no extension.
int ZamRegisterBitmapReader(const char* extension, ZamBitmapReader reader);

// The readers whose extension ends the name, compared without regard to case
// (the name must be longer than the extension), in the registry's order.
std::vector<ZamBitmapReader> ZamFindBitmapReaders(const char* name);
