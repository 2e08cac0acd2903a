/*
 * Writes a double cell's number in fixed notation and places its class record directly under the
 * abstract item's.
 */
#include "zamvistra/menus/matrix/ZamDoubleMatrixItem.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <ostream>

ZamClassInfo* ZamDoubleMatrixItem::classInfo() {
  static ZamPropClassInfo* record =
      new ZamPropClassInfo("ZamDoubleMatrixItem", ZamAbstractMatrixItem::classInfo(), addAccessors);
  return record;
}

void ZamDoubleMatrixItem::write(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  // Fixed notation, with enough digits to read the same value back.
  std::ios::fmtflags flags = out.flags();
  // Sets the new precision and returns the old; in fixed notation it counts digits after the
  // point.
  std::streamsize precision = out.precision(17);
  out.setf(std::ios::fixed, std::ios::floatfield);
  out << value_;
  // Other items write to the same stream, so its format is put back.
  out.flags(flags);
  out.precision(precision);
}
