/*
 * Turns a button press on or near a chart point into a call of the chart's generic callback. It
 * keeps no state between events and changes no data.
 */
#include "zamvistra/graphics/internal/ZamChartSelectInteractor.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/internal/ZamChart.h"

#include <memory>

ZamViewInteractor* ZamChartSelectInteractor::instance() {
  static const std::unique_ptr<ZamChartSelectInteractor> shared(new ZamChartSelectInteractor());
  return shared.get();
}

bool ZamChartSelectInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                                           const ZamTransformer* transformer) {
  if (event.type != ZamButtonDown || event.detail != button_) return false;
  auto* chart = dynamic_cast<ZamChart*>(object);
  if (chart == nullptr) return false;
  std::int32_t index = chart->pointIndexAt(tolerance_, ZamPoint{event.x, event.y}, transformer);
  // No point lies within the tolerance, so the press is left unhandled.
  if (index < 0) return false;
  select(container, chart, index);
  return true;
}

// The callback gets the chart only; the index of the point is not passed on.
void ZamChartSelectInteractor::select(ZamContainer*, ZamChart* chart, std::int32_t) {
  ZamGraphicHolder::callObjectCallback(ZamGraphicSymbols::get().genericCallback, chart);
}
