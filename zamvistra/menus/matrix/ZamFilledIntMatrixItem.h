// A cell showing a 32-bit integer on a fill of its own colours.
#pragma once

#include "zamvistra/menus/internal/ZamFilledMatrixItem.h"
#include "zamvistra/menus/matrix/ZamIntMatrixItem.h"

class ZamFilledIntMatrixItem : public ZamFilledMatrixItem<ZamIntMatrixItem> {
 public:
  ZamFilledIntMatrixItem(ZamPalette* palette, std::int32_t value);

  ZamClassInfo* getClassInfo() override { return classInfo(); }
  static ZamClassInfo* classInfo();
  std::uint16_t getType() const override { return kFilledInt; }
  ZamAbstractMatrixItem* copy() const override { return new ZamFilledIntMatrixItem(*this); }
};
