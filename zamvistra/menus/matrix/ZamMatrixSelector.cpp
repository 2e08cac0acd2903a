/*
 * Turns left-button events on a matrix into selection changes and callbacks, and a pasted
 * clipboard object into a cell's graphic. An event is first offered to the scroll bars; a button
 * press then toggles the cell under the pointer, a drag moves that toggle from cell to cell, and
 * the button's release runs the callback of the cell where it ends. These steps share one record
 * of the press, kept outside the interactor, so they must come in that order. In exclusive
 * matrices the record also holds the cell selected before, which is selected again if the pointer
 * leaves the cells.
 */
#include "zamvistra/menus/internal/ZamMatrixSelector.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamTransformedGraphic.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/menus/internal/ZamGraphicMatrixItem.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include <cstring>
#include <sstream>

namespace {

constexpr std::uint16_t kControlV = 22;

// One press at a time in the whole program.
struct Press {
  std::uint16_t column = 0, row = 0;
  // Null while no cell is held: the pointer is on an empty cell or outside the cells, or the
  // button is up.
  ZamAbstractMatrixItem* item = nullptr;
  // Used in exclusive matrices: the cell whose selection the press took over and may have to give
  // back.
  ZamAbstractMatrixItem* previous = nullptr;
  std::uint16_t previousColumn = 0, previousRow = 0;
};
Press pressed;

// A drag may carry no button in its detail; the modifiers then decide, and a second button held
// down makes the answer false. Other events are judged by their detail.
bool leftButtonAlone(const ZamEvent& event) {
  if (event.type == ZamButtonDragged && event.detail == 0)
    return (event.modifiers & ZamButtonsMask) == ZamLeftButtonMask;
  return event.detail == ZamLeftButton;
}

void setCell(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, bool selected,
             const ZamTransformer* transformer) {
  matrix->selectItem(column, row, selected);
  matrix->reDrawItem(column, row, transformer);
}

void toggle(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, const ZamTransformer* transformer) {
  setCell(matrix, column, row, !matrix->isItemSelected(column, row), transformer);
}

// The first selected cell becomes the previous one, deselected.
void dropPrevious(ZamMatrix* matrix, const ZamTransformer* transformer, ZamAbstractMatrixItem* except) {
  // The item's cell is stored along with it, so follow can select it again later. The item passed
  // as the exception is recorded but stays selected, because press toggles it itself.
  pressed.previous = matrix->getFirstSelectedItem(pressed.previousColumn, pressed.previousRow);
  if (pressed.previous != nullptr && pressed.previous != except)
    setCell(matrix, pressed.previousColumn, pressed.previousRow, false, transformer);
}

}  // namespace

ZamViewInteractor* ZamMatrixSelector::instance() {
  // One shared interactor serves the callers; it is a static object, so they must not delete it.
  static ZamMatrixSelector shared;
  return &shared;
}

bool ZamMatrixSelector::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                                    const ZamTransformer* transformer) {
  auto* matrix = dynamic_cast<ZamMatrix*>(object);
  if (matrix == nullptr) return false;
  bool handled = false;
  // The bars come first, so a click on one of them does not reach the cells beneath.
  if (matrix->offerToBars(event, handled)) return handled;
  if (event.type == ZamKeyUp && event.detail == kControlV) {
    paste(matrix, event, transformer);
    return true;
  }
  bool button = event.type == ZamButtonDown || event.type == ZamButtonUp || event.type == ZamButtonDragged;
  if (!button || !leftButtonAlone(event)) return false;
  std::uint16_t column = 0, row = 0;
  ZamAbstractMatrixItem* item = matrix->pointToItem(ZamPoint{event.x, event.y}, column, row, transformer);
  if (event.type == ZamButtonDown) return press(matrix, item, column, row, transformer);
  // Movement is judged by item, not by cell: going from one empty cell to another, null to null,
  // changes nothing.
  if (item != pressed.item) follow(matrix, item, column, row, transformer);
  // The button's release comes after follow, so the callback belongs to the cell where the button
  // went up, not the one where it went down.
  if (event.type == ZamButtonUp) release(container, matrix, transformer);
  return true;
}

