/*
 * Leads the user through the four steps that make or change an antenna, then files it in the
 * catalogue. The steps work on one antenna owned by the wizard: checkStep takes the current page
 * into it, and a result other than 0 stops the filing. The pages differ with the antenna's kind,
 * measured or ITU-R, so the checks branch on its class and test that a page's gadgets exist before
 * using them. Both onTerminate and apply end in save, and the base wizard's apply runs only once
 * the catalogue has accepted the antenna.
 */
#include "GUI/antennawizard/NewAntennaWizard.h"

#include "GUI/antennas/ACParams.h"
#include "GUI/common/AntErrorDialog.h"
#include "GUI/common/ComboBox.h"
#include "GUI/antennas/AntUITR.h"
#include "GUI/antennawizard/ChooseModel.h"
#include "GUI/catalogues/DatabaseErrorDialog.h"
#include "GUI/antennawizard/EditName.h"
#include "GUI/common/FieldCheck.h"
#include "GUI/antennas/GainMatrix.h"
#include "GUI/antennas/GainMatrixContainer.h"
#include "GUI/HelpPages.h"
#include "GUI/common/MessageText.h"
#include "GUI/antennas/ParamTable.h"
#include "model/AntDB.h"
#include "model/MeasuredAntenna.h"
#include "model/UitrAntenna.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"

namespace {

// The two numbers are the lowest and highest count allowed, in that order; checkFormat passes the
// format to checkIntField.
const char kCountMessage[] = "Le nombre de param\xE8tres doit \xEAtre un entier compris entre %d et %d";

const char* const kModelPrompts[4] = {
    "S\xE9lection du type de la nouvelle antenne :",
    "Choix du mod\xE8le pour la nouvelle antenne :",
    "Saisie des param\xE8tres de la nouvelle antenne :",
    "Saisie du nom de la nouvelle antenne :",
};
// A measured antenna has its parameters in the second step and its diagram in the third. The first
// and last prompts are shared, so the list above must stay defined before this one.
const char* const kMeasuredPrompts[4] = {
    kModelPrompts[0],
    "Saisie des param\xE8tres de la nouvelle antenne :",
    "Saisie du diagramme de rayonnement :",
    kModelPrompts[3],
};

}  // namespace

NewAntennaWizard::NewAntennaWizard(AntDB* models, AntDB* catalogue, std::unique_ptr<Antenna> antenna, int modify,
                                   ZamDisplay* display, const char* name, const char* title, plat::WindowHandle owner)
    : Wizard(display, name, kNameStep, modify, owner),
      models_(models),
      catalogue_(catalogue),
      antenna_(std::move(antenna)),
      modify_(modify) {
  setTitle(title);
  // The steps change the antenna's type and name, so those it came with are kept apart: save finds
  // the former catalogue entry by them.
  if (antenna_ != nullptr) {
    formerType_ = antenna_->type();
    formerName_ = antenna_->name();
  }
  // Taken out of the container before it is deleted, so that the container keeps no pointer to it.
  if (ZamGraphic* calculate = getObject("CalculateBtn")) {
    removeObject(calculate, false);
    delete calculate;
  }
  // An antenna handed in already has its kind, so the wizard opens on the step after that choice.
  const int first = antenna_ != nullptr ? kModelStep : kTypeStep;
  init(first, first);
}

NewAntennaWizard::~NewAntennaWizard() = default;

// The wizard is left without an antenna: from then on checkModel and checkParams return 1 and
// nothing more can be filed.
std::unique_ptr<Antenna> NewAntennaWizard::releaseAntenna() { return std::move(antenna_); }

bool NewAntennaWizard::isMeasured() const { return dynamic_cast<MeasuredAntenna*>(antenna_.get()) != nullptr; }

// True only when the models were loaded without error and hold at least one type.
bool NewAntennaWizard::hasModels() const {
  return models_ != nullptr && models_->loadCode() == 0 && models_->typeCount() > 0;
}

std::string NewAntennaWizard::stepTitle(int number, int count) const {
  const char* kind = antenna_ == nullptr ? "Nouvelle Antenne"
                     : isMeasured()      ? "Antenne Mesur\xE9"
                                           "e"
                                         : "Antenne UIT-R";
  // Number 2 of 4 for an ITU-R antenna gives "Antenne UIT-R (2/4)".
  return formatMessage("%s (%d/%d)", kind, number, count);
}

