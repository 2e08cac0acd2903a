/*
 * Runs a drag on a chart as a press, any number of moves and a release, with the state between
 * events kept in dragState(). The derived class decides which object qualifies, which point is
 * picked and how the result is stored. Until the release only a marker moves on the screen. The
 * marker is drawn in XOR mode, so drawing it a second time at the same place erases it, and each
 * draw needs its matching erase.
 */
#include "zamvistra/graphics/internal/ZamChartInteractor.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/internal/ZamAbstractChart.h"

bool ZamChartInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                                     const ZamTransformer* transformer) {
  if (event.type != ZamButtonDown && event.type != ZamButtonUp && event.type != ZamButtonDragged) return false;
  // Events of the other buttons are left unhandled, so they neither move nor end this drag.
  if (event.detail != button_) return false;
  ZamAbstractChart* chart = chartOf(object);
  if (chart == nullptr) return false;
  switch (event.type) {
    case ZamButtonDown:
      return press(chart, event, container, transformer);
    case ZamButtonDragged:
      return drag(chart, event, container);
    default:
      return release(chart, container, transformer);
  }
}

bool ZamChartInteractor::press(ZamAbstractChart* chart, const ZamEvent& event, ZamContainer* view,
                               const ZamTransformer* transformer) {
  if (event.modifiers != 0) return false;
  DragState& state = dragState();
  ZamPoint marker;
  // A miss returns before a marker is drawn or the drag is started.
  if (!pick(chart, ZamPoint{event.x, event.y}, transformer, marker)) return false;
  state.marker = marker;
  drawMarker(view, state.marker);
  state.dragging = true;
  return true;
}

bool ZamChartInteractor::drag(ZamAbstractChart* chart, const ZamEvent& event, ZamContainer* view) {
  DragState& state = dragState();
  if (state.index < 0 || !state.dragging) return false;
  // Erases the old marker, so it must come before state.marker changes.
  drawMarker(view, state.marker);
  state.marker = ZamPoint{event.x, event.y};
  // Applied before drawing, so the marker shows where the point will really land.
  constrainPicked(view, chart, state.marker);
  drawMarker(view, state.marker);
  return true;
}

bool ZamChartInteractor::release(ZamAbstractChart* chart, ZamContainer* view, const ZamTransformer* transformer) {
  DragState& state = dragState();
  bool wasDragging = state.dragging;
  // Cleared ahead of the early returns, so that each release ends the drag, even one that commits
  // nothing.
  state.dragging = false;
  // A release without its press (the press went elsewhere) changes nothing.
  if (state.index < 0 || !wasDragging) return false;
  drawMarker(view, state.marker);
  ZamPoint marker = state.marker;
  // Takes the marker from view coordinates back to the chart's own. Without an inverse the data
  // stays unchanged, but the event still counts as handled.
  if (transformer != nullptr && !transformer->inverse(marker)) return true;
  commitPicked(view, chart, marker);
  return true;
}

const char* ZamChartInteractor::nameOf(const char* free, const char* keepY, const char* keepX) const {
  return constraint_ == kKeepY ? keepY : constraint_ == kKeepX ? keepX : free;
}

void ZamChartInteractor::holdTo(const ZamPoint& point, ZamPoint& marker) const {
  if (constraint_ == kKeepY)
    marker.y = point.y;
  else if (constraint_ == kKeepX)
    marker.x = point.x;
}

void ZamChartInteractor::drawMarker(ZamContainer* view, const ZamPoint& marker) {
  if (view == nullptr || !view->isViewable()) return;
  ZamPalette* palette = view->getDisplay()->getDefaultPalette();
  // The palette is the display's default one, so its mode is put back for its other users.
  std::int32_t mode = palette->mode();
  palette->setMode(ZamPalette::kXor);
  std::uint32_t side = 2 * std::uint32_t(tolerance_);
  // A tolerance of 3 around (10, 10) gives a square from (7, 7) with side 6.
  view->fillRectangle(palette, ZamRect{marker.x - tolerance_, marker.y - tolerance_, side, side});
  palette->setMode(mode);
}

void ZamChartInteractor::showChange(ZamContainer* view, ZamAbstractChart* chart, const ZamRegion& region,
                                    const std::vector<ZamGraphic*>& items) {
  if (view != nullptr) {
    view->reDraw(&region);
    // Item boxes are measured after the first redraw, so a graphic that this redraw has moved is
    // also drawn at its new place.
    ZamRegion moved;
    for (ZamGraphic* item : items) {
      ZamRect box;
      item->boundingBox(box, view->getTransformer());
      moved.add(box);
    }
    if (moved.count() > 0) view->reDraw(&moved);
  }
  // Called last, once the data and the view agree, and also when there is no view.
  ZamGraphicHolder::callObjectCallback(ZamGraphicSymbols::get().genericCallback, chart);
}
