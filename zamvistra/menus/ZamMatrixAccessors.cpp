// The matrix's script properties: its items, sizes, switches, edited cell,
// grid colour and default sizes.
#include "zamvistra/menus/ZamMatrix.h"

#include "zamvistra/display/ZamColor.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamPalette.h"
#include "zamvistra/display/ZamSymbol.h"
#include "zamvistra/display/ZamValue.h"
#include "zamvistra/display/ZamValueInterface.h"
#include "zamvistra/display/ZamValueTypeClass.h"
#include "zamvistra/gadgets/ZamTextField.h"
#include "zamvistra/menus/ZamAbstractMatrixItem.h"
#include "zamvistra/menus/ZamMatrixItemArrayType.h"

#include <memory>
#include <vector>

namespace {

// The property names as symbols, looked up once. queryValue and applyValue compare these pointers
// and not the text, which relies on ZamGetSymbol giving the same symbol for the same name.
struct PropertySymbols {
  ZamSymbol* items = ZamGetSymbol("items", 1);
  ZamSymbol* adjustLast = ZamGetSymbol("adjustLast", 1);
  ZamSymbol* columnSizes = ZamGetSymbol("columnSizes", 1);
  ZamSymbol* rowSizes = ZamGetSymbol("rowSizes", 1);
  ZamSymbol* spacing = ZamGetSymbol("spacing", 1);
  ZamSymbol* exclusive = ZamGetSymbol("exclusive", 1);
  ZamSymbol* autoFitToSize = ZamGetSymbol("autoFitToSize", 1);
  ZamSymbol* allowEdition = ZamGetSymbol("allowEdition", 1);
  ZamSymbol* editedColumn = ZamGetSymbol("editedColumn", 1);
  ZamSymbol* editedRow = ZamGetSymbol("editedRow", 1);
  ZamSymbol* browseSelect = ZamGetSymbol("browseSelect", 1);
  ZamSymbol* editionDirection = ZamGetSymbol("editionDirection", 1);
  // Scripts know this one by the longer name, and the grid properties below as Xgrid and Ygrid;
  // the member names are used only here.
  ZamSymbol* orientation = ZamGetSymbol("extendedSelectionOrientation", 1);
  ZamSymbol* autoLineSelection = ZamGetSymbol("autoLineSelection", 1);
  ZamSymbol* autoColumnSelection = ZamGetSymbol("autoColumnSelection", 1);
  ZamSymbol* directEdition = ZamGetSymbol("directEdition", 1);
  ZamSymbol* gridColor = ZamGetSymbol("gridColor", 1);
  ZamSymbol* xGrid = ZamGetSymbol("Xgrid", 1);
  ZamSymbol* yGrid = ZamGetSymbol("Ygrid", 1);
  ZamSymbol* textField = ZamGetSymbol("textField", 1);
};

// Built on the first call, so no symbol is looked up while this file's statics are initialised.
const PropertySymbols& properties() {
  static const PropertySymbols symbols;
  return symbols;
}

// Serves columns and rows alike: the caller passes the count and the member function that gives
// one size, which is called with indexes from 0.
void setSizes(ZamValue& value, std::uint16_t count, std::uint32_t (ZamMatrix::*size)(std::uint16_t) const,
              const ZamMatrix& matrix) {
  std::vector<std::uint32_t> sizes(count);
  for (std::uint16_t i = 0; i < count; ++i) sizes[i] = (matrix.*size)(i);
  value.setUIntArray(count, sizes.data());
}

}  // namespace

