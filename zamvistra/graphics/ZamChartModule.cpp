/*
 * Registers the chart, chart data, scale and gauge classes by asking each for its class info. The
 * results are dropped, since the calls are made for their effect alone. A static initialised by a
 * lambda makes the list run on the first call only, and later calls return at once.
 */
#include "zamvistra/graphics/Zam3dBarChart.h"
#include "zamvistra/graphics/ZamBarChart.h"
#include "zamvistra/graphics/ZamChartDataFunction.h"
#include "zamvistra/graphics/ZamChartDataPoints.h"
#include "zamvistra/graphics/ZamChartDataYPoints.h"
#include "zamvistra/graphics/ZamChartModule.h"
#include "zamvistra/graphics/ZamPolylineChart.h"
#include "zamvistra/graphics/ZamRectangularScale.h"
#include "zamvistra/graphics/ZamReliefGauge.h"
#include "zamvistra/graphics/ZamSliderGauge.h"
#include "zamvistra/graphics/ZamScatterChart.h"
#include "zamvistra/graphics/ZamSideBySideBarChart.h"
#include "zamvistra/graphics/ZamStackedBarChart.h"
#include "zamvistra/graphics/ZamStairChart.h"

void ZamChartModuleInit() {
  static const bool done = [] {
    // The general classes of each group come before the particular ones, as ZamScale before
    // ZamRectangularScale; a class added here should keep to that order.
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
