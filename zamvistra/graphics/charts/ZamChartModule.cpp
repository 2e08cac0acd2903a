/*
 * Creates the class records of the charts, data sets, scales and gauges up front. A record is
 * otherwise made by the first call of its classInfo, so a lookup by name could miss a class not
 * used yet. A new class of this kind needs its own line here.
 */
#include "zamvistra/graphics/internal/Zam3dBarChart.h"
#include "zamvistra/graphics/internal/ZamBarChart.h"
#include "zamvistra/graphics/internal/ZamChartDataFunction.h"
#include "zamvistra/graphics/charts/ZamChartDataPoints.h"
#include "zamvistra/graphics/internal/ZamChartDataYPoints.h"
#include "zamvistra/graphics/internal/ZamChartModule.h"
#include "zamvistra/graphics/internal/ZamPolylineChart.h"
#include "zamvistra/graphics/charts/ZamRectangularScale.h"
#include "zamvistra/graphics/internal/ZamReliefGauge.h"
#include "zamvistra/graphics/internal/ZamSliderGauge.h"
#include "zamvistra/graphics/internal/ZamScatterChart.h"
#include "zamvistra/graphics/internal/ZamSideBySideBarChart.h"
#include "zamvistra/graphics/internal/ZamStackedBarChart.h"
#include "zamvistra/graphics/charts/ZamStairChart.h"

void ZamChartModuleInit() {
  // The static makes the list run only once, however often the module is initialised.
  static const bool done = [] {
    ZamAbstractChart::classInfo();
    ZamChart::classInfo();
    ZamPolylineChart::classInfo();
    ZamPolygonChart::classInfo();
    ZamStairChart::classInfo();
    ZamBarChart::classInfo();
    ZamScatterChart::classInfo();
    Zam3dBarChart::classInfo();
    ZamMultiChart::classInfo();
    ZamSideBySideChart::classInfo();
    ZamSideBySideBarChart::classInfo();
    ZamStackedChart::classInfo();
    ZamStackedBarChart::classInfo();
    ZamChartData::classInfo();
    // Data set records ask for their superclass record themselves, so their order here is free.
    ZamChartDataFunction::classInfo();
    ZamChartDataPoints::classInfo();
    ZamChartDataYPoints::classInfo();
    ZamScale::classInfo();
    ZamRectangularScale::classInfo();
    ZamGauge::classInfo();
    ZamRectangularGauge::classInfo();
    ZamSliderGauge::classInfo();
    ZamReliefGauge::classInfo();
    return true;
  }();
  (void)done;
}
