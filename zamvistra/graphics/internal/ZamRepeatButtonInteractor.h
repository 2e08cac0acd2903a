// Turns an object into a repeat button: a press does the action at once and
// again every period while the button is held over the object.
#pragma once

#include "zamvistra/graphics/internal/ZamPressInteractor.h"

#include <cstdint>

class ZamTimer;

class ZamRepeatButtonInteractor : public ZamPressInteractor {
 public:
  ZamRepeatButtonInteractor() : ZamPressInteractor(&armed_, nullptr, nullptr) {}
  ZamRepeatButtonInteractor(Handler handler, void* argument) : ZamPressInteractor(&armed_, handler, argument) {}

  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;
  const char* getName() const override { return "RButton"; }

  std::uint32_t getPeriod() const { return period_ms_; }

  // The shared instance registered as "RButton".
  static ZamViewInteractor* instance();
  // One press is tracked at a time, for the whole program.
  static bool isArmed() { return armed_; }
  static bool isRepeating() { return timer_ != nullptr; }

 private:
  static void tick(ZamTimer* timer, void* argument);
  void startRepeat(ZamGraphic* object, ZamContainer* container);
  static void stopRepeat();
  bool keyEvent(ZamGraphic* object, const ZamEvent& event, ZamContainer* container);

  std::uint32_t period_ms_ = 200;
  static bool armed_;
  static ZamTimer* timer_;
  static ZamGraphic* object_;
  static ZamContainer* container_;
};
