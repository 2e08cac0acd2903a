/*
 * Lets a value own a grid of matrix items through a single pointer kept in its raw word. Both
 * setItems and copy build a new Grid with copyOf, so each value has its own to delete in release.
 * The type check in payload comes before the word is read as a pointer, and the other methods
 * reach an existing grid through it.
 */
#include "zamvistra/menus/ZamMatrixItemArrayType.h"

#include "zamvistra/display/ZamValue.h"
#include "zamvistra/menus/ZamAbstractMatrixItem.h"

namespace {

using Grid = ZamMatrixItemArrayType::Grid;

Grid* copyOf(std::uint16_t columns, std::uint16_t rows, const std::vector<const ZamAbstractMatrixItem*>& items) {
  auto* grid = new Grid;
  grid->columns = columns;
  grid->rows = rows;
  // Widened before multiplying: 65535 * 65535 would overflow the int that both operands promote
  // to.
  std::size_t count = std::size_t(columns) * rows;
  grid->items.resize(count);
  // A short list leaves the remaining cells empty and surplus items are ignored: a 2 by 3 grid
  // given 4 items keeps cells 4 and 5 empty.
  for (std::size_t i = 0; i < count && i < items.size(); ++i)
    if (items[i] != nullptr) grid->items[i].reset(items[i]->copy());
  return grid;
}

std::vector<const ZamAbstractMatrixItem*> viewOf(const Grid& grid) {
  std::vector<const ZamAbstractMatrixItem*> view;
  for (const auto& item : grid.items) view.push_back(item.get());
  return view;
}

}  // namespace

ZamMatrixItemArrayType::ZamMatrixItemArrayType() : ZamValueTypeClass("MatrixItemArray", ZamTypeCode::Any) {}

ZamMatrixItemArrayType* ZamMatrixItemArrayType::get() {
  static ZamMatrixItemArrayType* type = new ZamMatrixItemArrayType();
  return type;
}

ZamMatrixItemArrayType::Grid* ZamMatrixItemArrayType::payload(const ZamValue& value) {
  if (value.getType() != get()) return nullptr;
  return reinterpret_cast<Grid*>(datum(value).raw);
}

const ZamMatrixItemArrayType::Grid* ZamMatrixItemArrayType::grid(const ZamValue& value) { return payload(value); }

void ZamMatrixItemArrayType::setItems(ZamValue& value, std::uint16_t columns, std::uint16_t rows,
                                      const std::vector<const ZamAbstractMatrixItem*>& items) {
  // The type is set along with the word, because payload takes the word for a grid only under this
  // type.
  value.resetType(get());
  datum(value).raw = reinterpret_cast<std::uintptr_t>(copyOf(columns, rows, items));
}

void ZamMatrixItemArrayType::copy(ZamValue& to, const ZamValue& from) {
  Grid* grid = payload(from);
  datum(to).raw = grid ? reinterpret_cast<std::uintptr_t>(copyOf(grid->columns, grid->rows, viewOf(*grid))) : 0;
}

void ZamMatrixItemArrayType::release(ZamValue& value) {
  // For a value of another type payload gives null, and deleting null does nothing. The word is
  // zeroed so that no pointer to the deleted grid remains.
  delete payload(value);
  datum(value).raw = 0;
}

const char* ZamMatrixItemArrayType::toString(const ZamValue& value) {
  return value.getType() == this ? "MatrixItemArray" : nullptr;
}
