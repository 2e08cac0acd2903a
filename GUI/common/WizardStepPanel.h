#pragma once
// What a wizard asks of the panel of one of its steps: to check what the user typed and
// write it into the model. The wizard gives the panel its keys (Escape, F1), since a key
// typed in the step panel does not reach the dialog around it.

#include "zamvistra/graphics/ZamContainer.h"

#include <cstdint>

class WizardStepPanel {
 public:
  virtual ~WizardStepPanel() = default;
  // Checks the fields and writes each accepted value into the model: 0 when all were
  // accepted, non-zero when one was refused (its dialog has been shown).
  virtual int apply() = 0;
  // A wizard key, already the panel's own: a step with panels inside it (where a typed
  // key goes no further) passes it on to them.
  virtual void addStepKey(ZamAcceleratorHandler, std::uint16_t, void*) {}
};
