/*
 * Registers the chart and gauge interactors by name, once however often it is called.
 */
#include "zamvistra/graphics/ZamChartInteractorModule.h"

#include "zamvistra/graphics/ZamChartDragInteractor.h"
#include "zamvistra/graphics/ZamChartSelectInteractor.h"
#include "zamvistra/graphics/ZamGaugeInteractor.h"

void ZamChartInteractorModuleInit() {
  static const bool done = [] {
    // The names tell the direction that moves, the functions the one kept: ChDragX holds y fixed,
    // ChDragY holds x.
    ZamRegisterViewInteractor("ChDragX", ZamChartDragInteractor::keepYInstance);
    ZamRegisterViewInteractor("ChDragY", ZamChartDragInteractor::keepXInstance);
    ZamRegisterViewInteractor("ChDrag", ZamChartDragInteractor::freeInstance);
    ZamRegisterViewInteractor("ChSelect", ZamChartSelectInteractor::instance);
    ZamRegisterViewInteractor("Gauge", ZamGaugeInteractor::instance);
    return true;
  }();
  (void)done;
}