bool ZamMatrixSelector::press(ZamMatrix* matrix, ZamAbstractMatrixItem* item, std::uint16_t column, std::uint16_t row,
                              const ZamTransformer* transformer) {
  pressed.column = column;
  pressed.row = row;
  pressed.item = item;
  // An empty or read-only cell is still remembered, so a later drag knows where it came from, and
  // the event counts as handled.
  if (item == nullptr || matrix->isItemReadOnly(column, row)) return true;
  if (matrix->isExclusive()) dropPrevious(matrix, transformer, item);
  toggle(matrix, column, row, transformer);
  return true;
}

// The pointer left the pressed cell: the press moves to the cell under it.
void ZamMatrixSelector::follow(ZamMatrix* matrix, ZamAbstractMatrixItem* item, std::uint16_t column, std::uint16_t row,
                               const ZamTransformer* transformer) {
  bool exclusive = matrix->isExclusive();
  if (pressed.item != nullptr && !matrix->isItemReadOnly(pressed.column, pressed.row)) {
    // Pressing the selected cell of an exclusive matrix switches it off. If the drag then reaches
    // another unselected cell, the first must stay off, since toggling it back would leave two
    // selected. In the other cases the toggle is undone.
    bool keep = exclusive && !matrix->isItemSelected(pressed.column, pressed.row) && item != nullptr &&
                !matrix->isItemSelected(column, row);
    if (!keep) toggle(matrix, pressed.column, pressed.row, transformer);
  } else if (exclusive) {
    // Nothing was toggled at the place being left, so the present selection is taken off and
    // remembered before the new cell may take it.
    dropPrevious(matrix, transformer, nullptr);
  }
  pressed.column = column;
  pressed.row = row;
  pressed.item = item;
  if (item != nullptr && !matrix->isItemReadOnly(column, row))
    toggle(matrix, column, row, transformer);
  else if (exclusive && pressed.previous != nullptr)
    setCell(matrix, pressed.previousColumn, pressed.previousRow, true, transformer);
}

void ZamMatrixSelector::release(ZamAbstractView* view, ZamMatrix* matrix, const ZamTransformer* transformer) {
  if (pressed.item != nullptr && !matrix->isItemReadOnly(pressed.column, pressed.row)) {
    // When the pressed cell is itself the previous one, its toggled state is the result of the
    // press and is left alone.
    if (matrix->isExclusive() && pressed.previous != nullptr && pressed.previous != pressed.item)
      setCell(matrix, pressed.previousColumn, pressed.previousRow, false, transformer);
    activate(view, matrix, pressed.column, pressed.row);
  }
  // Ends the press; the callback has already run with the cell in its final state.
  pressed.item = nullptr;
}

void ZamMatrixSelector::activate(ZamAbstractView*, ZamMatrix* matrix, std::uint16_t column, std::uint16_t row) {
  // An item's own callback replaces the matrix's generic one; a record without a function counts
  // as none.
  const ZamMatrixItemCallback* record = matrix->getItemCallback(column, row);
  if (record != nullptr && record->function != nullptr)
    record->function(matrix, column, row, record->argument);
  else
    matrix->callCallbacks(ZamGraphicSymbols::get().genericCallback);
}

// An object block from the clipboard becomes the graphic of the cell under
// the pointer, when that cell shows a graphic.
void ZamMatrixSelector::paste(ZamMatrix* matrix, const ZamEvent& event, const ZamTransformer* transformer) {
  std::uint16_t column = 0, row = 0;
  auto* item =
      dynamic_cast<ZamGraphicMatrixItem*>(matrix->pointToItem(ZamPoint{event.x, event.y}, column, row, transformer));
  // The name must match exactly, so an item of a derived class that reports another name is left
  // alone although the cast accepts it.
  if (item == nullptr || std::strcmp(item->className(), "ZamGraphicMatrixItem") != 0) return;
  const char* text = matrix->getDisplay()->getClipboard();
  if (text == nullptr || *text == '\0') return;
  std::istringstream in(text);
  ZamInputFile input(matrix->getDisplay(), in, nullptr);
  ZamGraphic* graphic = input.readObject();
  // Nothing readable: the cell keeps its graphic.
  if (graphic == nullptr) return;
  // The item is given a transformed graphic in every case; an object of another kind is wrapped in
  // one first.
  if (dynamic_cast<ZamTransformedGraphic*>(graphic) == nullptr) graphic = new ZamTransformedGraphic(graphic, true);
  item->setGraphic(graphic);
  matrix->reDrawItem(column, row, transformer);
}
