#include "zamvistra/menus/matrix/ZamDoubleMatrixItem.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>

ZamClassInfo* ZamDoubleMatrixItem::classInfo() {
  static ZamPropClassInfo* record =
      new ZamPropClassInfo("ZamDoubleMatrixItem", ZamAbstractMatrixItem::classInfo(), addAccessors);
  return record;
}

void ZamDoubleMatrixItem::setLabel(const char* text, bool copy) {
  value_ = text ? std::strtod(text, nullptr) : 0;
  if (!copy) delete[] text;
}

const char* ZamDoubleMatrixItem::getLabel() const {
  // Room for the widest number the format can print.
  static char buffer[512];
  std::snprintf(buffer, sizeof buffer, getFormat(), double(value_));
  return buffer;
}

void ZamDoubleMatrixItem::draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port,
                               const ZamRect& rect, const ZamRegion* clip) {
  drawText(matrix, column, row, port, textPaletteOf(matrix, column, row), rect, clip);
}

void ZamDoubleMatrixItem::write(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  // Fixed notation, with enough digits to read the same value back.
  std::ios::fmtflags flags = out.flags();
  std::streamsize precision = out.precision(17);
  out.setf(std::ios::fixed, std::ios::floatfield);
  out << value_;
  out.flags(flags);
  out.precision(precision);
}
