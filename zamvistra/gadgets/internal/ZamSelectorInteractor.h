// The view interactor "Selector": a click on a member, a member's mnemonic
// or the arrow keys choose the selector's member, and each choice made so
// calls the selector's generic callbacks once.
#pragma once

#include "zamvistra/gadgets/ZamGadgetInteractor.h"

#include <cstdint>

class ZamSelector;

class ZamSelectorInteractor : public ZamGadgetInteractor {
 public:
  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;
  const char* getName() const override { return "Selector"; }
  // Tells the panel of a choice the user made.
  virtual void fire(ZamSelector* selector);

  static ZamViewInteractor* instance();

 private:
  bool choose(ZamSelector* selector, ZamGraphic* member, ZamContainer* container, const ZamTransformer* transformer);
  bool step(ZamSelector* selector, int direction, ZamContainer* container, const ZamTransformer* transformer);
};
