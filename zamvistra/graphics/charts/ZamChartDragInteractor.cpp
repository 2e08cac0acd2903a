/*
 * Lets the user drag one point of a single chart, by filling in the steps that ZamChartInteractor
 * calls during a gesture. pick stores the index of the point in state_, and constrainPicked and
 * commitPicked work on that index later. The data changes only in commitDrag, which also gathers
 * the areas to redraw.
 */
#include "zamvistra/graphics/internal/ZamChartDragInteractor.h"

#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/charts/ZamChartData.h"
#include "zamvistra/graphics/internal/ZamChart.h"

namespace {

// The item graphic that follows a point, or none.
ZamGraphic* itemGraphic(ZamChart* chart, std::int32_t index) {
  ZamChartDataItem* item = chart->getData()->getItem(index);
  return item != nullptr ? item->getGraphic() : nullptr;
}

}  // namespace

// The suffix names the axis left free: holding y gives ChDragX.
const char* ZamChartDragInteractor::getName() const { return nameOf("ChDrag", "ChDragX", "ChDragY"); }

ZamAbstractChart* ZamChartDragInteractor::chartOf(ZamGraphic* object) const {
  auto* chart = dynamic_cast<ZamChart*>(object);
  // Null makes the event handler decline the event, so a chart with fixed data cannot be dragged.
  if (chart == nullptr || chart->getData() == nullptr || chart->getData()->isReadOnly()) return nullptr;
  return chart;
}

bool ZamChartDragInteractor::pick(ZamAbstractChart* chart, const ZamPoint& pointer, const ZamTransformer* transformer,
                                  ZamPoint& marker) {
  // The cast relies on chartOf, which lets only a ZamChart through.
  auto* single = static_cast<ZamChart*>(chart);
  state_.index = single->pointIndexAt(getTolerance(), pointer, transformer);
  if (state_.index < 0) return false;
  marker = single->getPointPosition(std::uint32_t(state_.index), transformer);
  return true;
}

void ZamChartDragInteractor::constrain(ZamContainer* view, ZamChart* chart, std::int32_t index, ZamPoint& marker) {
  if (getConstraint() == kFree || index < 0) return;
  // The data stays as it was until the release, so this is the point's position from before the
  // drag.
  holdTo(chart->getPointPosition(std::uint32_t(index), view ? view->getTransformer() : nullptr), marker);
}

void ZamChartDragInteractor::constrainPicked(ZamContainer* view, ZamAbstractChart* chart, ZamPoint& marker) {
  constrain(view, static_cast<ZamChart*>(chart), state_.index, marker);
}

void ZamChartDragInteractor::commitPicked(ZamContainer* view, ZamAbstractChart* chart, const ZamPoint& marker) {
  commitDrag(view, static_cast<ZamChart*>(chart), state_.index, marker);
}

void ZamChartDragInteractor::commitDrag(ZamContainer* view, ZamChart* chart, std::int32_t index,
                                        const ZamPoint& marker) {
  // The index dates from the press, and the data may have been replaced or shortened since.
  if (index < 0 || chart->getData() == nullptr || std::uint32_t(index) >= chart->getData()->getCount()) return;
  const ZamTransformer* transformer = view != nullptr ? view->getTransformer() : nullptr;
  ZamRect rect;
  chart->getIndexRegion(std::uint32_t(index), rect, transformer);
  // The old areas of the point and its item must be taken before the point moves; the new area is
  // added afterwards.
  ZamRegion region(rect);
  ZamGraphic* item = itemGraphic(chart, index);
  if (item != nullptr) {
    item->boundingBox(rect, transformer);
    region.add(rect);
  }
  // The release has already taken the marker back through the transformer, so none is passed here.
  chart->setPointFromView(std::uint32_t(index), marker, nullptr);
  chart->getIndexRegion(std::uint32_t(index), rect, transformer);
  region.add(rect);
  std::vector<ZamGraphic*> items;
  if (item != nullptr) items.push_back(item);
  showChange(view, chart, region, items);
}
