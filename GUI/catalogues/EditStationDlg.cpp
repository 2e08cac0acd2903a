// EditStationDlg: set-up, the editing fields and the handlers of the buttons and keys.
#include "GUI/catalogues/EditStationDlg.h"

#include "GUI/common/AngleField.h"
#include "GUI/common/AntQuestionDialog.h"
#include "GUI/catalogues/CatalogueSheet.h"
#include "GUI/common/KeyboardOrder.h"
#include "GUI/HelpPages.h"
#include "GUI/common/Matrix.h"
#include "GUI/common/MessageText.h"
#include "model/Geodesy.h"
#include "model/HelpLauncher.h"
#include "model/Settings.h"
#include "model/StationList.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"

namespace {

// Connects the station editor's fields, sheet and buttons. Selecting a row copies it into the
// fields through rowSelected; onAdd reads the fields back into a new row, and onModify is a
// removal followed by onAdd. These handlers change only the sheet: onApply alone rebuilds
// stations_ from it and saves. Angles stay in unit_ throughout, so the fields and the sheet
// compare directly.
const char kUnvalidatedStationQuestion[] =
    "La station %s (%s) \xE0 \xE9t\xE9 modifi\xE9"
    "e,\nmais les changements n'ont pas \xE9t\xE9 valid\xE9s\navec le bouton Modifier.\n\n"
    "Voulez vous ignorer cette modification ?";

// Null when the object is missing or is no text field; the two helpers below then read "" or do
// nothing.
ZamTextField* textField(ZamGadgetContainer* panel, const char* name) {
  return dynamic_cast<ZamTextField*>(panel->getObject(name));
}

const char* fieldText(ZamGadgetContainer* panel, const char* name) {
  const ZamTextField* field = textField(panel, name);
  return field != nullptr ? field->getLabel() : "";
}

void setFieldText(ZamGadgetContainer* panel, const char* name, const char* text) {
  if (ZamTextField* field = textField(panel, name)) field->setLabel(text, true);
}

}  // namespace

EditStationDlg::EditStationDlg(StationList& stations, ZamDisplay* display, const char* name, const char* title,
                               const ZamRect* rect, plat::WindowHandle owner)
    : GEditStationDlg(display, name, title, rect, false, 0, owner), stations_(stations), unit_(coordinateUnit()) {
  keepPanelSize(this, "GEditStationDlg");
  bindEditorKeys(this);
  // setUpFields creates sheet_, which fillSheet needs.
  setUpFields();
  fillSheet();
}

EditStationDlg::~EditStationDlg() = default;

void EditStationDlg::setUpFields() {
  static const std::uint32_t kWidths[] = {144, 144, 85, 85};
  static const char* const kHeaders[] = {"Nom", "Pays", "Latitude", "Longitude"};
  sheet_ = placeCatalogueSheet(this, "StationSheetRect", "StationSheet", kWidths, 4, 22);
  setHeaderCells(sheet_, kHeaders);
  // The editor's own pointer travels as the callback's data, and sheetSelected casts it back.
  onSheetSelection(sheet_, sheetSelected, this);
  for (const char* unit : {"UnitLat", "UnitLong"})
    if (auto* label = dynamic_cast<ZamMessageLabel*>(getObject(unit))) label->setLabel(angleUnitText());
  // The arrows step by a minute when unit_ is 1, so 1.59 goes up to 2.00, and by a hundredth of a
  // degree otherwise.
  setUpAngleField(this, kLatitudeField, unit_);
  setUpAngleField(this, kLongitudeField, unit_);
  // The fields first, each position with its side, then the buttons beside them.
  keyboardOrder(this, {"StationName", "StationCountry", "Latitude", "LatRef", "Longitude", "LongRef", "AddBtn",
                       "ModifyBtn", "DeleteBtn"});
}

double EditStationDlg::readLatitude(bool& error, bool report) {
  // The field holds a magnitude and the selector its side: 12.30 with the second side chosen reads
  // as -12.30.
  return readAngle(this, kLatitudeField, unit_, error, report);
}

double EditStationDlg::readLongitude(bool& error, bool report) {
  return readAngle(this, kLongitudeField, unit_, error, report);
}

