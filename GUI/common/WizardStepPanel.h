#pragma once
// What a wizard asks of the panel of one of its steps: to check what the user typed and
// write it into the model.

class WizardStepPanel {
 public:
  virtual ~WizardStepPanel() = default;
  // Checks the fields and writes each accepted value into the model: 0 when all were
  // accepted, non-zero when one was refused (its dialog has been shown).
  virtual int apply() = 0;
};
