#include "GUI/common/Matrix.h"

#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <new>
#include <ostream>

namespace {

ZamGraphic* readMatrix(ZamInputFile& input, ZamPalette* palette) { return new (std::nothrow) Matrix(input, palette); }

// Registered during static initialisation, before any panel is read.
[[maybe_unused]] const ZamClassInfo* const matrixRegistered = Matrix::classInfo();

}  // namespace

Matrix::Matrix(ZamDisplay* display, const ZamRect& rect, std::uint16_t columns, std::uint16_t rows,
               std::uint32_t columnWidth, std::uint32_t rowHeight, std::uint16_t thickness, bool horizontalBar,
               bool verticalBar, ZamPalette* palette)
    : ZamScrolledMatrix(display, rect, columns, rows, columnWidth, rowHeight, thickness, verticalBar, horizontalBar,
                        palette) {}

Matrix::Matrix(ZamInputFile& input, ZamPalette* palette) : ZamScrolledMatrix(input, palette) {
  std::uint32_t step = 0;
  if (input.stream() && input.readUInt(step)) pageStep_ = std::uint16_t(std::min<std::uint32_t>(step, 0xFFFF));
}

Matrix::Matrix(const Matrix& other) = default;

ZamClassInfo* Matrix::classInfo() {
  static ZamGraphicClassInfo* record =
      new (std::nothrow) ZamGraphicClassInfo("Matrix", ZamScrolledMatrix::classInfo(), nullptr, readMatrix);
  return record;
}

ZamClassInfo* Matrix::getClassInfo() { return classInfo(); }

ZamGraphic* Matrix::copy() const { return new (std::nothrow) Matrix(*this); }

void Matrix::write(ZamOutputFile& output) const {
  ZamScrolledMatrix::write(output);
  // The matrix's entry ends on a number: the page step needs a blank before it.
  output.stream() << ' ' << pageStep_;
}

std::uint16_t Matrix::visibleRowCount() const {
  std::uint16_t firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
  visibleCells(firstColumn, lastColumn, firstRow, lastRow, getTransformer());
  return lastRow > firstRow ? std::uint16_t(lastRow - firstRow) : 0;
}

std::uint16_t Matrix::pageStep() const { return pageStep_ != 0 ? pageStep_ : visibleRowCount(); }

bool Matrix::handleEvent(ZamEvent& event) {
  if (event.type == ZamKeyDown) return handleKey(event);
  if ((event.type == ZamButtonDown || event.type == ZamButtonDragged) && onLastFixedCell(event)) return true;
  return ZamScrolledMatrix::handleEvent(event);
}

bool Matrix::onLastFixedCell(const ZamEvent& event) const {
  std::uint16_t column = 0, row = 0;
  if (!pointToCell(ZamPoint{event.x, event.y}, column, row, getTransformer())) return false;
  return int(column) == int(getFixedColumnCount()) - 1 || int(row) == int(getFixedRowCount()) - 1;
}

bool Matrix::handleKey(ZamEvent& event) {
  std::uint16_t column = 0, row = 0;
  const bool selected = getFirstSelected(column, row);
  // Left and Right move within a cell open for typing.
  const bool typing = getTextField() != nullptr;
  const std::uint16_t key = event.detail;
  // In a cell open for typing Home and End move the text cursor, as in any text field.
  if (typing && (key == ZamKeyHome || key == ZamKeyEnd)) return getTextField()->handleEvent(event);
  if (!typing && isNavigationKey(key) && !hasDataCell()) return true;
  switch (key) {
    case ZamKeyUpArrow:
    case ZamKeyDownArrow:
      // The typed text goes into the cell it was typed in before the selection leaves it.
      if (typing) callValidateEdition();
      if (!hasDataCell()) break;
      return selected ? stepRow(key == ZamKeyDownArrow) : stepFromCursor(key == ZamKeyDownArrow);
    case ZamKeyLeftArrow:
      if (!typing && selected && column == getFixedColumnCount()) return true;
      break;
    case ZamKeyRightArrow:
      if (!typing && selected && column + 1 == columnCount()) return true;
      break;
    case ZamKeyHome:
      return goHome();
    case ZamKeyEnd:
      return goEnd();
    case ZamKeyPageUp:
      return pageUp();
    case ZamKeyPageDown:
      return pageDown();
    default:
      break;
  }
  return ZamScrolledMatrix::handleEvent(event);
}

bool Matrix::isNavigationKey(std::uint16_t key) {
  switch (key) {
    case ZamKeyUpArrow:
    case ZamKeyDownArrow:
    case ZamKeyLeftArrow:
    case ZamKeyRightArrow:
    case ZamKeyHome:
    case ZamKeyEnd:
    case ZamKeyPageUp:
    case ZamKeyPageDown:
      return true;
    default:
      return false;
  }
}

