/*
 * Keeps a cell's integer as a number and turns it into decimal text to show it, and back when a
 * label is set.
 */
#include "zamvistra/menus/matrix/ZamIntMatrixItem.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>

ZamClassInfo* ZamIntMatrixItem::classInfo() {
  static ZamPropClassInfo* record =
      new ZamPropClassInfo("ZamIntMatrixItem", ZamAbstractMatrixItem::classInfo(), addAccessors);
  return record;
}

void ZamIntMatrixItem::setLabel(const char* text, bool copy) {
  long long number = text ? std::strtoll(text, nullptr, 10) : 0;
  // Text of 3000000000 is stored as 2147483647; a bare cast would wrap it to a negative number.
  value_ = std::int32_t(std::clamp<long long>(number, INT32_MIN, INT32_MAX));
  // Only the number is kept, so an adopted buffer is freed once read.
  if (!copy) delete[] text;
}

const char* ZamIntMatrixItem::getLabel() const {
  // The longest text, -2147483648, takes 11 characters and the terminator.
  static char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%ld", long(value_));
  return buffer;
}

void ZamIntMatrixItem::draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port,
                            const ZamRect& rect, const ZamRegion* clip) {
  drawText(matrix, column, row, port, textPaletteOf(matrix, column, row), rect, clip);
}

void ZamIntMatrixItem::write(ZamOutputFile& output) const { output.stream() << value_; }
