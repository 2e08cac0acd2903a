// The accessor lists of the text and number items.
#pragma once

#include "zamvistra/display/ZamValueTypeClass.h"

struct ZamAccessorList;

struct ZamMatrixItemAccessors {
  static void addLabel(ZamAccessorList& accessors);
  // label, value of that type, and format when asked.
  static void addNumber(ZamAccessorList& accessors, ZamTypeCode type, bool format);
  static void addInt(ZamAccessorList& a) { addNumber(a, ZamTypeCode::Int, false); }
  static void addFloat(ZamAccessorList& a) { addNumber(a, ZamTypeCode::Float, true); }
  static void addDouble(ZamAccessorList& a) { addNumber(a, ZamTypeCode::Double, true); }
};
