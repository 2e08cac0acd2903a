// A cell showing a single-precision number on a fill of its own colours.
#pragma once

#include "zamvistra/menus/internal/ZamFilledMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFloatMatrixItem.h"

class ZamFilledFloatMatrixItem : public ZamFilledMatrixItem<ZamFloatMatrixItem> {
 public:
  ZamFilledFloatMatrixItem(ZamPalette* palette, float value);

  ZamClassInfo* getClassInfo() override { return classInfo(); }
  static ZamClassInfo* classInfo();
  std::uint16_t getType() const override { return kFilledFloat; }
  ZamAbstractMatrixItem* copy() const override { return new ZamFilledFloatMatrixItem(*this); }
};
