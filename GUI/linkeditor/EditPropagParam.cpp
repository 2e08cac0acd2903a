#include "GUI/linkeditor/EditPropagParam.h"

#include "GUI/common/StepFields.h"
#include "model/Catalogues.h"
#include "model/DateText.h"
#include "model/Link.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamToggle.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"

namespace {

const char kYearMessage[] =
    " L'ann\xE9"
    "e doit \xEAtre un entier compris entre %d et %d";
const char kMonthMessage[] = " Le mois doit \xEAtre un entier compris entre %d et %d";
const char kHourMessage[] = " L'heure doit \xEAtre un entier compris entre %d et %d";
const char kIr5Message[] = " L'IR5 doit \xEAtre un entier compris entre %d et %d";

// The month's number follows its name in its spin box.
constexpr int kMonthField = 1;
const char kTypedColour[] = "Forest Green";

// The field's value when it reads as a whole number within its bounds, else -1.
int valueInRange(ZamNumberField* field) {
  bool error = true;
  const int value = field != nullptr ? field->getIntValue(error) : -1;
  return error ? -1 : value;
}

}  // namespace

EditPropagParam::EditPropagParam(ZamAbstractView* parent, const ZamRect* rect, Link* link)
    : GEditPropagParam(parent, rect) {
  load(link);
}

void EditPropagParam::load(Link* link) {
  link_ = link;
  onSpinChange(this, "Month", monthChanged, ZamWord(this), kMonthField);
  onSpinChange(this, "Year", yearChanged, ZamWord(this));
  onSpinChange(this, "IR5", ir5Typed, ZamWord(this));
  // An IR5 typed is the link's own at the first key, so that it stays so however the
  // field is left: Return never reaches it in the wizard.
  onSpinTyped(this, "IR5", ir5Typed, ZamWord(this));
  // The arrows show the new month's name and IR5 at once; typing its number does too.
  onSpinTyped(this, "Month", monthTyped, ZamWord(this), kMonthField);
  onSpinTyped(this, "Year", yearTyped, ZamWord(this));
  if (link_ != nullptr) showLink();
}

void EditPropagParam::showLink() {
  showMonthName(link_->month());
  shown_.showInt(this, "Month", link_->month(), kMonthField);
  shown_.showInt(this, "Year", link_->year());
  auto* allHours = dynamic_cast<ZamToggle*>(getObject("24Hours"));
  if (allHours != nullptr) {
    allHours->setState(link_->hour() == kAllHours);
    reDrawObject(allHours);
  }
  on24Hours(allHours);
  if (link_->hour() != kAllHours) setSpinInt(this, "Hour", link_->hour());
  setIR5Display(link_->ir5());
  // The catalogue's value stands for no value of the link's own.
  if (link_->ir5() != kNoLinkIr5) shown_.record(this, "IR5");
}

// A month without a catalogue value cannot take it: the toggle is then off and greyed,
// and the field keeps what it shows.
void EditPropagParam::setIR5Display(int value) {
  const IR5Record* record = catalogueRecord();
  auto* useCatalogue = dynamic_cast<ZamToggle*>(getObject("UseBrakIR5"));
  if (useCatalogue != nullptr) {
    useCatalogue->setSensitive(record != nullptr);
    useCatalogue->setState(value == kNoLinkIr5 && record != nullptr);
    reDrawObject(useCatalogue);
  }
  const char* colour = kTypedColour;
  const char* type = "";
  showingIr5_ = true;
  if (value != kNoLinkIr5) {
    showSpinIntAsHeld(this, "IR5", value);
  } else if (record != nullptr) {
    setSpinInt(this, "IR5", record->value());
    type = record->isPredicted() ? "IR5 pr\xE9vu" : "IR5 observ\xE9";
    colour = ir5EntryColour(record->year(), record->month(), record->predicted());
  }
  showingIr5_ = false;
  colourIr5(colour);
  setTypeText(type);
  if (auto* label = dynamic_cast<ZamMessageLabel*>(getObject("BrakIR5Type"))) {
    label->setForeground(getDisplay()->getColor(colour));
    reDrawObject(label);
  }
}

void EditPropagParam::colourIr5(const char* colour) {
  ZamNumberField* field = spinField(this, "IR5");
  if (field == nullptr) return;
  field->setForeground(getDisplay()->getColor(colour));
  field->setBackground(getDisplay()->getColor("white"));
  reDrawObject(spinBox(this, "IR5"));
}

void EditPropagParam::setTypeText(const char* text) {
  if (auto* label = dynamic_cast<ZamMessageLabel*>(getObject("BrakIR5Type"))) {
    label->setLabel(text);
    reDrawObject(label);
  }
}

const IR5Record* EditPropagParam::catalogueRecord() {
  const int year = checkYear(false);
  const int month = checkMonth(false);
  if (year < 0 || month < 0) return nullptr;
  return currentIR5Database().find(year, month);
}

bool EditPropagParam::catalogueToggleUsable() {
  auto* useCatalogue = dynamic_cast<ZamToggle*>(getObject("UseBrakIR5"));
  return useCatalogue != nullptr && useCatalogue->getState() && useCatalogue->isSensitive();
}

void EditPropagParam::onMonthChanged() {
  const int month = checkMonth(true);
  if (month >= 0) showMonthName(month);
}

