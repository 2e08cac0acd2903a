/*
 * Edits a link's list of frequencies in a two-column table that can be typed in, filled from a
 * minimum, maximum and step, cleared, or exchanged with plan files. load() builds the table and
 * keeps a copy of its rows in shownRows_. Filling, clearing and importing go through showRows()
 * and change only the table; the link is written by apply() alone, after the list has been
 * checked, rounded, sorted and freed of duplicates. A row holding 0 is empty, and the list ends at
 * the first such row.
 */
#include "GUI/linkeditor/EditFreq.h"

#include "GUI/common/AntErrorDialog.h"
#include "GUI/common/FieldCheck.h"
#include "GUI/linkeditor/FrequencyItem.h"
#include "GUI/common/Matrix.h"
#include "GUI/common/MessageText.h"
#include "GUI/common/StepFields.h"
#include "model/FrequencyPlan.h"
#include "model/Link.h"
#include "model/NumberText.h"
#include "platform/LocaleText.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/choosers/ZamFileBrowser.h"
#include "zamvistra/menus/matrix/ZamFilledLabelMatrixItem.h"

#include <algorithm>
#include <cerrno>

namespace {

const char kMinimumMessage[] = " La fr\xE9quence minimale doit \xEAtre comprise entre %.2f et %.2f MHz";
const char kMaximumMessage[] = " La fr\xE9quence maximale doit \xEAtre comprise entre %.2f et %.2f MHz";
const char kOrderMessage[] = " La fr\xE9quence maximale doit \xEAtre sup\xE9rieure \xE0 la fr\xE9quence minimale";
const char kStepMessage[] = " Le pas en fr\xE9quence doit \xEAtre compris entre %.2f et %.2f MHz";
// The literal is split after \xE9 because the next letter, c, is a hexadecimal digit and would be
// read as part of the escape. The import error message is split for the same reason.
const char kEmptyMessage[] =
    "Aucune fr\xE9quence n'a \xE9t\xE9 saisie, il est n\xE9"
    "cessaire d'en saisir au moins une";

// The table: a fixed column of row names and a column of frequencies.
constexpr std::uint16_t kNameColumn = 0;
constexpr std::uint16_t kFrequencyColumn = 1;
constexpr std::uint32_t kNameColumnWidth = 100;
constexpr std::uint32_t kFrequencyColumnWidth = 80;
constexpr std::uint32_t kPlanRowHeight = 22;
constexpr std::uint16_t kPlanThickness = 2;

const char kPlanExtension[] = ".frq";

// Where the frequency plans were last chosen: both choosers start there.
std::string& planDirectory() {
  // One directory for the whole program, empty until a chooser has been used.
  static std::string directory;
  return directory;
}

}  // namespace

EditFreq::EditFreq(ZamAbstractView* parent, const ZamRect* rect, Link* link) : GEditFreq(parent, rect) { load(link); }

void EditFreq::load(Link* link) {
  link_ = link;
  // Comes first because the rows are written into it, and happens without a link too, so that the
  // handlers find a table.
  makeTable();
  setUpFloatSpin(this, "FMin", FrequencyPlan::kLowest_mhz, 0.1);
  setUpFloatSpin(this, "FMax", FrequencyPlan::kHighest_mhz, 0.1);
  setUpFloatSpin(this, "FStep", 1.0, 0.1);
  if (link_ == nullptr) return;
  // Only the first kRowCount frequencies fit; any beyond them are not shown.
  for (int i = 0; i < link_->frequencyCount() && i < kRowCount; ++i) setRowValue(i, link_->getFrequency(i));
  // Read back from the cells rather than from the link, so that apply() compares the same form of
  // the values.
  shownRows_ = rows();
  redrawTable();
}

void EditFreq::makeTable() {
  ZamGraphic* place = getObject("FrequenciesRect");
  // Used when the panel has no placeholder named FrequenciesRect; otherwise the placeholder's own
  // box overwrites it.
  ZamRect box{28, 27, 201, 225};
  if (place != nullptr) place->boundingBox(box, nullptr);
  table_ = new Matrix(getDisplay(), box, 2, kRowCount, kNameColumnWidth, kPlanRowHeight, kPlanThickness, false, true);
  // The scroll bars stand outside the cells: the whole takes the place, not the cells alone.
  table_->reshape(box);
  table_->setFixedColumnCount(1);
  table_->changeColumnSize(kFrequencyColumn, kFrequencyColumnWidth);
  table_->setSpacing(0);
  table_->setExclusive(true);
  table_->setAutoLineSelection(true);
  ZamColor* black = getDisplay()->getColor("black");
  ZamColor* gray = getDisplay()->getColor("gray");
  for (std::uint16_t row = 0; row < kRowCount; ++row) {
    // Row names count from 1, as the numbers in the range message of readFrequencyList() do.
    auto* name = new ZamFilledLabelMatrixItem(table_, formatMessage("Fr\xE9quence n\xB0%d", row + 1).c_str());
    name->setForeground(black);
    name->setBackground(gray);
    table_->set(kNameColumn, row, name);
    table_->setItemReadOnly(kNameColumn, row, true);
    table_->setItemRelief(kNameColumn, row, true);
    // Each frequency cell starts at 0, which means empty.
    table_->set(kFrequencyColumn, row, new FrequencyItem(0.0f));
  }
  if (place != nullptr) {
    replace(place, table_, false);
    // Deleted only after replace() has put the table in its place, so the panel does not hold a
    // dangling pointer.
    delete place;
    table_->setName("Frequencies");
  } else {
    addObject("Frequencies", table_, false);
  }
}

