// A cell of text on a fill of its own colours.
#pragma once

#include "zamvistra/menus/internal/ZamFilledMatrixItem.h"
#include "zamvistra/menus/matrix/ZamLabelMatrixItem.h"

class ZamFilledLabelMatrixItem : public ZamFilledMatrixItem<ZamLabelMatrixItem> {
 public:
  ZamFilledLabelMatrixItem(ZamPalette* palette, const char* label, bool copy = true);
  // The graphic's palette.
  ZamFilledLabelMatrixItem(ZamGraphic* graphic, const char* label, bool copy = true);

  ZamClassInfo* getClassInfo() override { return classInfo(); }
  static ZamClassInfo* classInfo();
  std::uint16_t getType() const override { return kFilledLabel; }
  ZamAbstractMatrixItem* copy() const override { return new ZamFilledLabelMatrixItem(*this); }
};
