#pragma once
// The first step of the link editor: how LUF and MUF are computed, by a required
// propagation loss or by a required signal-to-noise ratio with a bandwidth (then with or
// without the reliability).

#include "GUI/common/StepFields.h"
#include "GUI/common/WizardStepPanel.h"
#include "GUI/generated/GChooseMethod.h"

class Link;

class ChooseMethod : public GChooseMethod, public WizardStepPanel {
 public:
  ChooseMethod(ZamAbstractView* parent, const ZamRect* rect, Link* link);

  // Shows the link's method and values (none: the panel's own), then the sensitivity.
  void load(Link* link);
  // Writes the method, then checks and writes the chosen method's fields only, those the
  // user changed (ShownFields): 0 when accepted, -1 at the first refusal.
  int apply() override;

  // The fields of the method chosen are sensitive, the others not; the loss method has
  // no reliability.
  void onChooseMethod(ZamGraphic* graphic) override;

 private:
  int selectedMethod() const;
  void selectMethod(int method);

  Link* link_ = nullptr;
  ShownFields shown_;
};
