// In-place editing of a cell: the text field laid over it, the commit of
// its text into the cell's item and the callbacks that follow, the cancel,
// and the matrix's own callbacks.
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/menus/internal/ZamMatrixInteractor.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"
#include "zamvistra/menus/matrix/ZamLabelMatrixItem.h"

#include <string>

namespace {

// The event carries nothing but its type; its other members stay as ZamEvent's constructor leaves
// them.
void sendFocus(ZamTextField* field, std::uint32_t type) {
  ZamEvent event;
  event.type = type;
  field->handleEvent(event);
}

}  // namespace

// The interactor set on the holder gets the first say, and ZamMatrixInteractor then calls back
// into startEdition. Code that wants an edit to pass through it must call this method;
// startEdition must not, or the two would call each other without end.
void ZamMatrix::callStartEdition(std::uint16_t column, std::uint16_t row) {
  if (ZamMatrixInteractor* interactor = ZamMatrixInteractor::of(this))
    interactor->startEdition(this, column, row);
  else
    startEdition(column, row);
}

void ZamMatrix::callValidateEdition() {
  if (ZamMatrixInteractor* interactor = ZamMatrixInteractor::of(this))
    interactor->validateEdition(this);
  else
    validateEdition();
}

// The range tests come before the two item queries, so those are asked about existing cells only.
bool ZamMatrix::isEditable(std::uint16_t column, std::uint16_t row) const {
  return allowEdition_ && column < columnCount_ && row < rowCount_ && !isItemReadOnly(column, row) &&
         isItemSensitive(column, row);
}

// The field's Return: the edit committed, then the cursor moved on.
void ZamMatrix::fieldValidated(ZamGraphic*, ZamWord data) {
  // A callback has no object of its own, so the matrix travels in the data word that showTextField
  // registers.
  auto* matrix = reinterpret_cast<ZamMatrix*>(data);
  matrix->callValidateEdition();
  matrix->moveInEditionDirection();
}

// Works on the edited cell, so setEditedCell has to run first. An open field is kept and merely
// laid over the new cell; for a cell that cannot be edited nothing is created.
void ZamMatrix::showTextField() {
  if (!isEditable(editedColumn_, editedRow_)) return;
  if (textField_ == nullptr) {
    textField_ = makeTextField();
    if (ZamGraphicHolder* holder = getHolder()) holder->addObject(textField_, false);
    // The field takes no focus by itself: the matrix keeps it, sends the field its focus events
    // through sendFocus and hands it other events from handleCellEvent.
    textField_->setFocusable(false);
    textField_->setFocusChange(false);
    textField_->setCallback(ZamGraphicSymbols::get().genericCallback, fieldValidated, ZamWord(this));
  }
  ZamRect box;
  if (cellBBox(editedColumn_, editedRow_, box, getTransformer()) && !box.isEmpty()) textField_->reshape(box);
}

void ZamMatrix::hideTextField() {
  if (textField_ == nullptr) return;
  ZamTextField* field = textField_;
  // Cleared before the holder is touched, so whatever runs during the removal already finds no
  // field open, and a second call returns at once. The field is deleted only after the holder has
  // let go of it.
  textField_ = nullptr;
  if (ZamGraphicHolder* holder = field->getHolder()) holder->removeObject(field, false);
  field->setHolder(nullptr);
  delete field;
}

// The cell is scrolled into sight before the field is laid over it: a field placed first
// would stay where the cell was.
void ZamMatrix::startEdition(std::uint16_t column, std::uint16_t row) {
  if (!isFocusable()) return;
  if (isEditable(column, row)) ensureVisible(column, row, true);
  setEditedCell(column, row);
  setFocusItem(nullptr, 0, 0);
  showTextField();
  if (textField_ == nullptr) return;
  ZamAbstractMatrixItem* item = getItem(column, row);
  const char* label = item ? item->getLabel() : nullptr;
  // An empty cell, or an item without a label, starts from empty text.
  textField_->setLabel(label ? label : "");
  int end = textField_->getLength();
  // The whole text is selected with the cursor behind it: for "12.5" the selection runs from 0 to
  // 4 and the cursor stands at 4.
  textField_->setSelection(0, end);
  textField_->setCursorPosition(end);
  textField_->ensureVisible(end);
  textField_->setAlignment(std::uint32_t(getItemAlignment(column, row)));
  sendFocus(textField_, ZamFocusIn);
  reDrawCell(column, row);
}

// A field open for typing lies over its cell: the table does not scroll away under it,
// what was typed is committed first.
void ZamMatrix::scrollTo(std::uint16_t column, std::uint16_t row) {
  if (textField_ != nullptr && scrollTarget(column, row)) callValidateEdition();
  ZamAbstractMatrix::scrollTo(column, row);
}

// The answer is read from the state afterwards, since startEdition returns nothing and gives up
// silently when the matrix cannot take the focus.
bool ZamMatrix::editCell(std::uint16_t column, std::uint16_t row) {
  if (!isEditable(column, row)) return false;
  editByMouse_ = false;
  callStartEdition(column, row);
  return textField_ != nullptr && editedColumn_ == column && editedRow_ == row;
}

void ZamMatrix::validateEdition() {
  if (textField_ == nullptr) return;
  sendFocus(textField_, ZamFocusOut);
  // The text and the cell are copied because hideTextField deletes the field, and the callbacks
  // below may move the edited cell.
  std::string text = textField_->getLabel();
  std::uint16_t column = editedColumn_, row = editedRow_;
  if (ZamAbstractMatrixItem* item = getItem(column, row))
    item->setLabel(text.c_str());
  else
    set(column, row, new ZamLabelMatrixItem(text.c_str()));
  // The field goes before the attribute and the callback are sent, so a callback finds the edit
  // finished and the new label in place, and may open another edit.
  hideTextField();
  ZamMatrixCell cell{column, row};
  propagateAttribute("ZamMatrixItemAttribute", text.c_str(), &cell);
  reDrawCell(column, row);
  callItemCallback(column, row);
}

// The typed text is dropped: the item keeps its label, and neither the attribute nor the callback
// is sent.
void ZamMatrix::cancelEdition() {
  if (textField_ == nullptr) return;
  sendFocus(textField_, ZamFocusOut);
  hideTextField();
  reDrawCell(editedColumn_, editedRow_);
}

void ZamMatrix::reDrawCell(std::uint16_t column, std::uint16_t row) {
  ZamRect box;
  if (cellBBox(column, row, box, getTransformer())) reDrawRect(box);
}

void ZamMatrix::callItemCallback(std::uint16_t column, std::uint16_t row) {
  const ZamMatrixItemCallback* record = getItemCallback(column, row);
  // A cell's own callback replaces the matrix's secondary one; the two are not both called.
  if (record != nullptr && record->function != nullptr)
    record->function(this, column, row, record->argument);
  else
    callCallbacks(ZamGraphicSymbols::get().secondaryCallback);
}

void ZamMatrix::activate() { callCallbacks(ZamGraphicSymbols::get().genericCallback); }