// The type given here has to agree with what queryValue stores and applyValue reads. A new
// property needs a symbol, a line here and a branch in queryValue, and one in applyValue too if it
// can be set.
void ZamMatrix::addAccessors(ZamAccessorList& accessors) {
  const PropertySymbols& p = properties();
  accessors.add(p.items, ZamMatrixItemArrayType::get());
  accessors.add(p.adjustLast, ZamValueType(ZamTypeCode::Boolean));
  accessors.add(p.columnSizes, ZamValueType(ZamTypeCode::UIntArray));
  accessors.add(p.rowSizes, ZamValueType(ZamTypeCode::UIntArray));
  accessors.add(p.spacing, ZamValueType(ZamTypeCode::UInt));
  for (ZamSymbol* name : {p.exclusive, p.autoFitToSize, p.allowEdition})
    accessors.add(name, ZamValueType(ZamTypeCode::Boolean));
  // The edited cell can be read through queryValue but has no branch in applyValue, so setting it
  // there goes on to the methods and then to the base class.
  accessors.add(p.editedColumn, ZamValueType(ZamTypeCode::UInt));
  accessors.add(p.editedRow, ZamValueType(ZamTypeCode::UInt));
  accessors.add(p.browseSelect, ZamValueType(ZamTypeCode::Boolean));
  accessors.add(p.editionDirection, ZamValueType(ZamTypeCode::Direction));
  accessors.add(p.orientation, ZamValueType(ZamTypeCode::Direction));
  for (ZamSymbol* name : {p.autoLineSelection, p.autoColumnSelection, p.directEdition})
    accessors.add(name, ZamValueType(ZamTypeCode::Boolean));
  accessors.add(p.gridColor, ZamValueType(ZamTypeCode::Color));
  accessors.add(p.xGrid, ZamValueType(ZamTypeCode::UInt));
  accessors.add(p.yGrid, ZamValueType(ZamTypeCode::UInt));
  accessors.add(p.textField, ZamValueType(ZamTypeCode::Object));
  addMethodAccessors(accessors);
}

void ZamMatrix::queryValue(ZamValue& value) {
  const PropertySymbols& p = properties();
  ZamSymbol* name = value.getName();
  if (name == p.items) {
    std::vector<const ZamAbstractMatrixItem*> items;
    // Cells are stored by column but leave row by row, so a cell lies at row * columnCount_ +
    // column. With 3 columns, column 1 of row 2 is entry 7; applyItems unpacks the same order.
    for (std::uint16_t r = 0; r < rowCount_; ++r)
      for (std::uint16_t c = 0; c < columnCount_; ++c) items.push_back(columns_[c].items[r]);
    ZamMatrixItemArrayType::setItems(value, columnCount_, rowCount_, items);
  } else if (name == p.adjustLast)
    value = adjustLast_;
  else if (name == p.columnSizes)
    setSizes(value, columnCount_, &ZamMatrix::columnSize, *this);
  else if (name == p.rowSizes)
    setSizes(value, rowCount_, &ZamMatrix::rowSize, *this);
  else if (name == p.spacing)
    value = std::uint32_t(spacing_);
  else if (name == p.exclusive)
    value = exclusive_;
  else if (name == p.autoFitToSize)
    value = autoFitToSize_;
  else if (name == p.allowEdition)
    value = allowEdition_;
  else if (name == p.editedColumn)
    value = std::uint32_t(editedColumn_);
  else if (name == p.editedRow)
    value = std::uint32_t(editedRow_);
  else if (name == p.browseSelect)
    value = isBrowseSelect();
  else if (name == p.editionDirection)
    value = ZamDirection(editionDirection_);
  else if (name == p.orientation)
    value = ZamDirection(extendedSelectionOrientation_);
  else if (name == p.autoLineSelection)
    value = autoLineSelection_;
  else if (name == p.autoColumnSelection)
    value = autoColumnSelection_;
  else if (name == p.directEdition)
    value = isDirectEdition();
  else if (name == p.gridColor)
    value.setColor(gridPalette()->foreground());
  else if (name == p.xGrid)
    value = xGrid_;
  else if (name == p.yGrid)
    value = yGrid_;
  else if (name == p.textField) {
    // Without a text field the value is emptied, so it does not keep what it held before the
    // query.
    if (textField_ != nullptr)
      value.setObject(textField_, ZamTextField::classInfo());
    else
      value.empty();
  } else
    ZamAbstractMatrix::queryValue(value);
}