// A cell without a float item reads as 0, the same as an empty row.
float EditFreq::rowValue(int row) const {
  auto* item = dynamic_cast<ZamFloatMatrixItem*>(table_->getItem(kFrequencyColumn, std::uint16_t(row)));
  return item != nullptr ? item->getValue() : 0.0f;
}

// Rows outside the table are ignored. An existing float item is updated in place; a cell with
// anything else gets a new FrequencyItem.
void EditFreq::setRowValue(int row, float frequency_mhz) {
  if (row < 0 || row >= kRowCount) return;
  if (auto* item = dynamic_cast<ZamFloatMatrixItem*>(table_->getItem(kFrequencyColumn, std::uint16_t(row))))
    item->setValue(frequency_mhz);
  else
    table_->set(kFrequencyColumn, std::uint16_t(row), new FrequencyItem(frequency_mhz));
}

// Returns the full kRowCount values, empty rows included, so that comparing two results also
// notices a gap or a moved value.
std::vector<float> EditFreq::rows() const {
  std::vector<float> values;
  for (int row = 0; row < kRowCount; ++row) values.push_back(rowValue(row));
  return values;
}

std::vector<float> EditFreq::listedFrequencies() const {
  std::vector<float> list;
  // Stops at the first empty row: cells 5, 7, 0, 9 give the list 5, 7.
  for (int row = 0; row < kRowCount && rowValue(row) != 0.0f; ++row) list.push_back(rowValue(row));
  return list;
}

// Rewrites the whole table: rows past the end of the list become 0, and frequencies past kRowCount
// are dropped. shownRows_ is left alone, so apply() sees the new rows as an edit.
void EditFreq::showRows(const std::vector<float>& frequencies) {
  for (int row = 0; row < kRowCount; ++row)
    setRowValue(row, std::size_t(row) < frequencies.size() ? frequencies[std::size_t(row)] : 0.0f);
  redrawTable();
}

void EditFreq::redrawTable() { reDrawObject(table_); }

double EditFreq::checkMinimum(bool show) { return checkSpinFloat(this, "FMin", kMinimumMessage, -1.0, show); }

// A maximum equal to the minimum fills one row.
double EditFreq::checkMaximum(bool show) {
  const double maximum = checkSpinFloat(this, "FMax", kMaximumMessage, -1.0, show);
  // A negative result means refused, here and in the callers. The maximum's own range is tested
  // first, then the minimum, and their order last, when both are known to be valid.
  if (maximum < 0.0) return maximum;
  const double minimum = checkMinimum(show);
  if (minimum < 0.0) return -1.0;
  if (minimum <= maximum) return maximum;
  if (show) showInputError(this, kOrderMessage, spinBox(this, "FMax"));
  return -1.0;
}

double EditFreq::checkStep(bool show) { return checkSpinFloat(this, "FStep", kStepMessage, -1.0, show); }

void EditFreq::onFill(ZamGraphic*) {
  const double minimum = checkMinimum(true);
  // Zero is turned away along with a refusal, since a row of 0 would end the list.
  if (minimum <= 0.0) return;
  const double maximum = checkMaximum(true);
  if (maximum <= 0.0) return;
  const double step = checkStep(true);
  if (step <= 0.0) return;
  // Accumulated in single precision, as the frequencies are kept.
  std::vector<float> rows;
  // From 2.0 to 3.0 by 0.5 this gives 2.0, 2.5 and 3.0, the maximum included. The row limit ends
  // the loop when the step is too small for the span.
  for (float f = float(minimum); double(f) <= maximum && rows.size() < std::size_t(kRowCount); f += float(step))
    rows.push_back(f);
  showRows(rows);
}

void EditFreq::onCleanAll(ZamGraphic*) { showRows({}); }

