#include "zamvistra/menus/matrix/ZamFloatMatrixItem.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>

ZamClassInfo* ZamFloatMatrixItem::classInfo() {
  static ZamPropClassInfo* record =
      new ZamPropClassInfo("ZamFloatMatrixItem", ZamAbstractMatrixItem::classInfo(), addAccessors);
  return record;
}

void ZamFloatMatrixItem::setLabel(const char* text, bool copy) {
  value_ = text ? float(std::strtod(text, nullptr)) : 0;
  if (!copy) delete[] text;
}

const char* ZamFloatMatrixItem::getLabel() const {
  // Room for the widest number the format can print.
  static char buffer[512];
  std::snprintf(buffer, sizeof buffer, getFormat(), double(value_));
  return buffer;
}

void ZamFloatMatrixItem::draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port,
                              const ZamRect& rect, const ZamRegion* clip) {
  drawText(matrix, column, row, port, textPaletteOf(matrix, column, row), rect, clip);
}

void ZamFloatMatrixItem::write(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  // Enough digits to read the same float back.
  std::streamsize precision = out.precision(9);
  out << value_;
  out.precision(precision);
}
