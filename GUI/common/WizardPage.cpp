#include "GUI/common/WizardPage.h"

#include "GUI/common/WizardStepPanel.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"

#include <utility>

WizardPage::WizardPage(ZamDisplay* display, const ZamRect& rect, PanelMaker maker)
    : ZamGadgetContainerRectangle(display, rect), maker_(std::move(maker)) {}

WizardPage::~WizardPage() = default;

ZamView* WizardPage::createView(ZamAbstractView* parent, const ZamRect& rect) {
  const ZamRect box = rect;
  return maker_ ? maker_(parent, box) : ZamGadgetContainerRectangle::createView(parent, box);
}

ZamGadgetContainer* WizardPage::panel() { return getGadgetContainer(); }

int WizardPage::apply() {
  auto* step = dynamic_cast<WizardStepPanel*>(panel());
  return step != nullptr ? step->apply() : 0;
}
