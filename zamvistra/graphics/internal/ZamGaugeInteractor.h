// "Gauge": the user sets a gauge's value with the pointer (press, drag and
// release set the value under it; the release commits it) or steps it by
// one with the arrow keys. Hooks may take the change and the commit in
// place of the gauge's own redraw and callbacks.
#pragma once

#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

class ZamGauge;
class ZamRectangularGauge;

class ZamGaugeInteractor : public ZamViewInteractor {
 public:
  // (view, gauge, value, argument).
  using Hook = void (*)(ZamContainer* view, ZamGauge* gauge, float value, void* argument);

  ZamGaugeInteractor() = default;
  ZamGaugeInteractor(Hook dragHook, void* dragArgument, Hook releaseHook, void* releaseArgument)
      : dragHook_(dragHook),
        dragArgument_(dragArgument),
        releaseHook_(releaseHook),
        releaseArgument_(releaseArgument) {}

  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;
  const char* getName() const override { return "Gauge"; }
  // A value chosen during a gesture.
  virtual void setGaugeValue(ZamContainer* view, ZamGauge* gauge, float value);
  // A value chosen for good: at the release, or by a key.
  virtual void doIt(ZamContainer* view, ZamGauge* gauge, float value);
  // A key step that would leave [min, max]: nothing changes.
  virtual bool valueOutOfRange(ZamContainer* view, ZamGauge* gauge, float value);

  // The shared instance registered as "Gauge".
  static ZamViewInteractor* instance();

 private:
  bool keyDown(ZamRectangularGauge* gauge, const ZamEvent& event, ZamContainer* container);
  // Without a hook: the gauge's value attributes take the value, or else
  // the gauge shows it; then its callbacks run.
  static void apply(ZamContainer* view, ZamGauge* gauge, float value);
  // The value set and the band that changed redrawn.
  static void show(ZamContainer* view, ZamGauge* gauge, float value);

  Hook dragHook_ = nullptr;
  void* dragArgument_ = nullptr;
  Hook releaseHook_ = nullptr;
  void* releaseArgument_ = nullptr;
};
