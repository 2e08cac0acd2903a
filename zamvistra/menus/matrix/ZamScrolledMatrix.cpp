/*
 * Builds a matrix with scroll bars from dimensions, from an input file or from another such
 * matrix. The class record names readScrolledMatrix as its reader, which leads to the constructor
 * that takes an input file. Scrolling and drawing are left to ZamMatrix.
 */
#include "zamvistra/menus/matrix/ZamScrolledMatrix.h"

#include "zamvistra/graphics/ZamGraphicClassInfo.h"

namespace {

ZamGraphic* readScrolledMatrix(ZamInputFile& input, ZamPalette* palette) {
  return new ZamScrolledMatrix(input, palette);
}

}  // namespace

ZamScrolledMatrix::ZamScrolledMatrix(ZamDisplay* display, const ZamRect& rect, std::uint16_t columns,
                                     std::uint16_t rows, std::uint32_t columnWidth, std::uint32_t rowHeight,
                                     std::uint16_t thickness, bool vertical, bool horizontal, ZamPalette* palette)
    : ZamMatrix(display, rect, columns, rows, columnWidth, rowHeight, thickness, palette) {
  // The bars are added first, so that the layout is updated with them in place.
  addBars(vertical, horizontal);
  updateLayout();
}

ZamScrolledMatrix::ZamScrolledMatrix(ZamInputFile& input, ZamPalette* palette) : ZamMatrix(input, palette, true) {}

// The matrix's copy keeps the sizes, items, attributes, bars, fixed counts
// and first shown cell; a copy that adjusts its last column fits itself.
ZamScrolledMatrix::ZamScrolledMatrix(const ZamScrolledMatrix& other) : ZamMatrix(other) {
  if (getAdjustLast()) setAutoFitToSize(true);
}

ZamClassInfo* ZamScrolledMatrix::classInfo() {
  // Made on the first call and kept for the life of the program; later calls return the same
  // record.
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamScrolledMatrix", ZamMatrix::classInfo(), nullptr, readScrolledMatrix);
  return record;
}

ZamClassInfo* ZamScrolledMatrix::getClassInfo() { return classInfo(); }
