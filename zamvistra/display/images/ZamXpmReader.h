// Decoder of X pixmap files: a first comment holding "XPM" (or a first line
// holding it when the data starts with "!"), then quoted strings: the values
// (width, height, colours, characters per pixel), one string per colour
// (the pixel characters, then key and value pairs with the keys "s", "m",
// "g4", "g" and "c"), one string per row. Gives an indexed image; a colour
// whose value is "none" is the transparent index and marks the mask.
#pragma once

#include "zamvistra/display/images/ZamImage.h"
#include "zamvistra/display/images/ZamImageReport.h"

#include <string>

struct ZamXpmOptions {
  // A one-bit display prefers the "m" value.
  bool monochrome = false;
  // Turns a colour name into its colour (the display's colour names); none
  // means only "#" hexadecimal values are understood.
  bool (*lookUpName)(const std::string& name, ZamImageColor& color, void* argument) = nullptr;
  void* argument = nullptr;
  // The colour of an entry that none of its values gives.
  ZamImageColor foreground{0, 0, 0};
};

// NotThisFormat without the "XPM" comment; Failed with
// "&ZamRACBXPMBadHeaderError" or "&ZamRACBXPMBadColDescError". Rows that are
// missing or short, and pixel characters of no colour, leave index 0.
ZamDecodeResult ZamDecodeXpm(const std::string& bytes, ZamImage& image, ZamImageReport& report,
                             const ZamXpmOptions& options = ZamXpmOptions());

// A "#" colour of 3, 6, 9 or 12 hexadecimal digits; false for anything else.
bool ZamParseHexColor(const std::string& text, ZamImageColor& color);
