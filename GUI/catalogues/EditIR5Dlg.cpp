// EditIR5Dlg: opening, the fields with their checks and colours, and the handlers.
#include "GUI/catalogues/EditIR5Dlg.h"

#include "GUI/common/AntQuestionDialog.h"
#include "GUI/catalogues/CatalogueSheet.h"
#include "GUI/HelpPages.h"
#include "GUI/common/Matrix.h"
#include "GUI/common/MessageText.h"
#include "GUI/common/StepFields.h"
#include "model/DateText.h"
#include "model/HelpLauncher.h"
#include "model/IR5Table.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamSelector.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"

namespace {

constexpr int kRefused = -1;
constexpr int kPredicted = 1;
// The month spin box holds the month's name, then its number.
constexpr int kMonthNumber = 1;

const char kYearRange[] =
    " L'ann\xE9"
    "e doit \xEAtre comprise entre %d et %d";
const char kMonthRange[] = " Le mois doit \xEAtre compris entre %d et %d";
const char kIR5Range[] = " L'IR5 doit \xEAtre compris entre %d et %d";
const char kUnvalidatedIR5Question[] =
    " L'IR5 de %s %d \xE0 \xE9t\xE9 modifi\xE9,\n mais les changements n'ont pas \xE9t\xE9 valid\xE9s\n"
    " avec le bouton Modifier.\n\n Voulez vous ignorer cette modification ?";

ZamMessageLabel* monthLabel(ZamGadgetContainer* panel) {
  ZamSpinBox* box = spinBox(panel, "Month");
  return box != nullptr ? dynamic_cast<ZamMessageLabel*>(box->getObject(0)) : nullptr;
}

}  // namespace

EditIR5Dlg::EditIR5Dlg(IR5Table& table, ZamDisplay* display, const char* name, const char* title, const ZamRect* rect,
                       plat::WindowHandle owner)
    : GEditIR5Dlg(display, name, title, rect, false, 0, owner), table_(table) {
  keepPanelSize(this, "GEditIR5Dlg");
  currentYearMonth(currentYear_, currentMonth_);
  setUpCallbacks();
  monthNameOnWhite();
  colourPredictedToggle();
  setUpSheet();
  fillSheet();
}

EditIR5Dlg::~EditIR5Dlg() = default;

void EditIR5Dlg::setUpCallbacks() {
  bindEditorKeys(this);
  const auto self = reinterpret_cast<std::uintptr_t>(this);
  if (ZamSpinBox* month = spinBox(this, "Month")) {
    month->addCallback(ZamGetSymbol("increment", 1), monthStepped, self);
    month->addCallback(ZamGetSymbol("decrement", 1), monthStepped, self);
  }
  if (ZamNumberField* number = spinField(this, "Month", kMonthNumber))
    number->addCallback(ZamGraphicSymbols::get().genericCallback, monthStepped, self);
  // The name follows the number as it is typed, not only once Return validates it: a
  // month typed then left by Tab or a button shows its own name.
  onSpinTyped(this, "Month", monthTyped, self, kMonthNumber);
}

// The month's name is part of its field: it fills its box with the field's white, as the
// month's number beside it does, and keeps that white when the entry's colour is applied.
void EditIR5Dlg::monthNameOnWhite() {
  if (ZamMessageLabel* label = monthLabel(this)) {
    label->setOpaque(true);
    label->setBackground(getDisplay()->getColor("white"));
  }
}

// A new prediction is drawn in this colour: the toggle says so.
void EditIR5Dlg::colourPredictedToggle() {
  auto* types = dynamic_cast<ZamSelector*>(getObject("IR5Type"));
  if (types != nullptr && types->getObjects().size() > std::size_t(kPredicted)) {
    ZamGraphic* predicted = types->getObjects()[kPredicted];
    predicted->setForeground(getDisplay()->getColor(colourOf(currentYear_, currentMonth_, kPredicted)));
    reDrawObject(types);
  }
}

void EditIR5Dlg::setUpSheet() {
  static const std::uint32_t kWidths[] = {90, 90, 90, 90};
  static const char* const kHeaders[] = {"Ann\xE9\x65", "Mois", "IR5", "Type d'IR5"};
  sheet_ = placeCatalogueSheet(this, "IR5SheetRect", "IR5Sheet", kWidths, 4, 22);
  sheet_->setPageStep(12);
  setHeaderCells(sheet_, kHeaders);
  onSheetSelection(sheet_, sheetSelected, this);
}

const char* EditIR5Dlg::colourOf(int year, int month, int type) const {
  return ir5EntryColour(year, month, type, currentYear_, currentMonth_);
}

int EditIR5Dlg::readYear(bool report) { return checkSpinInt(this, "Year", kYearRange, kRefused, report); }

int EditIR5Dlg::readMonth(bool report) {
  return checkSpinInt(this, "Month", kMonthRange, kRefused, report, kMonthNumber);
}

int EditIR5Dlg::readIR5(bool report) { return checkSpinInt(this, "IR5", kIR5Range, kRefused, report); }

void EditIR5Dlg::updateMonthName() {
  const int month = readMonth(true);
  if (month != kRefused) showMonthName(month);
}

void EditIR5Dlg::showMonthName(int month) {
  if (ZamMessageLabel* label = monthLabel(this)) {
    label->setLabel(monthName(month));
    reDrawObject(spinBox(this, "Month"));
  }
}

int EditIR5Dlg::selectedType() const {
  const auto* types = dynamic_cast<const ZamSelector*>(getObject("IR5Type"));
  // Before any toggle is chosen, a new entry is a prediction.
  return types != nullptr && types->getSelectedIndex() >= 0 ? types->getSelectedIndex() : kPredicted;
}