const char* NewAntennaWizard::stepPrompt(int step) const {
  // The step indexes a list of four prompts, so one outside the range gets an empty text.
  if (step < kTypeStep || step > kNameStep) return "";
  return isMeasured() ? kMeasuredPrompts[step] : kModelPrompts[step];
}

const char* NewAntennaWizard::wizardHelpPage() const { return kAntennaHelpPage; }

const char* NewAntennaWizard::stepHelpPage(int) { return kAntennaHelpPage; }

// Returns 0 once the page is taken into the antenna. The name step gives 0 even for empty texts,
// which onTerminate tests afterwards.
int NewAntennaWizard::checkStep() {
  switch (getStep()) {
    case kTypeStep:
      return checkType();
    case kModelStep:
      return checkModel();
    case kParamStep:
      return checkParams();
    default:
      if (antenna_ == nullptr) return 1;
      return names_ != nullptr ? names_->apply(antenna_.get()) : 0;
  }
}

// The kind chosen: an antenna of that kind stays with all it holds, another is replaced.
int NewAntennaWizard::checkType() {
  // With no chooser, or with nothing chosen (-1), the antenna counts as ITU-R.
  const bool measured = chooser_ != nullptr && chooser_->getSelection() == ChooseModel::kMeasured;
  if (antenna_ != nullptr && measured == isMeasured()) return 0;
  if (measured)
    antenna_ = std::make_unique<MeasuredAntenna>();
  else
    antenna_ = std::make_unique<UitrAntenna>();
  // The flag is added to the category's other bits. For an ITU-R antenna, EditName::load reads it
  // to lock the type box.
  antenna_->setCategory(antenna_->category() | kAntennaCustom);
  return 0;
}

int NewAntennaWizard::checkModel() {
  if (antenna_ == nullptr) return 1;
  if (auto* measured = dynamic_cast<MeasuredAntenna*>(antenna_.get()))
    return ranges_ != nullptr ? ranges_->apply(measured) : 0;
  if (modelPanel_ != nullptr) {
    auto* model = dynamic_cast<UitrAntenna*>(modelPanel_->currentAntenna());
    // The cast is unchecked: an antenna that isn't measured must be a UitrAntenna here.
    auto* uitr = static_cast<UitrAntenna*>(antenna_.get());
    // The model the antenna already follows keeps the values the user gave it.
    const bool same = model != nullptr && model->type() == uitr->type() && model->model() == uitr->model() &&
                      model->paramCount() == uitr->paramCount();
    // Coming back to this page and leaving it with the same model therefore resets no value. When
    // no model is current, the antenna stays as it is and the step still passes.
    if (model != nullptr && !same) uitr->copyFrom(*model, (uitr->category() & kAntennaCustom) != 0);
    return 0;
  }
  return checkFormat();
}

// Stands in for the model's choice when the step has no model panel: the user gives the number of
// parameters and the name's format instead.
int NewAntennaWizard::checkFormat() {
  if (paramCount_ == nullptr) return 0;
  auto* panel = dynamic_cast<ZamGadgetContainer*>(stepPanel());
  const int count = checkIntField(panel, paramCount_, kCountMessage, -1, true);
  // A negative count means the field was refused; the antenna is changed only after this test, so
  // a refusal leaves it whole.
  if (count < 0) return 1;
  auto* uitr = static_cast<UitrAntenna*>(antenna_.get());
  uitr->setParamCount(count);
  const char* format = nameFormat_ != nullptr ? nameFormat_->getLabel() : nullptr;
  uitr->setModel(format != nullptr ? format : "");
  return 0;
}

// A value still being typed is taken, then its cell closed before the page goes. A
// parameter refused by its check keeps the step, its cell open again for typing.
int NewAntennaWizard::checkParams() {
  if (antenna_ == nullptr) return 1;
  int result = 0;
  if (auto* measured = dynamic_cast<MeasuredAntenna*>(antenna_.get())) {
    // The result is held back rather than returned at once, so that the cells are closed below
    // whatever storeCells answers.
    if (gains_ != nullptr) result = gains_->storeCells(measured);
  } else if (table_ != nullptr && table_->apply(static_cast<UitrAntenna*>(antenna_.get())) != 0) {
    // Returns before closeCells, which would shut the cell that the table has just opened again on
    // the refused value.
    return 1;
  }
  closeCells();
  return result;
}

