// The antenna wizard's step panels: each made when its step is shown, its gadgets kept
// by the wizard until the step is left.

#include "GUI/antennas/ACParams.h"
#include "GUI/antennas/ACParamsArea.h"
#include "GUI/antennas/AntUITR.h"
#include "GUI/antennawizard/AntennaStepPanel.h"
#include "GUI/antennawizard/ChooseModel.h"
#include "GUI/antennawizard/DiagramImport.h"
#include "GUI/antennawizard/EditName.h"
#include "GUI/antennas/GainMatrixContainer.h"
#include "GUI/antennawizard/NewAntennaWizard.h"
#include "GUI/antennas/ParamTable.h"
#include "GUI/common/FillArea.h"
#include "GUI/common/PanelArea.h"
#include "GUI/common/WizardPage.h"
#include "model/AntDB.h"
#include "model/MeasuredAntenna.h"
#include "model/Settings.h"
#include "model/UitrAntenna.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

#include <algorithm>

namespace {

constexpr std::int32_t kFewestParams = 1, kMostParams = 100;

ZamMessageLabel* addLabel(ZamGadgetContainer* panel, const char* text, const ZamRect& box) {
  auto* label = new ZamMessageLabel(panel->getDisplay(), text, box, 0, 0, nullptr);
  if (ZamFont* font = panel->getDisplay()->getFont("normal")) label->setFont(font);
  panel->addObject(label, false);
  return label;
}

}  // namespace

void NewAntennaWizard::forgetPanels() {
  chooser_ = nullptr;
  modelPanel_ = nullptr;
  ranges_ = nullptr;
  paramCount_ = nullptr;
  nameFormat_ = nullptr;
  table_ = nullptr;
  gains_ = nullptr;
  names_ = nullptr;
}

WizardPage* NewAntennaWizard::makePage(int step, const ZamRect& box) {
  forgetPanels();
  if (step == kNameStep)
    if (auto* uitr = dynamic_cast<UitrAntenna*>(antenna_.get())) uitr->setName(uitr->describe());
  return new WizardPage(getDisplay(), box, [this, step](ZamAbstractView* parent, const ZamRect& rect) {
    return buildStep(step, parent, rect);
  });
}

ZamGadgetContainer* NewAntennaWizard::buildStep(int step, ZamAbstractView* parent, const ZamRect& rect) {
  if (step == kTypeStep) {
    chooser_ = new ChooseModel(parent, &rect);
    // Back on the first step, the kind already chosen.
    if (antenna_ != nullptr) chooser_->select(isMeasured() ? ChooseModel::kMeasured : ChooseModel::kUitr);
    return chooser_;
  }
  if (step == kNameStep) {
    names_ = new EditName(catalogue_, antenna_.get(), parent, &rect);
    return names_;
  }
  auto* panel = new AntennaStepPanel(parent, rect);
  if (step == kModelStep)
    buildModelStep(panel, rect);
  else
    buildParamStep(panel, rect);
  return panel;
}

// The ranges and the models are panels of their own inside the step, each shown by a place
// in it: Tab goes through them where their places stand, the ranges before "Importer...".
void NewAntennaWizard::buildModelStep(ZamGadgetContainer* panel, const ZamRect& rect) {
  if (auto* measured = dynamic_cast<MeasuredAntenna*>(antenna_.get())) {
    auto* area =
        new ACParamsArea(panel->getDisplay(), ZamRect{0, 0, ACParamsArea::kPanelWidth, ACParamsArea::kPanelHeight});
    panel->addObject("Ranges", area, false);
    ranges_ = area->panel();
    ranges_->setEditable(true);
    ranges_->show(measured);
    auto* button = new ZamButton(panel->getDisplay(), "^Importer...", ZamRect{180, 115, 100, 23}, 2);
    button->setCallback(ZamGraphicSymbols::get().genericCallback, importPressed, ZamToWord(this));
    panel->addObject("importer", button, false);
    return;
  }
  if (hasModels()) {
    // The panel is laid out for its own size: made at that size and then fitted to the
    // step, its parameter frame and table follow it, whole inside the step; its place
    // follows the step when the wizard is resized.
    auto* area = new PanelArea(panel->getDisplay(), ZamRect{0, 0, rect.width, rect.height},
                               [this](ZamAbstractView* parent, const ZamRect& box) {
                                 auto* models = new AntUITR(models_, parent);
                                 models->moveResize(box);
                                 return models;
                               });
    panel->addObject("Models", area, false);
    fillArea(area);
    modelPanel_ = dynamic_cast<AntUITR*>(area->panel());
    // The table fills the parameter area, as the area now is.
    ZamRect place;
    if (ZamGraphic* params = modelPanel_->getObject("ParamContainer")) params->boundingBox(place, nullptr);
    if (ParamTable* table = modelPanel_->table()) table->reshape(ZamRect{0, 0, place.width, place.height});
    return;
  }
  buildFormatStep(panel);
}

void NewAntennaWizard::importPressed(ZamGraphic*, ZamWord wizard) {
  ZamFromWord<NewAntennaWizard>(wizard)->importDiagram();
}

// The ranges come back from the antenna whether the file was taken or not.
void NewAntennaWizard::importDiagram() {
  auto* measured = dynamic_cast<MeasuredAntenna*>(antenna_.get());
  ZamGadgetContainer* panel = stepPanel();
  if (measured == nullptr || panel == nullptr) return;
  if (::importDiagram(panel, *measured) && ranges_ != nullptr) ranges_->show(measured);
}

void NewAntennaWizard::buildFormatStep(ZamGadgetContainer* panel) {
  auto* uitr = dynamic_cast<UitrAntenna*>(antenna_.get());
  addLabel(panel, "Nombre de Param\xE8tres :", ZamRect{5, 20, 140, 20});
  const std::int32_t count = std::max(kFewestParams, uitr != nullptr ? uitr->paramCount() : 0);
  paramCount_ = new ZamNumberField(panel->getDisplay(), count, ZamRect{150, 20, 60, 20}, 2);
  paramCount_->setIntBounds(kFewestParams, kMostParams);
  panel->addObject("nbParams", paramCount_, false);
  addLabel(panel, "Format du nom UIT-R :", ZamRect{5, 50, 140, 20});
  nameFormat_ =
      new ZamTextField(panel->getDisplay(), uitr != nullptr ? uitr->model().c_str() : "", ZamRect{150, 50, 250, 20}, 2);
  panel->addObject("format", nameFormat_, false);
}

void NewAntennaWizard::buildParamStep(ZamGadgetContainer* panel, const ZamRect& rect) {
  const ZamRect box{0, 0, rect.width, rect.height};
  if (auto* measured = dynamic_cast<MeasuredAntenna*>(antenna_.get())) {
    gains_ = new GainMatrixContainer(panel->getDisplay(), box);
    panel->addObject("GainTabs", gains_, false);
    fillArea(gains_);
    gains_->setEditable(true);
    gains_->fill(measured);
    return;
  }
  table_ = new ParamTable(panel->getDisplay(), box, models_ == nullptr && expertLevel() != 0);
  // The scroll bars stand outside the cells: the whole takes the place, not the cells alone.
  table_->reshape(box);
  panel->addObject("UITR", table_, false);
  fillArea(table_);
  table_->setEditable(true);
  table_->fill(dynamic_cast<UitrAntenna*>(antenna_.get()));
}
