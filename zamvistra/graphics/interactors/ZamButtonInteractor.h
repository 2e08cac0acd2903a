// Turns an object into a push button: pressing it shows it inverted,
// releasing the button over it (or space or Return) does the action.
#pragma once

#include "zamvistra/graphics/internal/ZamPressInteractor.h"

class ZamButtonInteractor : public ZamPressInteractor {
 public:
  ZamButtonInteractor() : ZamPressInteractor(&armed_, nullptr, nullptr) {}
  ZamButtonInteractor(Handler handler, void* argument) : ZamPressInteractor(&armed_, handler, argument) {}

  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;
  const char* getName() const override { return "Button"; }

  // The shared instance registered as "Button".
  static ZamViewInteractor* instance();
  // One press is tracked at a time, for the whole program.
  static bool isArmed() { return armed_; }

 private:
  bool keyEvent(ZamGraphic* object, const ZamEvent& event, ZamContainer* container);

  static bool armed_;
};
