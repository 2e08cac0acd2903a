/*
 * Draws and writes a text cell on a fill with its own palette, which is given directly or taken
 * from a graphic. Both constructors put it in fill_, from where draw and write take it.
 */
#include "zamvistra/menus/ZamFilledLabelMatrixItem.h"

#include "zamvistra/display/ZamPropClassInfo.h"
#include "zamvistra/display/ZamResourceWriters.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamOutputFile.h"
#include "zamvistra/menus/ZamMatrixItemAccessors.h"

#include <ostream>

ZamFilledLabelMatrixItem::ZamFilledLabelMatrixItem(ZamPalette* palette, const char* label, bool copy)
    : ZamLabelMatrixItem(label, copy), fill_(palette) {}

// The graphic must not be null. It is asked for its palette once, here, and is not kept.
ZamFilledLabelMatrixItem::ZamFilledLabelMatrixItem(ZamGraphic* graphic, const char* label, bool copy)
    : ZamLabelMatrixItem(label, copy), fill_(graphic->getPalette()) {}

ZamClassInfo* ZamFilledLabelMatrixItem::classInfo() {
  static ZamPropClassInfo* record = new ZamPropClassInfo("ZamFilledLabelMatrixItem", ZamLabelMatrixItem::classInfo(),
                                                         ZamMatrixItemAccessors::addColorsAndFont);
  return record;
}

void ZamFilledLabelMatrixItem::draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port,
                                    const ZamRect& rect, const ZamRegion* clip) {
  // Paints the cell and returns the text's palette, so it must precede drawText.
  ZamPalette* text = fill_.fill(matrix, column, row, port, rect, clip);
  drawText(matrix, column, row, port, text, rect, clip);
}

void ZamFilledLabelMatrixItem::write(ZamOutputFile& output) const {
  // The label's part goes out before the space and the palette resources, the order a reader must
  // follow.
  ZamLabelMatrixItem::write(output);
  output.stream() << ' ';
  ZamWritePaletteResources(output.stream(), fill_.palette());
}
