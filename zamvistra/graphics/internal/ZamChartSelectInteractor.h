// "ChSelect": a click near a point of a single-set chart fires the chart's
// main callbacks; nothing is dragged.
#pragma once

#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

#include <cstdint>

class ZamChart;

class ZamChartSelectInteractor : public ZamViewInteractor {
 public:
  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;
  const char* getName() const override { return "ChSelect"; }
  virtual void select(ZamContainer* view, ZamChart* chart, std::int32_t index);

  // The shared instance registered as "ChSelect".
  static ZamViewInteractor* instance();

 private:
  std::uint16_t button_ = 1;
  std::int32_t tolerance_ = 4;
};
