/*
 * Registers the float cell's class record and writes its value at full precision, whatever format
 * the cell shows.
 */
#include "zamvistra/menus/matrix/ZamFloatMatrixItem.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <ostream>

ZamClassInfo* ZamFloatMatrixItem::classInfo() {
  static ZamPropClassInfo* record =
      new ZamPropClassInfo("ZamFloatMatrixItem", ZamAbstractMatrixItem::classInfo(), addAccessors);
  return record;
}

void ZamFloatMatrixItem::write(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  // Enough digits to read the same float back.
  std::streamsize precision = out.precision(9);
  // With nine digits 0.1f goes out as 0.100000001, not rounded to 0.1.
  out << value_;
  out.precision(precision);
}
