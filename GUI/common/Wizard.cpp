#include "GUI/common/Wizard.h"

#include "GUI/common/WizardPage.h"
#include "GUI/common/WizardStepPanel.h"
#include "model/HelpLauncher.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "platform/WindowSystem.h"
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include <utility>

Wizard::Wizard(ZamDisplay* display, const char* name, int lastStep, int editing, plat::WindowHandle owner)
    : GEditDlg(display, name, "", nullptr, false, 0, owner), lastStep_(lastStep), editing_(editing) {
  keepPanelSize(this, "GEditDlg");
}

void Wizard::init(int step, int first) {
  addCloseCallback(windowClosed, this);
  addAccelerator(escapePressed, ZamKeyDown, ZamKeyEscape, 0, this);
  addAccelerator(wizardHelpPressed, ZamKeyDown, ZamKeyF1, 0, this);
  firstStep_ = first;
  step_ = step >= firstStep_ && step <= lastStep_ ? step : firstStep_;
  page_ = getObject("ParamContainer");
  if (page_ != nullptr) page_->boundingBox(designedPage_, nullptr);
  ZamSymbol* const chain = ZamGraphicSymbols::get().prevFocus;
  if (ZamGraphic* prev = getObject("PrevBtn")) beforePrev_ = prev->getProperty(chain);
  if (ZamGraphic* next = getObject("NextBtn")) beforeNext_ = next->getProperty(chain);
  showStep();
}

ZamGadgetContainer* Wizard::stepPanel() {
  auto* page = dynamic_cast<WizardPage*>(page_);
  return page != nullptr ? page->panel() : nullptr;
}

int Wizard::checkStep() {
  auto* page = dynamic_cast<WizardPage*>(page_);
  return page != nullptr ? page->apply() : 0;
}

void Wizard::showStep() {
  setTitle(stepTitle(step_ + 1 - firstStep_, lastStep_ - firstStep_ + 1).c_str());
  replacePage();
  ZamGadgetContainer* panel = stepPanel();
  if (panel != nullptr) {
    bindPanelKeys(panel);
    // Into the step's first gadget, inside a panel of the step when one comes first.
    if (panel->getFirstFocus() != nullptr) panel->focusInto(true);
    // A panel's window is painted as soon as it is made, still empty, before its
    // gadgets are read in: painted now it shows them all.
    plat::windowSystem().invalidateTree(panel->getSystemView());
  }
  // The attachment takes the page's box as its size at the wizard's own size: the page is
  // attached where the panel file lays it out, then laid out for the wizard as it is now
  // (attached at an enlarged size, it would grow by that enlargement again at every resize).
  getHolder()->attach(page_, ZamHorizontal, 0, 1, 0, 0, 1);
  getHolder()->attach(page_, ZamVertical, 0, 1, 0, 0, 1);
  const std::int32_t w = std::int32_t(width()), h = std::int32_t(height());
  getHolder()->resize(ZamRect{0, 0, std::uint32_t(w), std::uint32_t(h)}, w, h);
  setButtonStates();
}

// The old page goes with its panel; the new one takes its place and its name.
void Wizard::replacePage() {
  ZamRect box;
  if (page_ != nullptr) {
    page_->boundingBox(box, nullptr);
    removeObject(page_, true);
    delete page_;
    page_ = nullptr;
  }
  if (auto* prompt = dynamic_cast<ZamMessageLabel*>(getObject("Prompt"))) {
    prompt->setLabel(stepPrompt(step_));
    reDrawObject(prompt);
  }
  WizardPage* page = makePage(step_, designedPage_.isEmpty() ? box : designedPage_);
  addObject("ParamContainer", page, true);
  // Out of the step, Tab goes on to the first button and Shift+Tab back to the last one
  // (or, greyed, to the button before it).
  page->setNextFocus(ZamGetSymbol("CancelBtn", 1));
  page->setPrevFocus(ZamGetSymbol("NextBtn", 1));
  page_ = page;
}

// The keys are the panel's own, and so those of the panels inside it: F1 there opens the
// step's help, not the wizard's.
void Wizard::bindPanelKeys(ZamGadgetContainer* panel) {
  if (dynamic_cast<WizardStepPanel*>(panel) == nullptr) return;
  const std::pair<ZamAcceleratorHandler, std::uint16_t> keys[] = {{escapePressed, ZamKeyEscape},
                                                                  {stepHelpPressed, ZamKeyF1}};
  for (const auto& [handler, key] : keys) panel->addAccelerator(handler, ZamKeyDown, key, 0, this);
}

// Tab past the panel's last gadget reaches the dialog's first button by the toolkit's own
// rule (out of a panel inside the dialog, the dialog goes on from the page that shows it,
// which names the buttons around it); the way back in is the dialog's. The ends
// of both are found as the key comes, never marked once the step is shown: a gadget the
// step makes sensitive later (the ground wave's type and constants) is reached on the
// first pass, and a button greyed ("Suivant" on the last step) is passed over.
bool Wizard::dispatchToObjects(ZamEvent& event) {
  const bool tab = event.type == ZamKeyDown && event.detail == ZamKeyTab && (event.modifiers & ~ZamShiftMask) == 0;
  ZamGadgetContainer* panel = stepPanel();
  if (tab && panel != nullptr && getFocus() != nullptr) {
    const bool backward = (event.modifiers & ZamShiftMask) != 0;
    if (getFocus() == (backward ? getFirstFocus() : getLastFocus())) {
      setFocus(nullptr, true);
      panel->focusInto(!backward);
      return true;
    }
    if (backward && focusBeforeMarked()) return true;
  }
  return GEditDlg::dispatchToObjects(event);
}