AppString EditStationDlg::storedText(const char* typed) {
  std::string text = typed != nullptr ? typed : "";
  for (char& c : text) {
    // Where char is signed, an accented letter such as 0xE9 is negative and would pass for a
    // control character without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  return AppString(text.c_str(), true);
}

void EditStationDlg::rowSelected() {
  const std::uint16_t index = currentSheetRow(sheet_);
  if (!isDataRow(sheet_, index)) return;
  const Row shown = row(index);
  setFieldText(this, "StationName", shown.name.c_str());
  setFieldText(this, "StationCountry", shown.country.c_str());
  // The sign goes to the side selector: -12.50 is shown as 12.50 with the second side selected.
  showAngle(this, kLatitudeField, shown.latitude, unit_);
  showAngle(this, kLongitudeField, shown.longitude, unit_);
}

// The fields are checked before anything changes, so that a refused station leaves the
// sheet as it was.
void EditStationDlg::onAdd(ZamGraphic*) {
  bool error = false;
  Row added;
  added.latitude = readLatitude(error, true);
  // Tested before the next reading, which sets error afresh.
  if (error) return;
  added.longitude = readLongitude(error, true);
  if (error) return;
  added.name = storedText(fieldText(this, "StationName"));
  added.country = storedText(fieldText(this, "StationCountry"));
  // The fields take the text as stored, so that they match the new row.
  setFieldText(this, "StationName", added.name.c_str());
  setFieldText(this, "StationCountry", added.country.c_str());
  // For a key already in the sheet insertRow adds nothing and answers that station's row; onModify
  // relies on the unchanged row count and on this selection.
  selectSheetRow(sheet_, insertRow(added));
}

// The row goes only once the new values are known to be good and to name no other row:
// a refused change keeps the station.
void EditStationDlg::onModify(ZamGraphic* graphic) {
  const std::uint16_t index = currentSheetRow(sheet_);
  if (!isDataRow(sheet_, index)) return;
  bool error = false;
  readLatitude(error, true);
  if (!error) readLongitude(error, true);
  if (error) return;
  // Copied before the removal, since the values live only in the row's cells.
  const Row edited = row(index);
  // The old row must go before onAdd, or a station keeping its name and country would be refused
  // as its own duplicate.
  sheet_->removeRow(index);
  const int before = rowCount();
  onAdd(graphic);
  // With 10 stations, before is 9: a successful onAdd brings the count to 10, a refused one leaves
  // 9.
  if (rowCount() == before) {
    // The new values name another station: the edited one comes back, and the other
    // stays selected.
    const AppString other = keyOf(row(currentSheetRow(sheet_)));
    // Putting the edited row back can shift the other one down, so that one is found again by its
    // key, not by its old index.
    insertRow(edited);
    selectSheetRow(sheet_, findRow(other));
  }
}

void EditStationDlg::onDelete(ZamGraphic*) {
  const std::uint16_t index = currentSheetRow(sheet_);
  if (!isDataRow(sheet_, index)) return;
  sheet_->removeRow(index);
  const int last = rowCount();
  if (last == 0) {
    // Only the header is left, so the index is 1, past the last row; the fields keep the deleted
    // station's values.
    selectSheetRow(sheet_, sheet_->rowCount());
    return;
  }
  // The next station has moved up into index. Deleting row 3 of 5 selects row 3, the former row 4;
  // deleting row 5 selects row 4.
  selectSheetRow(sheet_, std::uint16_t(index <= last ? index : last));
  rowSelected();
}

void EditStationDlg::onCancel(ZamGraphic*) { cancel(); }

void EditStationDlg::onHelp(ZamGraphic*) { showHelp(kStationHelpPage); }

void EditStationDlg::showHelp(const char* page) { openHelpPage(page); }

// A typed angle is the row's when it reads as the field showed the row's, to the last
// decimal shown: left untouched it always is, and one step of that decimal never is.
bool EditStationDlg::fieldsDifferFromRow(std::uint16_t index) {
  const Row shown = row(index);
  // Compared in stored form, so a typed control character counts as the blank it would become.
  if (storedText(fieldText(this, "StationName")) != shown.name) return true;
  if (storedText(fieldText(this, "StationCountry")) != shown.country) return true;
  bool error = false;
  const double latitude = readLatitude(error, true);
  // A refused angle counts as a difference, so the user is asked before it is dropped. In decimal
  // degrees a stored 48.8566 is shown as 48.86, and reading 48.86 back is no change.
  if (error || !readsAsShownAngle(latitude, shown.latitude, unit_, kAngleDecimals)) return true;
  const double longitude = readLongitude(error, true);
  return error || !readsAsShownAngle(longitude, shown.longitude, unit_, kAngleDecimals);
}

void EditStationDlg::onApply(ZamGraphic*) {
  const std::uint16_t index = currentSheetRow(sheet_);
  // Only the selected row is compared with the fields; with no station selected, nothing is asked.
  if (isDataRow(sheet_, index) && fieldsDifferFromRow(index)) {
    const Row shown = row(index);
    const std::string question = formatMessage(kUnvalidatedStationQuestion, shown.name.c_str(), shown.country.c_str());
    // Declining returns before stations_ is touched, and the editor stays open.
    if (!AntQuestionDialog::ask(this, question.c_str(), "Demande de confirmation")) return;
  }
  // From here stations_ holds the sheet's rows, whatever save answers.
  rebuildCatalogue();
  const int code = stations_.save();
  closeOrShowSaveError(this, code, stations_.errorNumber(), stations_.fileName().shown().c_str());
}

void EditStationDlg::sheetSelected(ZamGraphic*, std::uintptr_t editor) {
  reinterpret_cast<EditStationDlg*>(editor)->rowSelected();
}