bool ZamMatrix::applyValue(ZamValue& value) {
  const PropertySymbols& p = properties();
  ZamSymbol* name = value.getName();
  if (name == p.items)
    applyItems(value);
  else if (name == p.adjustLast) {
    // Switching this on switches autoFitToSize_ on as well; switching it off leaves autoFitToSize_
    // as it is.
    adjustLast_ = value.toBoolean();
    if (adjustLast_) autoFitToSize_ = true;
  } else if (name == p.columnSizes || name == p.rowSizes)
    applySizes(name == p.rowSizes, value);
  else if (name == p.spacing)
    spacing_ = std::uint16_t(value.toUInt());
  else if (name == p.exclusive)
    exclusive_ = value.toBoolean();
  else if (name == p.autoFitToSize)
    autoFitToSize_ = value.toBoolean();
  else if (name == p.allowEdition)
    allowEdition_ = value.toBoolean();
  else if (name == p.browseSelect)
    setBrowseSelect(value.toBoolean());
  else if (name == p.editionDirection)
    editionDirection_ = value.toDirection();
  else if (name == p.orientation)
    extendedSelectionOrientation_ = value.toDirection();
  else if (name == p.autoLineSelection || name == p.autoColumnSelection) {
    // Line and column selection exclude each other: switching one on clears the other. Switching
    // one off leaves the other alone, so both may be off.
    bool line = name == p.autoLineSelection, on = value.toBoolean();
    (line ? autoLineSelection_ : autoColumnSelection_) = on;
    if (on) (line ? autoColumnSelection_ : autoLineSelection_) = false;
  } else if (name == p.directEdition)
    setDirectEdition(value.toBoolean());
  else if (name == p.gridColor)
    applyGridColor(value);
  else if (name == p.xGrid)
    setXgrid(value.toUInt());
  else if (name == p.yGrid)
    setYgrid(value.toUInt());
  else {
    // A name that is no property may be a method. If applyMethod sets handled, its answer stands
    // even when false; otherwise the base class decides.
    bool handled = false;
    bool answer = applyMethod(value, handled);
    return handled ? answer : ZamAbstractMatrix::applyValue(value);
  }
  // Reached by every property branch, so the answer is true even when the value changed nothing,
  // such as an unknown grid colour or items without a grid.
  return true;
}

// Lays the grid over the matrix from the top left without resizing it; cells the grid does not
// reach keep their items.
void ZamMatrix::applyItems(const ZamValue& value) {
  const ZamMatrixItemArrayType::Grid* grid = ZamMatrixItemArrayType::grid(value);
  // The check for zero columns also guards the division and remainder below.
  if (grid == nullptr || grid->columns == 0) return;
  for (std::size_t i = 0; i < grid->items.size(); ++i) {
    // Undoes the row by row order: with 3 columns, entry 7 is column 7 % 3 = 1 and row 7 / 3 = 2.
    auto column = std::uint16_t(i % grid->columns), row = std::uint16_t(i / grid->columns);
    // Rows only grow along the list, so the first one past the matrix ends the work. A column too
    // far right is merely skipped, because the next row still follows: with 4 grid columns on 3,
    // entry 3 is dropped and entry 4 starts row 1.
    if (row >= rowCount_) break;
    if (column >= columnCount_) continue;
    const std::unique_ptr<ZamAbstractMatrixItem>& item = grid->items[i];
    // The grid keeps its own item, so the matrix gets a copy. An empty entry clears the cell and
    // does not leave the old item standing.
    if (item)
      set(column, row, item->copy());
    else
      remove(column, row, true);
  }
}

void ZamMatrix::applySizes(bool rows, const ZamValue& value) {
  std::uint16_t count = 0;
  // The array belongs to this function and is freed on return. The count starts at 0, so nothing
  // is resized if the conversion yields no sizes.
  std::unique_ptr<std::uint32_t[]> sizes(value.toUIntArray(&count));
  // Surplus sizes are ignored, and lines without a size keep theirs. The resize functions are
  // given the index plus one, so sizes[0] goes to resizeColumn(1, ...), whereas columnSize and
  // rowSize count from 0.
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
  // The palette is shared, so changing it in place would recolour its other users; another is
  // asked for instead. Every attribute but the foreground is passed on, as one left out would
  // alter the grid lines.
  ZamPalette* palette = getDisplay()->getPalette(grid->background(), color, grid->pattern(), grid->colorPattern(),
                                                 grid->font(), grid->lineStyle(), grid->lineWidth(), grid->fillStyle(),
                                                 grid->fillRule(), grid->arcMode());
  // Comes last, once the old palette has been read in full.
  setGridPalette(palette);
}
