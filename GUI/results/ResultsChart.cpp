/*
 * Draws one quantity of a link's results as a stair chart, along the hours or along the
 * frequencies. The choice of mode and quantity picks two axis descriptions, which set the labels
 * and scales and also fix how many points are computed and how they are clipped. Heights are
 * measured from the axis minimum, so the chart's origin is the bottom left corner of its box and
 * the scales only convert points and units to pixels.
 */
#include "GUI/results/ResultsChart.h"

#include "model/Link.h"
#include "zamvistra/graphics/ZamContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/graphics/charts/ZamChartDataPoints.h"
#include "zamvistra/graphics/charts/ZamRectangularScale.h"
#include "zamvistra/graphics/charts/ZamStairChart.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Indexed by quantity number, so the rows must stay in the order of ResultQuantity.
const QuantityAxis kQuantityAxes[kQuantityCount] = {
    {"Affaiblissement", " (dB)", 40, 140, 6, 2}, {"El\xE9vation", " (deg)", 0, 90, 4, 3},
    {"Temps de groupe", " (ms)", -10, 90, 4, 3}, {"Signal sur bruit", "", 0, 90, 6, 2},
    {"Fiabilit\xE9", " (%)", 0, 100, 6, 2},
};

// The hour axis has one point per hour, 0 to 24. The frequency axis has one per 0.25 MHz, so 40
// MHz lies at point 160; a change of range or step must change the point count and the x range
// with it.
const ModeAxis kModeAxes[] = {
    {"Heure", 5, 0, 24, "%.0f:00", 3, 25, 24},
    {"Fr\xE9quence (MHz)", 5, 0, 40, "%.1f", 5, 161, 160},
};

// The step of the frequency axis, MHz per point.
constexpr double kPointStep_mhz = 0.25;

// A missing value and a marker both plot as 0, and the marker is tested before clipping, which
// would otherwise turn it into an ordinary height.
float heightAt(const Link& link, int quantity, const QuantityAxis& axis, int p, int h, int f) {
  float value = 0;
  if (!storedResult(link, quantity, p, h, f, value) || isNoResult(quantity, value)) return 0;
  return plottedHeight(value, axis);
}

void byFrequency(const Link& link, const ResultsChoice& choice, int quantity, const QuantityAxis& axis,
                 ChartPoints& points) {
  // Every point starts at height 0, so what lies between the bars is flat and nothing remains from
  // an earlier choice.
  for (std::uint32_t i = 0; i < kChartPointCapacity; ++i) points[i] = ZamFloatPoint{float(i), 0};
  const int last = int(kChartPointCapacity) - 1;
  for (int f = 0; f < link.frequencyCount(); ++f) {
    // Written as a negation so that a NaN is skipped too, and tested before the conversion to int,
    // which is undefined for values out of its range.
    const double scaled = double(link.getFrequency(f)) / kPointStep_mhz;
    // Only a bar that reaches the axis is drawn (and converted).
    if (!(scaled > -3.0 && scaled < double(last) + 3.0)) continue;
    // A bar covers four points, from two below the centre to one above: 14.1 MHz scales to 56.4,
    // has its centre at 56 and fills points 54 to 57. Where bars overlap, the later frequency of
    // the list overwrites the earlier one, even with a height of 0.
    const int centre = int(scaled);
    const float height = heightAt(link, quantity, axis, choice.probability, choice.hour, f);
    for (int i = std::max(centre - 2, 0); i <= std::min(centre + 1, last); ++i) points[std::size_t(i)].y = height;
  }
}

// A link of one hour holds that hour only: the point after it, like every hour outside
// the link's, plots 0 rather than reading a table entry no calculation wrote (or, after
// hour 23, one past the tables).
void byHour(const Link& link, const ResultsChoice& choice, int quantity, const QuantityAxis& axis,
            ChartPoints& points) {
  const std::uint32_t count = modeAxis(kByHour).points;
  for (std::uint32_t x = 0; x < count; ++x) {
    const int hour = int(x);
    // The end hour is exclusive. A choice without a frequency (-1) also gives 0, because the table
    // read refuses the index.
    const bool computed = hour >= link.getFirstHour() && hour < link.getEndHour();
    const float height = computed ? heightAt(link, quantity, axis, choice.probability, hour, choice.frequency) : 0.0f;
    points[x] = ZamFloatPoint{float(x), height};
  }
}

}  // namespace

const QuantityAxis* quantityAxis(int quantity) {
  return quantity >= 0 && quantity < kQuantityCount ? &kQuantityAxes[quantity] : nullptr;
}

// Any mode other than kByFrequency reads as by hour, the same fallback as in computeChartPoints,
// so the axis and the points agree.
const ModeAxis& modeAxis(int mode) { return kModeAxes[mode == kByFrequency ? 1 : 0]; }

