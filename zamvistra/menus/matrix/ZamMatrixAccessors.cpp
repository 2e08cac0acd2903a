// The matrix's script properties: its items, sizes, switches, edited cell,
// grid colour and default sizes.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/internal/ZamMatrixItemArrayType.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

#include <memory>
#include <vector>

namespace {

// Gives scripts named access to the matrix's state through one static table, where a row pairs a
// name and a value type with a getter and, unless the property is read only, a setter. queryValue
// and applyValue try that table first and turn to ZamAbstractMatrix when it does not know the
// property. Plain switches are written straight into their fields, while items, sizes and the
// grid's look go through methods of the matrix. Item arrays travel row by row in both directions,
// although the store itself is kept by column.
void setSizes(ZamValue& value, std::uint16_t count, std::uint32_t (ZamMatrix::*size)(std::uint16_t) const,
              const ZamMatrix& matrix) {
  std::vector<std::uint32_t> sizes(count);
  for (std::uint16_t i = 0; i < count; ++i) sizes[i] = (matrix.*size)(i);
  value.setUIntArray(count, sizes.data());
}

}  // namespace

// The table is built on the first call and shared by all matrices, so its functions get the matrix
// as an argument and capture nothing. Being written inside a member function, they may reach the
// private fields. methodTable() runs while the table is being built and must not call back into
// this function.
const ZamPropertyTable<ZamMatrix>& ZamMatrix::propertyTable() {
  using M = ZamMatrix;
  using V = ZamValue;
  static const ZamPropertyTable<ZamMatrix> table{
      {
          {"items", []() -> ZamValueTypeClass* { return ZamMatrixItemArrayType::get(); },
           [](M& m, V& v) { m.queryItems(v); }, [](M& m, V& v) { m.applyItems(v); }},
          {"adjustLast", ZamTypeOf<ZamTypeCode::Boolean>, [](M& m, V& v) { v = m.adjustLast_; },
           [](M& m, V& v) {
             m.adjustLast_ = v.toBoolean();
             // Switching this on also switches fitting on; switching it off leaves autoFitToSize_
             // as it is. The C++ setter setAdjustLast changes its own flag only.
             if (m.adjustLast_) m.autoFitToSize_ = true;
           }},
          {"columnSizes", ZamTypeOf<ZamTypeCode::UIntArray>,
           [](M& m, V& v) { setSizes(v, m.columnCount_, &ZamMatrix::columnSize, m); },
           [](M& m, V& v) { m.applySizes(false, v); }},
          {"rowSizes", ZamTypeOf<ZamTypeCode::UIntArray>,
           [](M& m, V& v) { setSizes(v, m.rowCount_, &ZamMatrix::rowSize, m); },
           [](M& m, V& v) { m.applySizes(true, v); }},
          {"spacing", ZamTypeOf<ZamTypeCode::UInt>, [](M& m, V& v) { v = std::uint32_t(m.spacing_); },
           [](M& m, V& v) { m.spacing_ = std::uint16_t(v.toUInt()); }},
          {"exclusive", ZamTypeOf<ZamTypeCode::Boolean>, [](M& m, V& v) { v = m.exclusive_; },
           [](M& m, V& v) { m.exclusive_ = v.toBoolean(); }},
          {"autoFitToSize", ZamTypeOf<ZamTypeCode::Boolean>, [](M& m, V& v) { v = m.autoFitToSize_; },
           [](M& m, V& v) { m.autoFitToSize_ = v.toBoolean(); }},
          {"allowEdition", ZamTypeOf<ZamTypeCode::Boolean>, [](M& m, V& v) { v = m.allowEdition_; },
           [](M& m, V& v) { m.allowEdition_ = v.toBoolean(); }},
          // The edited cell is read only: an edit starts from an event or a method.
          {"editedColumn", ZamTypeOf<ZamTypeCode::UInt>, [](M& m, V& v) { v = std::uint32_t(m.editedColumn_); },
           nullptr},
          {"editedRow", ZamTypeOf<ZamTypeCode::UInt>, [](M& m, V& v) { v = std::uint32_t(m.editedRow_); }, nullptr},
          {"browseSelect", ZamTypeOf<ZamTypeCode::Boolean>, [](M& m, V& v) { v = m.isBrowseSelect(); },
           [](M& m, V& v) { m.setBrowseSelect(v.toBoolean()); }},
          {"editionDirection", ZamTypeOf<ZamTypeCode::Direction>,
           [](M& m, V& v) { v = ZamDirection(m.editionDirection_); },
           [](M& m, V& v) { m.editionDirection_ = v.toDirection(); }},
          {"extendedSelectionOrientation", ZamTypeOf<ZamTypeCode::Direction>,
           [](M& m, V& v) { v = ZamDirection(m.extendedSelectionOrientation_); },
           [](M& m, V& v) { m.extendedSelectionOrientation_ = v.toDirection(); }},
          {"autoLineSelection", ZamTypeOf<ZamTypeCode::Boolean>, [](M& m, V& v) { v = m.autoLineSelection_; },
           [](M& m, V& v) { m.setAutoSelection(true, v.toBoolean()); }},
          {"autoColumnSelection", ZamTypeOf<ZamTypeCode::Boolean>, [](M& m, V& v) { v = m.autoColumnSelection_; },
           [](M& m, V& v) { m.setAutoSelection(false, v.toBoolean()); }},
          {"directEdition", ZamTypeOf<ZamTypeCode::Boolean>, [](M& m, V& v) { v = m.isDirectEdition(); },
           [](M& m, V& v) { m.setDirectEdition(v.toBoolean()); }},
          {"gridColor", ZamTypeOf<ZamTypeCode::Color>, [](M& m, V& v) { v.setColor(m.gridPalette()->foreground()); },
           [](M& m, V& v) { m.applyGridColor(v); }},
          {"Xgrid", ZamTypeOf<ZamTypeCode::UInt>, [](M& m, V& v) { v = m.xGrid_; },
           [](M& m, V& v) { m.setXgrid(v.toUInt()); }},
          {"Ygrid", ZamTypeOf<ZamTypeCode::UInt>, [](M& m, V& v) { v = m.yGrid_; },
           [](M& m, V& v) { m.setYgrid(v.toUInt()); }},
          {"textField", ZamTypeOf<ZamTypeCode::Object>,
           [](M& m, V& v) {
             // Without a text field the answer is an empty value rather than a null object.
             if (m.textField_ != nullptr)
               v.setObject(m.textField_, ZamTextField::classInfo());
             else
               v.empty();
           },
           nullptr},
      },
      methodTable()};
  return table;
}