void Wizard::setButtonStates() {
  const bool closable = step_ == lastStep_ || editing_ != 0;
  const struct {
    const char* name;
    bool sensitive;
  } buttons[] = {{"PrevBtn", step_ != firstStep_},
                 {"NextBtn", step_ != lastStep_},
                 {"TerminateBtn", closable},
                 {"CalculateBtn", closable}};
  markGoingOnButton();
  for (const auto& button : buttons) {
    ZamGraphic* gadget = getObject(button.name);
    if (gadget == nullptr) continue;
    gadget->setSensitive(button.sensitive);
    reDrawObject(gadget);
  }
  setDefaultButton(goingOnButton(), true);
}

ZamButton* Wizard::goingOnButton() const {
  return dynamic_cast<ZamButton*>(getObject(step_ == lastStep_ ? "TerminateBtn" : "NextBtn"));
}

bool Wizard::takeReturnFromInside(ZamGadgetContainer* panel, ZamEvent& event) {
  ZamGraphic* focus = panel->getFocus();
  if (dynamic_cast<ZamMatrix*>(focus) != nullptr || dynamic_cast<ZamButton*>(focus) != nullptr) return false;
  ZamButton* goingOn = goingOnButton();
  if (goingOn == nullptr || !goingOn->isSensitive()) return false;
  // A button the keyboard went over made itself the default: the step's is this one.
  setDefaultButton(goingOn, true);
  return event.type == ZamKeyDown ? handleKeyDown(event) : handleKeyUp(event);
}

// "Suivant", or "Pr\xE9c\xE9dent" on the last step, where "Suivant" is off; the other
// button takes back its place in the chain.
void Wizard::markGoingOnButton() {
  ZamGraphic* prev = getObject("PrevBtn");
  ZamGraphic* next = getObject("NextBtn");
  if (prev == nullptr || next == nullptr) return;
  const bool last = step_ == lastStep_;
  (last ? prev : next)->clearPrevFocus();
  (last ? next : prev)->setPrevFocus(ZamFromWord<ZamSymbol>(last ? beforeNext_ : beforePrev_));
}

bool Wizard::focusBeforeMarked() {
  ZamGraphic* focus = getFocus();
  ZamGraphic* prev = getObject("PrevBtn");
  ZamGraphic* next = getObject("NextBtn");
  if (focus == nullptr || !focus->hasNoPrevFocus() || (focus != prev && focus != next)) return false;
  const auto* name = ZamFromWord<ZamSymbol>(focus == prev ? beforePrev_ : beforeNext_);
  ZamGraphic* before = name != nullptr ? getObject(name->getName()) : nullptr;
  // From there on the chain skips what cannot take the focus, as Shift+Tab does.
  if (before != nullptr && !isFocusEligible(before)) before = getPreviousFocus(before);
  if (before == nullptr || before == focus) return false;
  setFocus(before, true);
  return true;
}

void Wizard::stepBy(int delta) {
  if (checkStep() != 0) return;
  step_ += delta;
  showStep();
}

void Wizard::finish(int result) {
  if (checkStep() != 0) return;
  result_ = result;
  apply();
}

void Wizard::onNext(ZamGraphic*) {
  if (step_ < lastStep_) stepBy(1);
}

void Wizard::onPrev(ZamGraphic*) {
  if (step_ > firstStep_) stepBy(-1);
}

void Wizard::onTerminate(ZamGraphic*) { finish(2); }

void Wizard::onCalculate(ZamGraphic*) { finish(1); }

void Wizard::onCancel(ZamGraphic*) {
  result_ = 0;
  ZamDialog::cancel();
}

void Wizard::onHelp(ZamGraphic*) { showHelp(wizardHelpPage()); }

void Wizard::apply() { ZamDialog::apply(); }

void Wizard::showHelp(const char* page) { openHelpPage(page); }

int Wizard::windowClosed(ZamView*, void* argument) {
  static_cast<Wizard*>(argument)->onCancel(nullptr);
  return 1;
}

void Wizard::escapePressed(ZamContainer*, ZamEvent&, void* argument) {
  static_cast<Wizard*>(argument)->onCancel(nullptr);
}

void Wizard::wizardHelpPressed(ZamContainer*, ZamEvent&, void* argument) {
  static_cast<Wizard*>(argument)->onHelp(nullptr);
}

void Wizard::stepHelpPressed(ZamContainer*, ZamEvent&, void* argument) {
  auto* wizard = static_cast<Wizard*>(argument);
  wizard->showHelp(wizard->stepHelpPage(wizard->step_));
}
