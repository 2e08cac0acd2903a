// The view interactor "Slider": hands a slider the events of its view, and
// its action runs the slider's valueChanged.
#pragma once

#include "zamvistra/gadgets/ZamGadgetInteractor.h"

class ZamSliderInteractor : public ZamGadgetInteractor {
 public:
  const char* getName() const override { return "Slider"; }
  // The one shared instance.
  static ZamViewInteractor* instance();
};
