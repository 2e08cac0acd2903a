// What the push and repeat buttons share: the action, the armed look
// while a press is held over the object, dragging in and out, the key
// release and the focus.
#pragma once

#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

class ZamPressInteractor : public ZamViewInteractor {
 public:
  using Handler = void (*)(ZamGraphic* object, ZamContainer* container, void* argument);

  // The action: the handler when there is one, else the object's main
  // callbacks.
  virtual void doIt(ZamGraphic* object, ZamContainer* container);

 protected:
  // `armed` is the kind's own flag: each kind tracks its own press.
  ZamPressInteractor(bool* armed, Handler handler, void* argument)
      : armed_flag_(armed), handler_(handler), argument_(argument) {}

  bool armed() const { return *armed_flag_; }
  void setArmed(bool armed, ZamGraphic* object, ZamContainer* container);
  // True when no mouse button is held with the key.
  static bool bareKey(const ZamEvent& event);
  bool dragEvent(ZamGraphic* object, const ZamEvent& event, ZamContainer* container, const ZamTransformer* transformer);
  // A bare key released during a press ends it with the action.
  bool keyUpEvent(ZamGraphic* object, const ZamEvent& event, ZamContainer* container);
  // Focus changes, and whether the event was one.
  static bool focusEvent(ZamGraphic* object, const ZamEvent& event);

 private:
  bool* armed_flag_;
  Handler handler_;
  void* argument_;
};
