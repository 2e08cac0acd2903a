// Turns an object into a push button: pressing it shows it inverted,
// releasing the button over it (or space or Return) does the action.
#pragma once

#include "zamvistra/graphics/ZamViewInteractor.h"

class ZamButtonInteractor : public ZamViewInteractor {
 public:
  using Handler = void (*)(ZamGraphic* object, ZamContainer* container, void* argument);

  ZamButtonInteractor() = default;
  ZamButtonInteractor(Handler handler, void* argument) : handler_(handler), argument_(argument) {}

  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;
  const char* getName() const override { return "Button"; }
  // The action at the end of a press: the handler when there is one, else
  // the object's main callbacks.
  virtual void doIt(ZamGraphic* object, ZamContainer* container);

  // The shared instance registered as "Button".
  static ZamViewInteractor* instance();
  // One press is tracked at a time, for the whole program.
  static bool isArmed() { return armed_; }

 private:
  void setArmed(bool armed, ZamGraphic* object, ZamContainer* container);
  bool keyEvent(ZamGraphic* object, const ZamEvent& event, ZamContainer* container);

  Handler handler_ = nullptr;
  void* argument_ = nullptr;
  static bool armed_;
};