bool Matrix::hasDataCell() const { return getFixedColumnCount() < columnCount() && getFixedRowCount() < rowCount(); }

std::uint16_t Matrix::dataColumn(std::uint16_t column) const {
  return std::clamp<std::uint16_t>(column, getFixedColumnCount(), std::uint16_t(columnCount() - 1));
}

void Matrix::moveSelection(bool selected, std::uint16_t column, std::uint16_t row, std::uint16_t toColumn,
                           std::uint16_t toRow) {
  if (getAutoLineSelection()) {
    if (selected) selectRow(row, false);
    selectRow(toRow, true);
  }
  if (selected) selectItem(column, row, false);
  selectItem(toColumn, toRow, true);
}

bool Matrix::finish(std::uint16_t column, std::uint16_t row) {
  ensureVisible(column, row, true);
  reDraw();
  callCallbacks(ZamGraphicSymbols::get().genericCallback);
  return true;
}

// A cell selected in the fixed rows (by a click on one that is not the last) steps down
// into the first data row, never up past the first row.
bool Matrix::stepRow(bool down) {
  std::uint16_t column = 0, row = 0;
  getFirstSelected(column, row);
  const std::uint16_t fixed = getFixedRowCount(), last = std::uint16_t(rowCount() - 1);
  if (down ? row >= last : row <= fixed) return true;
  const std::uint16_t target = down ? std::max<std::uint16_t>(std::uint16_t(row + 1), fixed) : std::uint16_t(row - 1);
  const std::uint16_t toColumn = dataColumn(column);
  moveSelection(true, column, row, toColumn, target);
  return finish(toColumn, target);
}

// With no cell selected (a click on a cell that cannot be selected, the selected rows
// removed), the step starts from the cursor as the toolkit's table's does, but within
// the data rows: the toolkit's step would stop on a fixed row, or wrap round onto one.
bool Matrix::stepFromCursor(bool down) {
  std::uint16_t column = 0, row = 0;
  getCursor(column, row);
  const int target = std::clamp(int(row) + (down ? 1 : -1), int(getFixedRowCount()), int(rowCount()) - 1);
  const std::uint16_t toColumn = dataColumn(column);
  moveSelection(false, column, row, toColumn, std::uint16_t(target));
  return finish(toColumn, std::uint16_t(target));
}

bool Matrix::goHome() {
  std::uint16_t column = 0, row = 0;
  const bool selected = getFirstSelected(column, row);
  const std::uint16_t first = getFixedRowCount();
  moveSelection(selected, column, row, getFixedColumnCount(), first);
  ensureVisible(1, first, true);
  reDraw();
  callCallbacks(ZamGraphicSymbols::get().genericCallback);
  return true;
}

bool Matrix::goEnd() {
  std::uint16_t column = 0, row = 0;
  const bool selected = getFirstSelected(column, row);
  const std::uint16_t toColumn = selected ? dataColumn(column) : getFixedColumnCount();
  const std::uint16_t last = std::uint16_t(rowCount() - 1);
  moveSelection(selected, column, row, toColumn, last);
  return finish(toColumn, last);
}

bool Matrix::pageUp() {
  const std::uint16_t first = getFirstRow(), step = pageStep(), fixed = getFixedRowCount();
  const std::uint16_t visible = visibleRowCount();
  std::uint16_t amount = visible;
  if (first >= step)
    amount = step;
  else if (first < visible)
    amount = first > fixed ? std::uint16_t(first - fixed) : 0;
  scrollTo(getFirstColumn(), std::uint16_t(std::max<int>(int(first) - amount, fixed)));
  std::uint16_t column = 0, row = 0;
  if (!getFirstSelected(column, row) || !hasDataCell()) {
    reDraw();
    return true;
  }
  const std::uint16_t target = row - fixed > step ? std::uint16_t(row - step) : fixed;
  const std::uint16_t toColumn = dataColumn(column);
  moveSelection(true, column, row, toColumn, target);
  return finish(toColumn, target);
}

bool Matrix::pageDown() {
  const int first = getFirstRow(), step = pageStep(), visible = visibleRowCount();
  const int last = int(rowCount()) - 1;
  const int span = last - first;
  int amount = step;
  // Near the end the table scrolls only as far as its last row needs.
  if (span < step + visible) amount = span < step ? span - visible : span - step;
  amount = std::max(amount, 0);
  scrollTo(getFirstColumn(), std::uint16_t(first + amount));
  std::uint16_t column = 0, row = 0;
  if (!getFirstSelected(column, row) || !hasDataCell()) {
    reDraw();
    return true;
  }
  const std::uint16_t target = std::uint16_t(std::clamp(int(row) + step, int(getFixedRowCount()), last));
  const std::uint16_t toColumn = dataColumn(column);
  moveSelection(true, column, row, toColumn, target);
  return finish(toColumn, target);
}
