// A multi-set chart whose sets pile up: at each index the positive values
// stack upwards from the base line and the others downwards, in set order.
// The first set's count serves for all; a set with fewer points has none
// beyond its count.
#pragma once

#include "zamvistra/graphics/internal/ZamMultiChart.h"

#include <functional>

class ZamStackedChart : public ZamMultiChart {
 public:
  ZamStackedChart(ZamDisplay* display, ZamPalette* palette);
  ZamStackedChart(const ZamStackedChart& other) = default;
  ZamStackedChart(ZamInputFile& input, ZamPalette* palette);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  const char* getDefaultInteractor() const override { return "SChDragY"; }
  // The first set's box, its y range grown to the sums of the positive and
  // of the other values at each index.
  bool getDataBox(ZamChartDataBox& box, const ZamRect* clip, const ZamTransformer* transformer) const override;
  // The whole stack at the index.
  void getIndexRegion(std::uint32_t index, ZamRect& rect, const ZamTransformer* transformer) const override;
  // The region of the set's point moved onto the stack beneath it.
  void getDataSetPointPosition(ZamChartData* data, std::uint32_t index, ZamRect& rect,
                               const ZamTransformer* transformer) const override;

  // The index of the first stacked point within the tolerance square of the
  // view point (in index order, then set order) and its set position; -1.
  std::int32_t pickDataPoint(std::int32_t tolerance, int& setPosition, const ZamPoint& point,
                             const ZamTransformer* transformer) const;
  // The view point of the top of a set's value on the stack; false (point
  // untouched) for a set or index the chart does not hold.
  bool getStackedPointPosition(ZamChartData* data, std::uint32_t index, ZamPoint& point,
                               const ZamTransformer* transformer) const;
  // Sets the value so that the set's own bar ends at the view point, the
  // bars beneath it left out.
  void setStackedPointFromView(ZamChartData* data, std::uint32_t index, const ZamPoint& point,
                               const ZamTransformer* transformer);

 protected:
  ZamPoint placedPoint(std::size_t k, std::uint32_t index, const ZamTransformer* transformer) const override;
  // Builds the stack at the index from the first set up to the set at
  // position last, handing each set's placed region to visit; answers the
  // stack.
  ZamRect buildStack(std::uint32_t index, std::size_t last, const ZamTransformer* transformer,
                     const std::function<void(std::size_t, const ZamRect&)>& visit) const;
};