// A value still being typed in the table counts: it is committed first.
bool EditFreq::readFrequencyList(std::vector<float>& list) {
  if (table_->getTextField() != nullptr) table_->callValidateEdition();
  list = listedFrequencies();
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Checked before rounding and sorting, while i + 1 is still the row number the user sees. The
    // message spells out its limits, so it must change together with these constants.
    if (list[i] < FrequencyPlan::kLowest_mhz || list[i] > FrequencyPlan::kHighest_mhz) {
      showInputError(this, formatMessage(" La fr\xE9quence n\xB0%d n'est pas comprise entre 2 et 40 MHz", int(i) + 1),
                     table_);
      return false;
    }
  }
  // Kept as the kernel reads them, to one decimal: 4.0 and 4.03 are one frequency there,
  // which the kernel would refuse as not in increasing order.
  for (float& frequency : list) frequency = FrequencyPlan::rounded(frequency);
  std::sort(list.begin(), list.end());
  // unique() removes only neighbouring equals, hence the sort before it: 7.1, 4.0, 4.03 round to
  // 7.1, 4.0, 4.0 and end as 4.0, 7.1.
  list.erase(std::unique(list.begin(), list.end()), list.end());
  return true;
}

int EditFreq::apply() {
  if (link_ == nullptr) return 0;
  // Committed before the comparison below, or a value still being typed would look like no change.
  if (table_->getTextField() != nullptr) table_->callValidateEdition();
  // Untouched rows leave the link exactly as it was, without rounding or reordering its values. An
  // empty table goes on even when unchanged, so that it is refused at the end.
  if (rows() == shownRows_ && !listedFrequencies().empty()) return 0;
  std::vector<float> list;
  if (!readFrequencyList(list)) return -1;
  link_->setFrequencyCount(int(list.size()));
  for (std::size_t i = 0; i < list.size(); ++i) link_->setFrequency(int(i), list[i]);
  if (!list.empty()) return 0;
  showInputError(this, kEmptyMessage, table_);
  return -1;
}

// Returns an empty string when the user cancels or the browser gives no path; both callers then do
// nothing.
std::string EditFreq::chooseFile(const char* title, int mode) {
  static const char* const patterns[] = {"*.frq", "*.txt"};
  static const char* const descriptions[] = {"Fr\xE9quences (*.frq)", "Texte (*.txt)"};
  // The 2 is the length of both arrays above and must follow them if a file type is added.
  ZamFileBrowser browser(getDisplay(), panelWindow(this)->getSystemView(), planDirectory().c_str(), 2, patterns,
                         descriptions);
  browser.setTitle(title);
  browser.setMode(mode);
  // A name typed without its extension is asked about, and written, with it.
  browser.setDefaultExtension(kPlanExtension + 1);
  const bool chosen = browser.get();
  // Kept after a cancel as well, so the next chooser opens where the user last browsed.
  if (const char* directory = browser.getDirectory().getDirectory()) planDirectory() = directory;
  const char* path = chosen ? browser.getPathName() : nullptr;
  return path != nullptr ? path : "";
}

void EditFreq::showFileError(const std::string& message, const char* title) {
  AntErrorDialog::show(panelWindow(this), message, title);
}

void EditFreq::onExport(ZamGraphic*) {
  std::string path = chooseFile("Enregistrer un  fichier de fr\xE9quences", ZamFileBrowser::kSave);
  if (path.empty()) return;
  const std::size_t slash = path.find_last_of('/');
  // Looks for a dot only after the last slash: plans.d/night becomes plans.d/night.frq, while
  // night.txt keeps its extension.
  if (path.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos) path += kPlanExtension;
  if (FrequencyPlan(listedFrequencies()).save(plat::SystemPath::fromText(path)) == FrequencyPlan::kOk) return;
  // Copied at once, because building the message may itself change errno.
  const int savedErrno = errno;
  showFileError(formatMessage("Le plan de fr\xE9quences n'a pas pu \xEAtre enregistr\xE9 dans le fichier\n%s : %s.",
                              path.c_str(), plat::systemErrorText(savedErrno).c_str()),
                "Erreur d'enregistrement");
}

// A file that cannot be read, or that holds a line other than a frequency, changes
// nothing in the table.
void EditFreq::onImport(ZamGraphic*) {
  const std::string path = chooseFile("Ouvrir un  fichier de fr\xE9quences", ZamFileBrowser::kOpen);
  if (path.empty()) return;
  FrequencyPlan plan;
  const int result = plan.load(plat::SystemPath::fromText(path));
  if (result == FrequencyPlan::kOk) {
    // Fills the table only; the link receives the frequencies at the next apply().
    showRows(plan.frequencies());
    return;
  }
  // Saved before the message calls, which could overwrite it; only the unreadable-file message
  // uses it.
  const int savedErrno = errno;
  // A bad line is reported by its number in the file, any other failure by the system's error
  // text.
  if (result == FrequencyPlan::kBadLine)
    showFileError(formatMessage("La ligne %d du fichier\n%s\nne donne pas une fr\xE9quence comprise entre 2 et 40 MHz."
                                "\nAucune fr\xE9quence n'a \xE9t\xE9 import\xE9"
                                "e.",
                                plan.badLine(), path.c_str()),
                  "Erreur de lecture");
  else
    showFileError(formatMessage("Le fichier\n%s\nn'a pas pu \xEAtre lu : %s.", path.c_str(),
                                plat::systemErrorText(savedErrno).c_str()),
                  "Erreur de lecture");
}