// The month's name stands before its number in the month's spin box.
void EditPropagParam::showMonthName(int month) {
  ZamSpinBox* box = spinBox(this, "Month");
  auto* name = box != nullptr ? dynamic_cast<ZamMessageLabel*>(box->getObject(0)) : nullptr;
  if (name == nullptr) return;
  name->setLabel(monthName(month));
  reDrawObject(box);
}

void EditPropagParam::onMonthYearChanged() {
  auto* useCatalogue = dynamic_cast<ZamToggle*>(getObject("UseBrakIR5"));
  if (useCatalogue == nullptr) return;
  useCatalogue->setSensitive(catalogueRecord() != nullptr);
  if (useCatalogue->getState())
    setIR5Display(kNoLinkIr5);
  else
    reDrawObject(useCatalogue);
}

void EditPropagParam::onIR5Typed() {
  if (auto* useCatalogue = dynamic_cast<ZamToggle*>(getObject("UseBrakIR5"))) {
    useCatalogue->setState(false);
    reDrawObject(useCatalogue);
  }
  setTypeText("");
  colourIr5(kTypedColour);
}

void EditPropagParam::onUseBrakIR5(ZamGraphic*) {
  auto* useCatalogue = dynamic_cast<ZamToggle*>(getObject("UseBrakIR5"));
  if (useCatalogue != nullptr && useCatalogue->getState()) {
    setIR5Display(kNoLinkIr5);
    return;
  }
  setTypeText("");
  const int typed = checkIr5(true);
  if (typed != kIr5Refused) setIR5Display(typed);
}

void EditPropagParam::on24Hours(ZamGraphic*) {
  auto* allHours = dynamic_cast<ZamToggle*>(getObject("24Hours"));
  setSpinSensitive(this, "Hour", allHours == nullptr || !allHours->getState());
}

int EditPropagParam::checkMonth(bool show) { return checkSpinInt(this, "Month", kMonthMessage, -1, show, kMonthField); }

int EditPropagParam::checkYear(bool show) { return checkSpinInt(this, "Year", kYearMessage, -1, show); }

int EditPropagParam::checkHour(bool show) {
  auto* allHours = dynamic_cast<ZamToggle*>(getObject("24Hours"));
  if (allHours != nullptr && allHours->getState()) return kAllHours;
  return checkSpinInt(this, "Hour", kHourMessage, -1, show);
}

// The catalogue's value, left as it was shown, is kept as "the catalogue's" so that the
// link follows the catalogue; a field that no longer reads as a value in range is
// refused whatever the toggle says.
int EditPropagParam::checkIr5(bool show) {
  if (catalogueToggleUsable()) {
    bool error = true;
    ZamNumberField* field = spinField(this, "IR5");
    const int typed = field != nullptr ? field->getIntValue(error) : 0;
    if (!error) {
      const IR5Record* record = catalogueRecord();
      return record != nullptr && record->value() == typed ? kNoLinkIr5 : typed;
    }
  }
  return checkSpinInt(this, "IR5", kIr5Message, kIr5Refused, show);
}

int EditPropagParam::apply() {
  if (link_ == nullptr) return 0;
  if (shown_.edited(this, "Month", kMonthField)) {
    const int month = checkMonth(true);
    if (month == -1) return -1;
    link_->setMonth(month);
    shown_.record(this, "Month", kMonthField);
  }
  if (shown_.edited(this, "Year")) {
    const int year = checkYear(true);
    if (year == -1) return -1;
    link_->setYear(year);
    shown_.record(this, "Year");
  }
  const int hour = checkHour(true);
  if (hour == -1) return -1;
  link_->setHour(hour);
  // The catalogue's value taken, even where it shows the same number, is a change.
  if (shown_.edited(this, "IR5") || catalogueToggleUsable()) {
    const int ir5 = checkIr5(true);
    if (ir5 == kIr5Refused) return -1;
    link_->setIr5(ir5);
    if (ir5 == kNoLinkIr5)
      shown_.forget("IR5");
    else
      shown_.record(this, "IR5");
  }
  return 0;
}

void EditPropagParam::monthChanged(ZamGraphic*, ZamWord data) {
  auto* panel = reinterpret_cast<EditPropagParam*>(data);
  panel->onMonthChanged();
  panel->onMonthYearChanged();
}

// Half-typed values ("1" on the way to "12", "20" on the way to "2031") are passed over
// without a word; the check on leaving the step still tells of a wrong one.
void EditPropagParam::monthTyped(ZamGraphic*, ZamWord data) {
  auto* panel = reinterpret_cast<EditPropagParam*>(data);
  const int month = valueInRange(spinField(panel, "Month", kMonthField));
  if (month < 0) return;
  panel->showMonthName(month);
  panel->onMonthYearChanged();
}

void EditPropagParam::yearTyped(ZamGraphic*, ZamWord data) {
  auto* panel = reinterpret_cast<EditPropagParam*>(data);
  if (valueInRange(spinField(panel, "Year")) >= 0) panel->onMonthYearChanged();
}

void EditPropagParam::yearChanged(ZamGraphic*, ZamWord data) {
  reinterpret_cast<EditPropagParam*>(data)->onMonthYearChanged();
}

void EditPropagParam::ir5Typed(ZamGraphic*, ZamWord data) {
  auto* panel = reinterpret_cast<EditPropagParam*>(data);
  if (!panel->showingIr5_) panel->onIR5Typed();
}
