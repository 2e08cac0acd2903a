/*
 * Drags a point of a stacked chart. pick stores the index and the data set in state_, and
 * constrainPicked and commitPicked work from those, so pick has to come first. A commit moves the
 * points of all writable sets at the index to the new x, but changes the value of the picked set
 * alone. It then gives showChange a region covering the stack before and after.
 */
#include "zamvistra/graphics/internal/ZamStackedChartDragInteractor.h"

#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/charts/ZamChartData.h"
#include "zamvistra/graphics/internal/ZamStackedChart.h"

#include <cmath>

namespace {

// Every set's point at the index takes the data x under the view x and
// keeps its own value.
void moveIndexTo(ZamStackedChart* chart, std::uint32_t index, std::int32_t viewX) {
  // Guards the division below.
  if (chart->getScaleX() == 0) return;
  // Undoes origin and scale: a view x of 120 with origin 20 and scale 2 gives 50.
  float x = float((double(viewX) - chart->getOriginX()) / chart->getScaleX());
  // Narrowing to float can overflow to infinity, which must not reach the data.
  if (!std::isfinite(x)) return;
  for (std::size_t k = 0; k < chart->getDataCount(); ++k) {
    ZamChartData* data = chart->getData(k);
    if (data->isReadOnly() || !ZamMultiChart::hasPoint(data, index)) continue;
    data->setPoint(index, ZamFloatPoint{x, data->getPoint(index).y});
  }
}

}  // namespace

const char* ZamStackedChartDragInteractor::getName() const { return nameOf("SChDrag", "SChDragX", "SChDragY"); }

ZamAbstractChart* ZamStackedChartDragInteractor::chartOf(ZamGraphic* object) const {
  // Null for another kind of chart. The static casts in pick, constrainPicked and commitPicked
  // depend on the chart being of this type.
  return dynamic_cast<ZamStackedChart*>(object);
}

bool ZamStackedChartDragInteractor::pick(ZamAbstractChart* chart, const ZamPoint& pointer,
                                         const ZamTransformer* transformer, ZamPoint& marker) {
  auto* stacked = static_cast<ZamStackedChart*>(chart);
  int position = -1;
  state_.index = stacked->pickDataPoint(getTolerance(), position, pointer, transformer);
  // position is set on a hit only, so it is used only when the index is not negative.
  ZamChartData* data = state_.index >= 0 ? stacked->getData(std::size_t(position)) : nullptr;
  if (data == nullptr || data->isReadOnly()) {
    // A read-only set counts as no hit. Index and data are cleared together so that no earlier
    // pick remains.
    state_.index = -1;
    state_.data = nullptr;
    return false;
  }
  state_.data = data;
  return stacked->getStackedPointPosition(data, std::uint32_t(state_.index), marker, transformer);
}

void ZamStackedChartDragInteractor::constrain(ZamContainer* view, ZamStackedChart* chart, ZamChartData* data,
                                              std::int32_t index, ZamPoint& marker) {
  ZamPoint point;
  // The marker is left as it is when movement is free, nothing is picked or the point is gone.
  if (getConstraint() != kFree && index >= 0 &&
      chart->getStackedPointPosition(data, std::uint32_t(index), point, view ? view->getTransformer() : nullptr))
    holdTo(point, marker);
}

void ZamStackedChartDragInteractor::constrainPicked(ZamContainer* view, ZamAbstractChart* chart, ZamPoint& marker) {
  constrain(view, static_cast<ZamStackedChart*>(chart), static_cast<ZamChartData*>(state_.data), state_.index, marker);
}

void ZamStackedChartDragInteractor::commitPicked(ZamContainer* view, ZamAbstractChart* chart, const ZamPoint& marker) {
  commitDrag(view, static_cast<ZamStackedChart*>(chart), static_cast<ZamChartData*>(state_.data), state_.index, marker);
}

void ZamStackedChartDragInteractor::commitDrag(ZamContainer* view, ZamStackedChart* chart, ZamChartData* data,
                                               std::int32_t index, const ZamPoint& marker) {
  ZamPoint placed;
  // Found without a transformer, because marker is compared with it below and must therefore be in
  // untransformed coordinates too.
  if (index < 0 || !chart->getStackedPointPosition(data, std::uint32_t(index), placed, nullptr)) return;
  const ZamTransformer* transformer = view != nullptr ? view->getTransformer() : nullptr;
  std::uint32_t i = std::uint32_t(index);
  ZamRect rect;
  // Taken before the data changes, as the old place of the stack cannot be found afterwards.
  chart->getIndexRegion(i, rect, transformer);
  ZamRegion region(rect);
  std::vector<ZamGraphic*> items;
  for (std::size_t k = 0; k < chart->getDataCount(); ++k) {
    ZamChartDataItem* item = chart->getData(k)->getItem(index);
    if (item == nullptr || item->getGraphic() == nullptr) continue;
    // The items' boxes are also collected ahead of the change.
    item->getGraphic()->boundingBox(rect, transformer);
    region.add(rect);
    items.push_back(item->getGraphic());
  }
  // placed.x is cut to whole view units. Without this test a purely vertical drag would replace
  // the exact x of the other sets by a rounded one.
  if (marker.x != placed.x) moveIndexTo(chart, i, marker.x);
  chart->setStackedPointFromView(data, i, marker, nullptr);
  chart->getIndexRegion(i, rect, transformer);
  // Joins the new place to the old one, so that the region covers both.
  region.add(rect);
  showChange(view, chart, region, items);
}
