/*
 * Draws and writes a cell that shows a float on a fill with its own palette. The palette given to
 * the constructor lives in fill_, which serves both draw and write.
 */
#include "zamvistra/menus/ZamFilledFloatMatrixItem.h"

#include "zamvistra/display/ZamPropClassInfo.h"
#include "zamvistra/display/ZamResourceWriters.h"
#include "zamvistra/graphics/ZamOutputFile.h"
#include "zamvistra/menus/ZamMatrixItemAccessors.h"

#include <ostream>

ZamFilledFloatMatrixItem::ZamFilledFloatMatrixItem(ZamPalette* palette, float value)
    : ZamFloatMatrixItem(value), fill_(palette) {}

ZamClassInfo* ZamFilledFloatMatrixItem::classInfo() {
  static ZamPropClassInfo* record = new ZamPropClassInfo("ZamFilledFloatMatrixItem", ZamFloatMatrixItem::classInfo(),
                                                         ZamMatrixItemAccessors::addColorsAndFont);
  return record;
}

void ZamFilledFloatMatrixItem::draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port,
                                    const ZamRect& rect, const ZamRegion* clip) {
  // Paints the background and returns the palette for the text, so it must run before drawText.
  ZamPalette* text = fill_.fill(matrix, column, row, port, rect, clip);
  drawText(matrix, column, row, port, text, rect, clip);
}

void ZamFilledFloatMatrixItem::write(ZamOutputFile& output) const {
  // The base writes its part first; the space keeps it apart from the palette resources, which a
  // reader must expect last.
  ZamFloatMatrixItem::write(output);
  output.stream() << ' ';
  ZamWritePaletteResources(output.stream(), fill_.palette());
}
