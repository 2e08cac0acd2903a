#pragma once
// The first step of the antenna wizard: a custom antenna on an ITU-R model, or a measured
// antenna. The wizard reads the choice when the step is left.

#include "GUI/common/WizardStepPanel.h"
#include "GUI/generated/GChooseModel.h"

class ChooseModel : public GChooseModel, public WizardStepPanel {
 public:
  // The choices of the selector.
  enum : std::int16_t { kUitr = 0, kMeasured = 1 };

  explicit ChooseModel(ZamAbstractView* parent, const ZamRect* rect = nullptr);

  void select(std::int16_t index);
  // The index of the chosen toggle; -1 when none is.
  std::int16_t getSelection() const;

  int apply() override { return 0; }
};
