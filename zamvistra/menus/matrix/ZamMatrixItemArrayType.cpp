/*
 * Keeps grids of matrix items inside values. Both setItems and duplicate build their grid through
 * gridOfCopies, which calls copy() on each item, so a stored grid shares no item pointer with the
 * list it came from. One type object, made on the first get(), serves the static calls.
 */
#include "zamvistra/menus/internal/ZamMatrixItemArrayType.h"

#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

namespace {

using Grid = ZamMatrixItemArrayType::Grid;

Grid* gridOfCopies(std::uint16_t columns, std::uint16_t rows, const std::vector<const ZamAbstractMatrixItem*>& items) {
  auto* grid = new Grid;
  grid->columns = columns;
  grid->rows = rows;
  // Widened before multiplying, since 65535 * 65535 overflows the int that two 16-bit operands
  // promote to.
  std::size_t count = std::size_t(columns) * rows;
  grid->items.resize(count);
  // A short list leaves the remaining cells null and surplus items are ignored: 2 columns by 3
  // rows with 4 items gives six cells, the last two empty.
  for (std::size_t i = 0; i < count && i < items.size(); ++i)
    if (items[i] != nullptr) grid->items[i].reset(items[i]->copy());
  return grid;
}

std::vector<const ZamAbstractMatrixItem*> borrowedCells(const Grid& grid) {
  std::vector<const ZamAbstractMatrixItem*> view;
  for (const auto& item : grid.items) view.push_back(item.get());
  return view;
}

}  // namespace

ZamMatrixItemArrayType::ZamMatrixItemArrayType() : ZamOwnedValueType("MatrixItemArray") {}

ZamMatrixItemArrayType* ZamMatrixItemArrayType::get() {
  static ZamMatrixItemArrayType* type = new ZamMatrixItemArrayType();
  return type;
}

const ZamMatrixItemArrayType::Grid* ZamMatrixItemArrayType::grid(const ZamValue& value) {
  return get()->payload(value);
}

void ZamMatrixItemArrayType::setItems(ZamValue& value, std::uint16_t columns, std::uint16_t rows,
                                      const std::vector<const ZamAbstractMatrixItem*>& items) {
  get()->adopt(value, gridOfCopies(columns, rows, items));
}

ZamMatrixItemArrayType::Grid* ZamMatrixItemArrayType::duplicate(const Grid& grid) const {
  return gridOfCopies(grid.columns, grid.rows, borrowedCells(grid));
}
