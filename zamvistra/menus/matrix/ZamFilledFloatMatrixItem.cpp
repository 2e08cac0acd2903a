/*
 * Builds a float cell that has its own palette, leaving the work to the filled base, whose
 * accessors its class record takes under ZamFloatMatrixItem's.
 */
#include "zamvistra/menus/matrix/ZamFilledFloatMatrixItem.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"

ZamFilledFloatMatrixItem::ZamFilledFloatMatrixItem(ZamPalette* palette, float value)
    : ZamFilledMatrixItem(palette, value) {}

ZamClassInfo* ZamFilledFloatMatrixItem::classInfo() {
  static ZamPropClassInfo* record = new ZamPropClassInfo("ZamFilledFloatMatrixItem", ZamFloatMatrixItem::classInfo(),
                                                         ZamFilledMatrixItem::addAccessors);
  return record;
}
