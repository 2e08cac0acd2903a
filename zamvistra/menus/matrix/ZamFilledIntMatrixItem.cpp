/*
 * Builds the filled form of the integer cell and registers its class record, with the fill's
 * accessors, under the plain integer item's record.
 */
#include "zamvistra/menus/matrix/ZamFilledIntMatrixItem.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"

ZamFilledIntMatrixItem::ZamFilledIntMatrixItem(ZamPalette* palette, std::int32_t value)
    : ZamFilledMatrixItem(palette, value) {}

ZamClassInfo* ZamFilledIntMatrixItem::classInfo() {
  static ZamPropClassInfo* record =
      new ZamPropClassInfo("ZamFilledIntMatrixItem", ZamIntMatrixItem::classInfo(), ZamFilledMatrixItem::addAccessors);
  return record;
}
