// The view interactor "Slider": hands a slider the events of its view.
#pragma once

#include "zamvistra/graphics/ZamViewInteractor.h"

class ZamSliderInteractor : public ZamViewInteractor {
 public:
  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;
  const char* getName() const override { return "Slider"; }
  // The one shared instance.
  static ZamViewInteractor* instance();
};
