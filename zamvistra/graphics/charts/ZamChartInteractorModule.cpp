/*
 * Registers the chart interactors under the names by which they are looked up, each with the
 * function that supplies its instance. The static initializer runs once, so further calls do
 * nothing.
 */
#include "zamvistra/graphics/internal/ZamChartInteractorModule.h"

#include "zamvistra/graphics/internal/ZamChartDragInteractor.h"
#include "zamvistra/graphics/internal/ZamChartSelectInteractor.h"
#include "zamvistra/graphics/internal/ZamGaugeInteractor.h"
#include "zamvistra/graphics/internal/ZamStackedChartDragInteractor.h"

void ZamChartInteractorModuleInit() {
  static const bool done = [] {
    // The suffix names the free axis, so the X name goes with the instance that keeps y. Both must
    // agree with getName.
    ZamRegisterViewInteractor("ChDragX", ZamChartDragInteractor::keepYInstance);
    ZamRegisterViewInteractor("ChDragY", ZamChartDragInteractor::keepXInstance);
    ZamRegisterViewInteractor("ChDrag", ZamChartDragInteractor::freeInstance);
    ZamRegisterViewInteractor("ChSelect", ZamChartSelectInteractor::instance);
    ZamRegisterViewInteractor("SChDrag", ZamStackedChartDragInteractor::freeInstance);
    ZamRegisterViewInteractor("SChDragX", ZamStackedChartDragInteractor::keepYInstance);
    ZamRegisterViewInteractor("SChDragY", ZamStackedChartDragInteractor::keepXInstance);
    ZamRegisterViewInteractor("Gauge", ZamGaugeInteractor::instance);
    return true;
  }();
  (void)done;
}
