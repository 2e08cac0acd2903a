#include "GUI/antennas/AntMatrix.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

AntMatrix::AntMatrix(ZamDisplay* display, const ZamRect& rect, bool column0Open, std::uint16_t columns,
                     std::uint16_t rows, std::uint32_t columnWidth, std::uint32_t rowHeight, std::uint16_t thickness,
                     ZamPalette* palette)
    : ZamSheet(display, rect, columns, rows, columnWidth, rowHeight, thickness, true, true, palette),
      column0Open_(column0Open) {
  // Typing in the cursor cell opens it; one cell is selected at a time.
  setDirectEdition(true);
  setExclusive(true);
  if (getRect() != rect) reshape(rect);
}

bool AntMatrix::handleEvent(ZamEvent& event) {
  if (event.type == ZamKeyDown && getTextField() == nullptr && stopsKey(event)) return true;
  if ((event.type == ZamButtonDown || event.type == ZamButtonDragged) && onHeader(event)) return true;
  if (event.type == ZamButtonDown && refusedOnPress(event)) return true;
  return ZamSheet::handleEvent(event);
}

// The relief that frames the header column is drawn over its cells' leading edge: a text
// that begins there (a parameter's name) starts clear of it, or its first letter is cut.
void AntMatrix::drawCell(ZamAbstractPort* port, std::uint16_t column, std::uint16_t row, const ZamRect& cell,
                         const ZamRegion* clip) {
  // Left-aligned items are drawn from the right edge when the layout is mirrored.
  if (column >= getFixedColumnCount() || row < getFixedRowCount() || getItemAlignment(column, row) != kLeft) {
    ZamSheet::drawCell(port, column, row, cell, clip);
    return;
  }
  const std::uint16_t inset = reliefThickness();
  ZamRect clear = cell;
  clear.width = cell.width > inset ? cell.width - inset : 0;
  if (!ZamGetRightToLeft()) clear.x += inset;
  ZamSheet::drawCell(port, column, row, clear, clip);
}

bool AntMatrix::stopsKey(const ZamEvent& event) {
  std::uint16_t column = 0, row = 0;
  getCursor(column, row);
  switch (event.detail) {
    case ZamKeyReturn:
      // A read-only cell leaves Return to the sheet.
      return editCell(column, row);
    case ZamKeyUpArrow:
      return row <= 1;
    case ZamKeyLeftArrow:
      // The sheet would wrap onto the row before.
      return column <= firstColumn();
    case ZamKeyDownArrow:
      return row + 1 >= rowCount();
    case ZamKeyRightArrow:
      return column + 1 >= columnCount();
    default:
      return false;
  }
}

bool AntMatrix::onHeader(const ZamEvent& event) const {
  std::uint16_t column = 0, row = 0;
  if (!pointToCell(ZamPoint{event.x, event.y}, column, row, getTransformer())) return false;
  return row == 0 || column < firstColumn();
}

bool AntMatrix::refusedOnPress(const ZamEvent& event) {
  if (getTextField() == nullptr) return false;
  std::uint16_t column = 0, row = 0;
  if (!pointToCell(ZamPoint{event.x, event.y}, column, row, getTransformer())) return false;
  if (column == getEditedColumn() && row == getEditedRow()) return false;
  callValidateEdition();
  return getTextField() != nullptr;
}

void AntMatrix::scrollTo(std::uint16_t column, std::uint16_t row) {
  std::uint16_t toColumn = column, toRow = row;
  if (getTextField() != nullptr && scrollTarget(toColumn, toRow)) {
    callValidateEdition();
    if (getTextField() != nullptr) return;
  }
  ZamSheet::scrollTo(column, row);
}

void AntMatrix::typeAgainIn(std::uint16_t column, std::uint16_t row) {
  ZamGraphicHolder* holder = getHolder();
  auto* panel = holder != nullptr ? dynamic_cast<ZamGadgetContainer*>(holder->getContainer()) : nullptr;
  if (panel != nullptr && panel->getFocus() != this) panel->setFocus(this, true);
  goToCell(column, row);
  editCell(column, row);
}

// The sheet's own focus handling would select nothing: the cursor cell, moved off the
// headers, becomes the selected one.
void AntMatrix::focusIn() {
  ZamGadget::focusIn();
  std::uint16_t column = 0, row = 0;
  getCursor(column, row);
  if (column == 0 && columnCount() > 1) column = firstColumn();
  if (row == 0 && rowCount() > 1) row = 1;
  selectItem(column, row, true);
  reDrawItem(column, row, getTransformer());
}

void AntMatrix::focusOut() {
  ZamGadget::focusOut();
  std::uint16_t column = 0, row = 0;
  getCursor(column, row);
  selectItem(column, row, false);
  reDrawItem(column, row, getTransformer());
}
