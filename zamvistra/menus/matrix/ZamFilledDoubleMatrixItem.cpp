#include "zamvistra/menus/internal/ZamFilledDoubleMatrixItem.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/menus/internal/ZamMatrixItemAccessors.h"

ZamFilledDoubleMatrixItem::ZamFilledDoubleMatrixItem(ZamPalette* palette, double value)
    : ZamFilledMatrixItem(palette, value) {}

ZamClassInfo* ZamFilledDoubleMatrixItem::classInfo() {
  static ZamPropClassInfo* record = new ZamPropClassInfo("ZamFilledDoubleMatrixItem", ZamDoubleMatrixItem::classInfo(),
                                                         ZamMatrixItemAccessors::addColorsAndFont);
  return record;
}
