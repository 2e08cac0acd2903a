// Lets the user change one value of a stacked chart by dragging the top of
// its bar: "SChDragX" keeps the marker on the value's stacked y, "SChDragY"
// on its x, "SChDrag" lets it follow the pointer. The value becomes the
// bar's own height, the bars beneath it left out.
#pragma once

#include "zamvistra/graphics/internal/ZamChartDragFamily.h"

class ZamChartData;
class ZamStackedChart;

class ZamStackedChartDragInteractor : public ZamChartDragFamily<ZamStackedChartDragInteractor> {
 public:
  explicit ZamStackedChartDragInteractor(Constraint constraint = kFree) : ZamChartDragFamily(constraint) {}

  const char* getName() const override;
  virtual void constrain(ZamContainer* view, ZamStackedChart* chart, ZamChartData* data, std::int32_t index,
                         ZamPoint& marker);
  // When the marker left the point's x, every set's point at the index
  // takes the new x; then the picked value is set from the marker. The
  // stack is redrawn and the chart's main callbacks fired.
  virtual void commitDrag(ZamContainer* view, ZamStackedChart* chart, ZamChartData* data, std::int32_t index,
                          const ZamPoint& marker);

 protected:
  bool pick(ZamAbstractChart* chart, const ZamPoint& pointer, const ZamTransformer* transformer,
            ZamPoint& marker) override;
  void constrainPicked(ZamContainer* view, ZamAbstractChart* chart, ZamPoint& marker) override;
  void commitPicked(ZamContainer* view, ZamAbstractChart* chart, const ZamPoint& marker) override;
  ZamAbstractChart* chartOf(ZamGraphic* object) const override;
};