// On the 40 to 140 dB axis, 90 gives 50, 150 is cut to 100, and 30 gives 0. The negated test sends
// a NaN to 0 as well.
float plottedHeight(float value, const QuantityAxis& axis) {
  if (!(value > axis.minimum)) return 0;
  return std::min(value, axis.maximum) - axis.minimum;
}

std::uint32_t computeChartPoints(const Link& link, const ResultsChoice& choice, int quantity, ChartPoints& points) {
  const QuantityAxis* axis = quantityAxis(quantity);
  const std::uint32_t count = modeAxis(choice.mode).points;
  // Results that are not valid show nothing, whatever their tables still hold.
  if (axis == nullptr || !link.resultsValid()) {
    for (std::uint32_t x = 0; x < count; ++x) points[x] = ZamFloatPoint{float(x), 0};
  } else if (choice.mode == kByFrequency) {
    byFrequency(link, choice, quantity, *axis, points);
  } else {
    byHour(link, choice, quantity, *axis, points);
  }
  return count;
}

// A gadget that is absent or of another type is left null, which showResultsChart accepts. The box
// is not filled here: the caller must set it before the chart is shown.
ResultsChartGadgets findChartGadgets(const ZamContainer& panel) {
  ResultsChartGadgets gadgets;
  gadgets.chart = dynamic_cast<ZamStairChart*>(panel.getObject("Histo"));
  gadgets.hScale = dynamic_cast<ZamRectangularScale*>(panel.getObject("HScale"));
  gadgets.vScale = dynamic_cast<ZamRectangularScale*>(panel.getObject("VScale"));
  gadgets.hLabel = dynamic_cast<ZamMessageLabel*>(panel.getObject("HLabel"));
  gadgets.vLabel = dynamic_cast<ZamMessageLabel*>(panel.getObject("VLabel"));
  return gadgets;
}

ZamRect chartArea(const ZamStairChart& chart) {
  ZamChartDataBox data;
  // Without a data box there is no extent to measure, so a rectangle of one by one at the origin
  // is returned.
  if (!chart.getDataBox(data, nullptr, nullptr)) return ZamRect{chart.getOriginX(), chart.getOriginY(), 1, 1};
  auto along = [](float value, float scale) { return std::int32_t(std::lround(double(value) * scale)); };
  const std::int32_t left = chart.getOriginX() + along(data.xMin, chart.getScaleX());
  const std::int32_t right = chart.getOriginX() + along(data.xMax, chart.getScaleX());
  // Pixels grow downwards while values grow upwards, hence the subtraction: with the origin at y
  // 200 and 2 pixels per unit, a yMax of 50 puts the top at 100.
  const std::int32_t top = chart.getOriginY() - along(data.yMax, chart.getScaleY());
  const std::int32_t bottom = chart.getOriginY() - along(data.yMin, chart.getScaleY());
  return ZamRect{std::min(left, right), std::min(top, bottom), std::uint32_t(std::abs(right - left)),
                 std::uint32_t(std::abs(bottom - top))};
}

void showResultsChart(const ResultsChartGadgets& gadgets, const Link& link, const ResultsChoice& choice, int quantity,
                      ChartPoints& points) {
  const QuantityAxis* axis = quantityAxis(quantity);
  // An unknown quantity leaves the whole display as it was, labels included.
  if (axis == nullptr) return;
  const ModeAxis& across = modeAxis(choice.mode);
  if (gadgets.hLabel != nullptr) gadgets.hLabel->setLabel(across.title);
  if (gadgets.hScale != nullptr) {
    gadgets.hScale->setValues(across.labels, across.minimum, across.maximum, across.format);
    gadgets.hScale->setSubSteps(across.subSteps);
  }
  if (gadgets.vLabel != nullptr) gadgets.vLabel->setLabel((std::string(axis->name) + axis->unit).c_str());
  if (gadgets.vScale != nullptr) {
    gadgets.vScale->setValues(axis->labels, axis->minimum, axis->maximum, "%.0f");
    gadgets.vScale->setSubSteps(axis->subSteps);
  }
  if (gadgets.chart == nullptr) return;
  const std::uint32_t count = computeChartPoints(link, choice, quantity, points);
  // The data set keeps a copy of its own.
  auto* copy = new ZamFloatPoint[count];
  std::copy(points.begin(), points.begin() + count, copy);
  gadgets.chart->setData(new ZamChartDataPoints(count, copy, true));
  const ZamRect& box = gadgets.box;
  gadgets.chart->setOrigin(box.x, box.y + std::int32_t(box.height));
  // In a box 480 wide and 200 high, the loss by hour gets 20 pixels per hour and 2 per dB, so a
  // loss of 90 dB, plotted as 50, rises 100 pixels.
  gadgets.chart->setScales(float(box.width) / across.xRange, float(box.height) / (axis->maximum - axis->minimum));
}
