// The value type "MatrixItemArray": values that carry copies of a whole
// grid of matrix items, row by row, with the grid's two dimensions.
#pragma once

#include "zamvistra/display/values/ZamOwnedValueType.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZamAbstractMatrixItem;

// Cell (column, row) is at row * columns + column; none for an empty cell.
struct ZamMatrixItemGrid {
  std::uint16_t columns = 0;
  std::uint16_t rows = 0;
  std::vector<std::unique_ptr<ZamAbstractMatrixItem>> items;
};

class ZamMatrixItemArrayType : public ZamOwnedValueType<ZamMatrixItemGrid> {
 public:
  using Grid = ZamMatrixItemGrid;

  static ZamMatrixItemArrayType* get();
  // The value takes copies of the items (columns * rows of them).
  static void setItems(ZamValue& value, std::uint16_t columns, std::uint16_t rows,
                       const std::vector<const ZamAbstractMatrixItem*>& items);
  // The value's grid, owned by the value; none for a value of another type.
  static const Grid* grid(const ZamValue& value);

 private:
  ZamMatrixItemArrayType();
  Grid* duplicate(const Grid& grid) const override;
};
