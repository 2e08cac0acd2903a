/*
 * Connects a double-valued attribute to gauges: other graphics are refused, and the value is
 * narrowed to float for takeValue.
 */
#include "zamvistra/graphics/internal/ZamGaugeValueAttribute.h"

#include "zamvistra/graphics/gauges/ZamGauge.h"

bool ZamGaugeValueAttribute::accepts(const ZamGraphic* graphic) const {
  return dynamic_cast<const ZamGauge*>(graphic) != nullptr;
}

bool ZamGaugeValueAttribute::setDoubleValue(ZamGraphic* graphic, double value, void* argument) {
  auto* gauge = dynamic_cast<ZamGauge*>(graphic);
  return gauge != nullptr && takeValue(gauge, float(value), static_cast<ZamContainer*>(argument));
}
