// The colour and font accessors of the matrix items, and the writing of
// them by name.
#pragma once

#include "zamvistra/display/values/ZamValueTypeClass.h"

struct ZamAccessorList;
class ZamAbstractMatrixItem;
class ZamDisplay;
class ZamValue;

struct ZamMatrixItemAccessors {
  // foreground and background (Color), and font (Font) when asked.
  static void addPalette(ZamAccessorList& accessors, bool font);
  static void addColorsAndFont(ZamAccessorList& a) { addPalette(a, true); }
  // Writes foreground, background or font, resolved by name on the display,
  // through the item's setters; handled tells whether the value named one.
  // A name the display does not know fails with value error 5.
  static bool applyPalette(ZamAbstractMatrixItem& item, ZamDisplay* display, ZamValue& value, bool font, bool& handled);
  // Whether the value names foreground, background or font.
  static bool namesPalette(const ZamValue& value, bool font);
};
