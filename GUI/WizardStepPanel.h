#pragma once
// What a wizard asks of the panel of one of its steps: to check what the user typed and
// write it into the model, and to take the wizard's keys (Escape, F1) as its own, since
// a key typed in the step panel does not reach the dialog around it.

#include "zamvistra/graphics/ZamContainer.h"

#include <cstdint>

class WizardStepPanel {
 public:
  virtual ~WizardStepPanel() = default;
  // Checks the fields and writes each accepted value into the model: 0 when all were
  // accepted, non-zero when one was refused (its dialog has been shown).
  virtual int apply() = 0;
  // Adds a key-down accelerator without modifier to the panel.
  virtual void addStepKey(ZamAcceleratorHandler handler, std::uint16_t key, void* argument) = 0;
};