// Cancelling drops the text still being typed, so whatever is to be kept must be stored before
// this call. Either table may be null, as the current antenna's kind has only one of them to fill.
void NewAntennaWizard::closeCells() {
  for (ZamMatrix* table :
       {static_cast<ZamMatrix*>(table_), gains_ != nullptr ? static_cast<ZamMatrix*>(gains_->matrix()) : nullptr})
    if (table != nullptr && table->getTextField() != nullptr) table->cancelEdition();
}

// Nothing typed is kept, and no cell stays open in a page about to go.
void NewAntennaWizard::onCancel(ZamGraphic* graphic) {
  closeCells();
  Wizard::onCancel(graphic);
}

// Returns once the dialog is closed, which lets onTerminate move the focus to the empty field
// afterwards.
void NewAntennaWizard::showError(const char* message) {
  AntErrorDialog dialog(getDisplay(), this, message);
  if (auto* ok = dynamic_cast<ZamButton*>(dialog.getObject("apply"))) ok->setLabel("OK");
  dialog.setTitle("Erreur de saisie");
  dialog.moveToView(this, ZamCenter, 0, 0, true);
  dialog.get();
}

// Reads the catalogue's file name, so it needs a catalogue; save returns before any call to it
// when there is none.
void NewAntennaWizard::showDatabaseError(int code) {
  DatabaseErrorDialog dialog(getDisplay(), this, code, 0, catalogue_->fileName().shown().c_str());
  dialog.moveToView(this, ZamCenter, 0, 0, true);
  dialog.get();
}

// A refused step stops here too: what it refused is not filed.
void NewAntennaWizard::onTerminate(ZamGraphic*) {
  if (checkStep() != 0 || antenna_ == nullptr) return;
  // Emptiness is tested here because EditName::apply writes the texts as they stand. The type
  // comes first: with both empty, only the type is reported and given the focus.
  if (antenna_->type().empty()) {
    showError(
        "Le type doit \xEAtre sp\xE9"
        "cifi\xE9");
    if (names_ != nullptr) names_->setFocus(names_->typeBox(), true);
    return;
  }
  if (antenna_->name().empty()) {
    showError(
        "Le nom doit \xEAtre sp\xE9"
        "cifi\xE9");
    if (names_ != nullptr) names_->setFocus(names_->getObject("AntName"), true);
    return;
  }
  if (save() == 0) Wizard::apply();
}

// Files from whichever step is shown, after taking its page into the antenna.
void NewAntennaWizard::apply() {
  if (checkStep() != 0 || antenna_ == nullptr) return;
  if (save() == 0) Wizard::apply();
}

// An antenna that keeps its type and name would find its own entry in the catalogue, so only a
// renamed one is looked up. Changing just a gain passes; taking another entry's type and name is
// refused with the duplicate error.
bool NewAntennaWizard::clashesWithAnother() {
  const bool renamed = !(antenna_->type() == formerType_) || !(antenna_->name() == formerName_);
  if (!renamed || catalogue_->findEntry(antenna_->type(), antenna_->name()) == nullptr) return false;
  showDatabaseError(kAntDBDuplicate);
  return true;
}

// A change removes the former entry, then files the antenna; when the catalogue refuses
// it, the former antenna is filed again so that nothing is lost.
int NewAntennaWizard::save() {
  if (catalogue_ == nullptr) return 1;
  std::unique_ptr<Antenna> former;
  if (modify_ != 0) {
    // Tested before the removal, so that a clash leaves the former entry untouched.
    if (clashesWithAnother()) return kAntDBDuplicate;
    int code = 0;
    // Fetched before the removal, after which the catalogue no longer has it to give.
    former = catalogue_->getAntenna(formerType_, formerName_, code);
    code = catalogue_->removeAntenna(formerType_, formerName_);
    if (code != 0) {
      // An entry that couldn't be removed needs no filing again, so the copy is dropped and the
      // restoring step below is skipped.
      former.reset();
      showDatabaseError(code);
    }
  }
  const int code = catalogue_->addAntenna(*antenna_);
  if (code == 0) return 0;
  // Put back before the error is shown. For a new antenna there is no former one, and the
  // catalogue's refusal is simply reported.
  if (former != nullptr) catalogue_->addAntenna(*former);
  showDatabaseError(code);
  return code;
}
