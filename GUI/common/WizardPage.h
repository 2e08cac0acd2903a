#pragma once
// The area of a wizard that shows one step: a place whose view is the step's panel, made
// when the toolkit asks the place for its view.

#include "GUI/common/PanelArea.h"

class WizardPage : public PanelArea {
 public:
  // The maker makes the step's panel, which loads the model it was given.
  using PanelArea::PanelArea;
  WizardPage(const WizardPage& other) = default;
  ~WizardPage() override;

  ZamGraphic* copy() const override { return new WizardPage(*this); }

  // The panel's check and write; a panel without checks accepts (0).
  using ZamGadgetContainerRectangle::apply;
  int apply();
};
