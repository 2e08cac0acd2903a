// Turns an object into a toggle: its state is shown by its colours being
// exchanged; each press released over it (or space or Return) switches it
// and does the action.
#pragma once

#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

class ZamToggleInteractor : public ZamViewInteractor {
 public:
  using Handler = void (*)(ZamGraphic* object, ZamContainer* container, void* argument);

  ZamToggleInteractor() = default;
  ZamToggleInteractor(Handler handler, void* argument) : handler_(handler), argument_(argument) {}

  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;
  const char* getName() const override { return "Toggle"; }
  // The action after a switch: the handler when there is one, else the
  // object's main callbacks.
  virtual void doIt(ZamGraphic* object, ZamContainer* container);

  // The shared instance registered as "Toggle".
  static ZamViewInteractor* instance();
  // One press is tracked at a time, for the whole program.
  static bool isPressed() { return pressed_; }

 private:
  void setPressed(bool pressed, ZamGraphic* object, ZamContainer* container);

  Handler handler_ = nullptr;
  void* argument_ = nullptr;
  static bool pressed_;
};
