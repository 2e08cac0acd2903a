// The view interactor "Popup" that every popup menu shares: hands a menu
// the events of its window.
#pragma once

#include "zamvistra/gadgets/ZamGadgetInteractor.h"

class ZamPopupInteractor : public ZamGadgetInteractor {
 public:
  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;
  const char* getName() const override { return "Popup"; }
  // The one shared instance.
  static ZamViewInteractor* instance();
};
