// Follows the value the user gives a gauge through the "Gauge" interactor.
// An attribute that takes the value shows it its own way: the interactor
// then leaves the gauge's value and drawing alone and only runs the
// gauge's callbacks.
#pragma once

#include "zamvistra/graphics/internal/ZamValueAttribute.h"

class ZamContainer;
class ZamGauge;

class ZamGaugeValueAttribute : public ZamValueAttribute {
 public:
  static constexpr const char* kClassName = "ZamGaugeValueAttribute";

  const char* getClassName() const override { return kClassName; }
  // Gauges only.
  bool accepts(const ZamGraphic* graphic) const override;
  // The argument is the container that shows the gauge.
  bool setDoubleValue(ZamGraphic* graphic, double value, void* argument) override;
  // True when the attribute took the value.
  virtual bool takeValue(ZamGauge* gauge, float value, ZamContainer* view) = 0;
};
