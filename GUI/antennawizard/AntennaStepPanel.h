#pragma once
// The panel of an antenna wizard step built in code (model, ranges, parameters, gains):
// the wizard reads and checks its gadgets itself when the step is left.

#include "GUI/common/WizardStepPanel.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"

class AntennaStepPanel : public ZamGadgetContainer, public WizardStepPanel {
 public:
  AntennaStepPanel(ZamAbstractView* parent, const ZamRect& rect);

  int apply() override { return 0; }
};
