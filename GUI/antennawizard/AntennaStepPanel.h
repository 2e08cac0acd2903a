#pragma once
// The panel of an antenna wizard step built in code (model, ranges, parameters, gains):
// the wizard reads and checks its gadgets itself when the step is left.

#include "GUI/common/WizardStepPanel.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"

#include <vector>

class AntennaStepPanel : public ZamGadgetContainer, public WizardStepPanel {
 public:
  AntennaStepPanel(ZamAbstractView* parent, const ZamRect& rect);

  int apply() override { return 0; }
  // The key reaches the wizard from the panels inside this one as well: a key typed in an
  // inner panel goes no further than that panel.
  void addStepKey(ZamAcceleratorHandler handler, std::uint16_t key, void* argument) override;
  // A panel inside this one, made before the wizard gives its keys.
  void addInner(ZamGadgetContainer* inner) { inners_.push_back(inner); }

 private:
  std::vector<ZamGadgetContainer*> inners_;
};
