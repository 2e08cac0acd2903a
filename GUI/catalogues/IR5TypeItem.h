#pragma once
// The type cell of the IR5 sheet: "Observ\xE9" or "Pr\xE9vu", with the type kept beside it
// (0 observed, any other value predicted).

#include "zamvistra/menus/matrix/ZamFilledLabelMatrixItem.h"

#include <cstdint>

class IR5TypeItem : public ZamFilledLabelMatrixItem {
 public:
  IR5TypeItem(ZamPalette* palette, std::uint8_t type)
      : ZamFilledLabelMatrixItem(palette, type != 0 ? "Pr\xE9vu" : "Observ\xE9"), type_(type) {}
  ~IR5TypeItem() override = default;

  ZamAbstractMatrixItem* copy() const override { return new IR5TypeItem(*this); }
  std::uint8_t type() const { return type_; }

 private:
  std::uint8_t type_;
};
