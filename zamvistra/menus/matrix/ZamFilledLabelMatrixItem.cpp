/*
 * Builds the filled form of the text cell from a palette or from a graphic's palette, and
 * registers its class record under the plain label item's.
 */
#include "zamvistra/menus/matrix/ZamFilledLabelMatrixItem.h"

#include "zamvistra/display/values/ZamPropClassInfo.h"
#include "zamvistra/graphics/ZamGraphic.h"

ZamFilledLabelMatrixItem::ZamFilledLabelMatrixItem(ZamPalette* palette, const char* label, bool copy)
    : ZamFilledMatrixItem(palette, label, copy) {}

// The graphic is used just for its palette here and must not be null.
ZamFilledLabelMatrixItem::ZamFilledLabelMatrixItem(ZamGraphic* graphic, const char* label, bool copy)
    : ZamFilledMatrixItem(graphic->getPalette(), label, copy) {}

ZamClassInfo* ZamFilledLabelMatrixItem::classInfo() {
  static ZamPropClassInfo* record = new ZamPropClassInfo("ZamFilledLabelMatrixItem", ZamLabelMatrixItem::classInfo(),
                                                         ZamFilledMatrixItem::addAccessors);
  return record;
}
