// The accessor lists of the matrix items, and the writing of their colours
// and font by name.
#pragma once

#include "zamvistra/display/values/ZamValueTypeClass.h"

struct ZamAccessorList;
class ZamAbstractMatrixItem;
class ZamDisplay;
class ZamValue;

struct ZamMatrixItemAccessors {
  static void addLabel(ZamAccessorList& accessors);
  // label, value of that type, and format when asked.
  static void addNumber(ZamAccessorList& accessors, ZamTypeCode type, bool format);
  static void addInt(ZamAccessorList& a) { addNumber(a, ZamTypeCode::Int, false); }
  static void addFloat(ZamAccessorList& a) { addNumber(a, ZamTypeCode::Float, true); }
  static void addDouble(ZamAccessorList& a) { addNumber(a, ZamTypeCode::Double, true); }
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
