// The value type "MatrixItemArray": values that carry copies of a whole
// grid of matrix items, row by row, with the grid's two dimensions.
#pragma once

#include "zamvistra/display/ZamValueTypeClass.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZamAbstractMatrixItem;

class ZamMatrixItemArrayType : public ZamValueTypeClass {
 public:
  // Cell (column, row) is at row * columns + column; none for an empty cell.
  struct Grid {
    std::uint16_t columns = 0;
    std::uint16_t rows = 0;
    std::vector<std::unique_ptr<ZamAbstractMatrixItem>> items;
  };

  static ZamMatrixItemArrayType* get();
  // The value takes copies of the items (columns * rows of them).
  static void setItems(ZamValue& value, std::uint16_t columns, std::uint16_t rows,
                       const std::vector<const ZamAbstractMatrixItem*>& items);
  // The value's grid, owned by the value; none for a value of another type.
  static const Grid* grid(const ZamValue& value);

  void copy(ZamValue& to, const ZamValue& from) override;
  void release(ZamValue& value) override;
  const char* toString(const ZamValue& value) override;

 private:
  ZamMatrixItemArrayType();
  static Grid* payload(const ZamValue& value);
};
