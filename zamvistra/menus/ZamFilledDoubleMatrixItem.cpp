/*
 * Draws and writes a cell that shows a double on a fill with its own palette, kept in fill_.
 * Drawing takes two steps: the fill paints the cell and returns the palette that drawText then
 * uses for the number.
 */
#include "zamvistra/menus/ZamFilledDoubleMatrixItem.h"

#include "zamvistra/display/ZamPropClassInfo.h"
#include "zamvistra/display/ZamResourceWriters.h"
#include "zamvistra/graphics/ZamOutputFile.h"
#include "zamvistra/menus/ZamMatrixItemAccessors.h"

#include <ostream>

ZamFilledDoubleMatrixItem::ZamFilledDoubleMatrixItem(ZamPalette* palette, double value)
    : ZamDoubleMatrixItem(value), fill_(palette) {}

ZamClassInfo* ZamFilledDoubleMatrixItem::classInfo() {
  static ZamPropClassInfo* record = new ZamPropClassInfo("ZamFilledDoubleMatrixItem", ZamDoubleMatrixItem::classInfo(),
                                                         ZamMatrixItemAccessors::addColorsAndFont);
  return record;
}

void ZamFilledDoubleMatrixItem::draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port,
                                     const ZamRect& rect, const ZamRegion* clip) {
  // The fill has to come first, or it would cover the text.
  ZamPalette* text = fill_.fill(matrix, column, row, port, rect, clip);
  drawText(matrix, column, row, port, text, rect, clip);
}

void ZamFilledDoubleMatrixItem::write(ZamOutputFile& output) const {
  // The base part comes first, then a space and the palette; a reader must take them in this
  // order.
  ZamDoubleMatrixItem::write(output);
  output.stream() << ' ';
  ZamWritePaletteResources(output.stream(), fill_.palette());
}
