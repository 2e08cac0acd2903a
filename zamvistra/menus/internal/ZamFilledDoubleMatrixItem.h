// A cell showing a double-precision number on a fill of its own colours.
#pragma once

#include "zamvistra/menus/internal/ZamFilledMatrixItem.h"
#include "zamvistra/menus/matrix/ZamDoubleMatrixItem.h"

class ZamFilledDoubleMatrixItem : public ZamFilledMatrixItem<ZamDoubleMatrixItem> {
 public:
  ZamFilledDoubleMatrixItem(ZamPalette* palette, double value);

  ZamClassInfo* getClassInfo() override { return classInfo(); }
  static ZamClassInfo* classInfo();
  std::uint16_t getType() const override { return kFilledDouble; }
  ZamAbstractMatrixItem* copy() const override { return new ZamFilledDoubleMatrixItem(*this); }
};
