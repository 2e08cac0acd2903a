// Lets the user change one value of a stacked chart by dragging the top of
// its bar: "SChDragX" keeps the marker on the value's stacked y, "SChDragY"
// on its x, "SChDrag" lets it follow the pointer. The value becomes the
// bar's own height, the bars beneath it left out.
#pragma once

#include "zamvistra/graphics/internal/ZamChartInteractor.h"

class ZamChartData;
class ZamStackedChart;

class ZamStackedChartDragInteractor : public ZamChartInteractor {
 public:
  explicit ZamStackedChartDragInteractor(Constraint constraint = kFree) : ZamChartInteractor(constraint) {}

  const char* getName() const override;
  virtual void constrain(ZamContainer* view, ZamStackedChart* chart, ZamChartData* data, std::int32_t index,
                         ZamPoint& marker);
  // When the marker left the point's x, every set's point at the index
  // takes the new x; then the picked value is set from the marker. The
  // stack is redrawn and the chart's main callbacks fired.
  virtual void commitDrag(ZamContainer* view, ZamStackedChart* chart, ZamChartData* data, std::int32_t index,
                          const ZamPoint& marker);

  // The shared instances registered as "SChDrag", "SChDragY" and "SChDragX".
  static ZamViewInteractor* freeInstance();
  static ZamViewInteractor* keepXInstance();
  static ZamViewInteractor* keepYInstance();
  // One drag at a time for every multi-set chart of the program, apart from
  // the single-set charts' own.
  static const DragState& state() { return state_; }

 protected:
  DragState& dragState() const override { return state_; }
  bool pick(ZamAbstractChart* chart, const ZamPoint& pointer, const ZamTransformer* transformer,
            ZamPoint& marker) override;
  void constrainPicked(ZamContainer* view, ZamAbstractChart* chart, ZamPoint& marker) override;
  void commitPicked(ZamContainer* view, ZamAbstractChart* chart, const ZamPoint& marker) override;
  ZamAbstractChart* chartOf(ZamGraphic* object) const override;

 private:
  static DragState state_;
};
