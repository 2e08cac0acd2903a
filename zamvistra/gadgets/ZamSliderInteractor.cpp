#include "zamvistra/gadgets/ZamSliderInteractor.h"

#include "zamvistra/gadgets/ZamSlider.h"

bool ZamSliderInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer*, const ZamTransformer*) {
  auto* slider = dynamic_cast<ZamSlider*>(object);
  return slider != nullptr && slider->isActive() && slider->handleEvent(event);
}

ZamViewInteractor* ZamSliderInteractor::instance() {
  static ZamSliderInteractor shared;
  return &shared;
}
