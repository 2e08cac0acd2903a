// Lets the user change one point of a single-set chart by dragging it:
// "ChDragX" keeps the marker on the point's y, "ChDragY" on its x, "ChDrag"
// lets it follow the pointer. Charts whose data are read-only never start
// a drag.
#pragma once

#include "zamvistra/graphics/internal/ZamChartDragFamily.h"

class ZamChart;

class ZamChartDragInteractor : public ZamChartDragFamily<ZamChartDragInteractor> {
 public:
  explicit ZamChartDragInteractor(Constraint constraint = kFree) : ZamChartDragFamily(constraint) {}

  const char* getName() const override;
  virtual void constrain(ZamContainer* view, ZamChart* chart, std::int32_t index, ZamPoint& marker);
  // The point takes the value under the marker (in the chart's own
  // coordinates); the old and new segments around it are redrawn and the
  // chart's main callbacks fired.
  virtual void commitDrag(ZamContainer* view, ZamChart* chart, std::int32_t index, const ZamPoint& marker);

 protected:
  bool pick(ZamAbstractChart* chart, const ZamPoint& pointer, const ZamTransformer* transformer,
            ZamPoint& marker) override;
  void constrainPicked(ZamContainer* view, ZamAbstractChart* chart, ZamPoint& marker) override;
  void commitPicked(ZamContainer* view, ZamAbstractChart* chart, const ZamPoint& marker) override;
  ZamAbstractChart* chartOf(ZamGraphic* object) const override;
};