void EditIR5Dlg::colourFields(int year, int month, int type) {
  ZamDisplay* display = getDisplay();
  ZamColor* text = display->getColor(colourOf(year, month, type));
  ZamColor* white = display->getColor("white");
  if (ZamMessageLabel* label = monthLabel(this)) {
    label->setLabel(monthName(month));
    label->setForeground(text);
    label->setBackground(white);
  }
  for (const char* name : {"Month", "Year", "IR5"}) {
    ZamSpinBox* box = spinBox(this, name);
    if (box == nullptr) continue;
    box->setForeground(text);
    box->setBackground(white);
    reDrawObject(box);
  }
}

void EditIR5Dlg::showRecord(int year, int month, int ir5, int type) {
  setSpinInt(this, "Month", month, kMonthNumber);
  setSpinInt(this, "Year", year);
  setSpinInt(this, "IR5", ir5);
  colourFields(year, month, type);
  auto* types = dynamic_cast<ZamSelector*>(getObject("IR5Type"));
  const std::size_t index = type != 0 ? kPredicted : 0;
  if (types != nullptr && index < types->getObjects().size())
    types->selectAndRedraw(types->getObjects()[index], nullptr, this);
}

void EditIR5Dlg::showSelectedRow(ZamGraphic*) {
  const std::uint16_t row = currentSheetRow(sheet_);
  if (!isDataRow(sheet_, row)) return;
  const Entry shown = entry(row);
  showRecord(shown.year, shown.month, shown.ir5, shown.type);
}

void EditIR5Dlg::onAdd(ZamGraphic*) {
  const int year = readYear(true);
  if (year == kRefused) return;
  const int month = readMonth(true);
  if (month == kRefused) return;
  const int ir5 = readIR5(true);
  if (ir5 == kRefused) return;
  selectSheetRow(sheet_, insertRecord(year, month, ir5, selectedType()));
}

// The row goes only once the new values are known to be good and to name no other
// month: a refused change keeps the entry.
void EditIR5Dlg::onModify(ZamGraphic* graphic) {
  const std::uint16_t row = currentSheetRow(sheet_);
  if (!isDataRow(sheet_, row)) return;
  if (readYear(true) == kRefused || readMonth(true) == kRefused || readIR5(true) == kRefused) return;
  const Entry edited = entry(row);
  sheet_->removeRow(row);
  const int before = rowCount();
  onAdd(graphic);
  if (rowCount() != before) return;
  // The month typed is another row's: the edited entry comes back, the other stays selected.
  const Entry other = entry(currentSheetRow(sheet_));
  insertRecord(edited.year, edited.month, edited.ir5, edited.type);
  bool present = false;
  selectSheetRow(sheet_, placeOf(other.year, other.month, present));
}

void EditIR5Dlg::onDelete(ZamGraphic*) {
  const std::uint16_t row = currentSheetRow(sheet_);
  if (!isDataRow(sheet_, row)) return;
  sheet_->removeRow(row);
  const int last = rowCount();
  selectSheetRow(sheet_, std::uint16_t(row <= last ? row : last));
  showSelectedRow(sheet_);
}

void EditIR5Dlg::onChangeIR5Type(ZamGraphic*) {
  const int year = readYear(true);
  const int month = readMonth(true);
  colourFields(year, month, selectedType());
}

void EditIR5Dlg::onCancel(ZamGraphic*) { cancel(); }

void EditIR5Dlg::onHelp(ZamGraphic*) { showHelp(kIR5HelpPage); }

void EditIR5Dlg::showHelp(const char* page) { openHelpPage(page); }

// Without checks: a field that does not read as its row's counts as changed.
bool EditIR5Dlg::fieldsDifferFromRow(std::uint16_t row) {
  if (!isDataRow(sheet_, row)) return true;
  const Entry shown = entry(row);
  return shown.year != readYear(false) || shown.month != readMonth(false) || shown.ir5 != readIR5(false) ||
         (shown.type != 0) != (selectedType() != 0);
}

void EditIR5Dlg::onApply(ZamGraphic*) {
  if (fieldsDifferFromRow(currentSheetRow(sheet_))) {
    const std::string question = formatMessage(kUnvalidatedIR5Question, monthName(readMonth(false)), readYear(false));
    if (!AntQuestionDialog::ask(this, question.c_str(), "Demande de confirmation")) return;
  }
  rebuildTable();
  const int code = table_.save();
  closeOrShowSaveError(this, code, table_.errorNumber(), table_.fileName().shown().c_str());
}

void EditIR5Dlg::sheetSelected(ZamGraphic* sheet, std::uintptr_t editor) {
  reinterpret_cast<EditIR5Dlg*>(editor)->showSelectedRow(sheet);
}

void EditIR5Dlg::monthStepped(ZamGraphic*, std::uintptr_t editor) {
  reinterpret_cast<EditIR5Dlg*>(editor)->updateMonthName();
}

// A half-typed month ("1" on the way to "12") or a wrong one is passed over without a
// word; Ajouter and Modifier still tell of a wrong one.
void EditIR5Dlg::monthTyped(ZamGraphic*, std::uintptr_t editor) {
  auto* dialog = reinterpret_cast<EditIR5Dlg*>(editor);
  ZamNumberField* number = spinField(dialog, "Month", kMonthNumber);
  bool error = true;
  const int month = number != nullptr ? number->getIntValue(error) : 0;
  if (!error) dialog->showMonthName(month);
}
