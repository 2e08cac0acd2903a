/*
 * Builds a double cell that has its own palette, leaving the work to the filled base, whose
 * accessors its class record takes under ZamDoubleMatrixItem's.
 */
#include "zamvistra/menus/internal/ZamFilledDoubleMatrixItem.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"

ZamFilledDoubleMatrixItem::ZamFilledDoubleMatrixItem(ZamPalette* palette, double value)
    : ZamFilledMatrixItem(palette, value) {}

ZamClassInfo* ZamFilledDoubleMatrixItem::classInfo() {
  static ZamPropClassInfo* record = new ZamPropClassInfo("ZamFilledDoubleMatrixItem", ZamDoubleMatrixItem::classInfo(),
                                                         ZamFilledMatrixItem::addAccessors);
  return record;
}
