/*
 * Builds an integer cell on a fill by passing palette and value to ZamFilledMatrixItem, and
 * registers its class record with the colour and font accessors added.
 */
#include "zamvistra/menus/ZamFilledIntMatrixItem.h"

#include "zamvistra/display/ZamPropClassInfo.h"
#include "zamvistra/menus/ZamMatrixItemAccessors.h"

ZamFilledIntMatrixItem::ZamFilledIntMatrixItem(ZamPalette* palette, std::int32_t value)
    : ZamFilledMatrixItem(palette, value) {}

ZamClassInfo* ZamFilledIntMatrixItem::classInfo() {
  static ZamPropClassInfo* record = new ZamPropClassInfo("ZamFilledIntMatrixItem", ZamIntMatrixItem::classInfo(),
                                                         ZamMatrixItemAccessors::addColorsAndFont);
  return record;
}
