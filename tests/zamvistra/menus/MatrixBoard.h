// A display with a drawing bitmap for matrices, and items that count how
// many of them are alive.
#pragma once

#include "zamvistra/gadgets/GadgetBoard.h"
#include "zamvistra/menus/matrix/ZamLabelMatrixItem.h"
#include "zamvistra/menus/matrix/ZamMatrix.h"
#include "zamvistra/menus/matrix/ZamMatrixModule.h"

#include <memory>

struct MatrixBoard : GadgetBoard {
  explicit MatrixBoard(const std::string& look = "") : GadgetBoard(look) { ZamMatrixModuleInit(); }

  // A matrix of cells of 20 by 10 without relief, so that its inner
  // rectangle is its box.
  std::unique_ptr<ZamMatrix> matrix(std::uint16_t columns, std::uint16_t rows, const ZamRect& rect = {0, 0, 100, 60},
                                    std::uint32_t width = 20, std::uint32_t height = 10) {
    auto made = std::make_unique<ZamMatrix>(&display, rect, columns, rows, width, height, 1, nullptr);
    made->setUseRelief(false);
    return made;
  }
};

class CountedItem : public ZamLabelMatrixItem {
 public:
  explicit CountedItem(const char* label = "x") : ZamLabelMatrixItem(label) { ++alive; }
  CountedItem(const CountedItem& other) : ZamLabelMatrixItem(other) { ++alive; }
  ~CountedItem() override { --alive; }
  ZamAbstractMatrixItem* copy() const override { return new CountedItem(*this); }
  static inline int alive = 0;
};
