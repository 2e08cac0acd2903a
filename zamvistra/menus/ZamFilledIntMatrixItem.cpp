#include "zamvistra/menus/ZamFilledIntMatrixItem.h"

#include "zamvistra/display/ZamPropClassInfo.h"
#include "zamvistra/display/ZamResourceWriters.h"
#include "zamvistra/graphics/ZamOutputFile.h"
#include "zamvistra/menus/ZamMatrixItemAccessors.h"

#include <ostream>

ZamFilledIntMatrixItem::ZamFilledIntMatrixItem(ZamPalette* palette, std::int32_t value)
    : ZamIntMatrixItem(value), fill_(palette) {}

ZamClassInfo* ZamFilledIntMatrixItem::classInfo() {
  static ZamPropClassInfo* record = new ZamPropClassInfo("ZamFilledIntMatrixItem", ZamIntMatrixItem::classInfo(),
                                                         ZamMatrixItemAccessors::addColorsAndFont);
  return record;
}

void ZamFilledIntMatrixItem::draw(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, ZamAbstractPort* port,
                                  const ZamRect& rect, const ZamRegion* clip) {
  ZamPalette* text = fill_.fill(matrix, column, row, port, rect, clip);
  drawText(matrix, column, row, port, text, rect, clip);
}

void ZamFilledIntMatrixItem::write(ZamOutputFile& output) const {
  ZamIntMatrixItem::write(output);
  output.stream() << ' ';
  ZamWritePaletteResources(output.stream(), fill_.palette());
}
