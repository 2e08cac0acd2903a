#include "zamvistra/menus/matrix/ZamFilledFloatMatrixItem.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/menus/internal/ZamMatrixItemAccessors.h"

ZamFilledFloatMatrixItem::ZamFilledFloatMatrixItem(ZamPalette* palette, float value)
    : ZamFilledMatrixItem(palette, value) {}

ZamClassInfo* ZamFilledFloatMatrixItem::classInfo() {
  static ZamPropClassInfo* record = new ZamPropClassInfo("ZamFilledFloatMatrixItem", ZamFloatMatrixItem::classInfo(),
                                                         ZamMatrixItemAccessors::addColorsAndFont);
  return record;
}