void ZamMatrix::addAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

void ZamMatrix::queryValue(ZamValue& value) {
  if (!propertyTable().query(*this, value)) ZamAbstractMatrix::queryValue(value);
}

bool ZamMatrix::applyValue(ZamValue& value) {
  bool answer = false;
  // Two results are kept apart: apply tells whether the table handled the property, answer whether
  // the change succeeded. A handled property that fails returns false without a try in the base
  // class.
  return propertyTable().apply(*this, value, answer) ? answer : ZamAbstractMatrix::applyValue(value);
}

void ZamMatrix::queryItems(ZamValue& value) const {
  std::vector<const ZamAbstractMatrixItem*> items;
  // Rows are the outer loop because applyItems reads the array back in that order. Empty cells go
  // in as null, so an item's index still gives its cell, and the pointers stay owned by the
  // matrix.
  for (std::uint16_t r = 0; r < rowCount_; ++r)
    for (std::uint16_t c = 0; c < columnCount_; ++c) items.push_back(columns_[c].items[r]);
  ZamMatrixItemArrayType::setItems(value, columnCount_, rowCount_, items);
}

// Automatic line and column selection exclude each other: setting one clears the other.
void ZamMatrix::setAutoSelection(bool lines, bool on) {
  (lines ? autoLineSelection_ : autoColumnSelection_) = on;
  // Only switching one on clears the other, so both may be off. The header's own setters for these
  // two flags do not keep this rule.
  if (on) (lines ? autoColumnSelection_ : autoLineSelection_) = false;
}

void ZamMatrix::applyItems(const ZamValue& value) {
  const ZamMatrixItemArrayType::Grid* grid = ZamMatrixItemArrayType::grid(value);
  // A value without a grid changes nothing, and zero columns must stop here because the count is
  // the divisor below.
  if (grid == nullptr || grid->columns == 0) return;
  for (std::size_t i = 0; i < grid->items.size(); ++i) {
    // The index runs along the rows: with 3 columns, item 7 lands in column 7 % 3 = 1, row 7 / 3 =
    // 2.
    auto column = std::uint16_t(i % grid->columns), row = std::uint16_t(i / grid->columns);
    // The array may differ in size from the matrix, which is not resized. Past the last row
    // nothing more can fit, so the loop ends; a column too far right is only skipped, since the
    // next row may still have cells that fit.
    if (row >= rowCount_) break;
    if (column >= columnCount_) continue;
    const std::unique_ptr<ZamAbstractMatrixItem>& item = grid->items[i];
    // The grid keeps its own items, so the cell gets a copy that the matrix can own and delete. An
    // empty entry empties the cell and destroys what it held.
    if (item)
      set(column, row, item->copy());
    else
      remove(column, row, true);
  }
}

void ZamMatrix::applySizes(bool rows, const ZamValue& value) {
  std::uint16_t count = 0;
  std::unique_ptr<std::uint32_t[]> sizes(value.toUIntArray(&count));
  // Surplus sizes are ignored, and a short array leaves the remaining columns or rows as they
  // were.
  for (std::uint16_t i = 0; i < count && i < (rows ? rowCount_ : columnCount_); ++i) {
    if (rows)
      resizeRow(std::uint16_t(i + 1), sizes[i]);
    else
      resizeColumn(std::uint16_t(i + 1), sizes[i]);
  }
}

// A shared palette like the grid's but for its foreground; an unknown
// colour leaves it.
void ZamMatrix::applyGridColor(const ZamValue& value) {
  auto* color = static_cast<ZamColor*>(value.toColor(getDisplay()));
  if (color == nullptr) return;
  ZamPalette* grid = gridPalette();
  // All the other attributes are read from the current grid palette before setGridPalette replaces
  // it, so only the foreground changes.
  ZamPalette* palette = getDisplay()->getPalette(grid->background(), color, grid->pattern(), grid->colorPattern(),
                                                 grid->font(), grid->lineStyle(), grid->lineWidth(), grid->fillStyle(),
                                                 grid->fillRule(), grid->arcMode());
  setGridPalette(palette);
}
