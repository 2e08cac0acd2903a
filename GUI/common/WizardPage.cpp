/*
 * Forwards a page's apply to its step panel, giving 0 without one.
 */
#include "GUI/common/WizardPage.h"

#include "GUI/common/WizardStepPanel.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"

WizardPage::~WizardPage() = default;

int WizardPage::apply() {
  auto* step = dynamic_cast<WizardStepPanel*>(panel());
  return step != nullptr ? step->apply() : 0;
}
