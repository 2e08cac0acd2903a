#pragma once
// The results chart: one quantity for the chosen probability as a staircase, along the
// hours of the day for one frequency or along 0 to 40 MHz for one hour, over its two
// scales and their titles. The results window and its printed page draw theirs with the
// same functions, so they cannot differ.

#include "GUI/results/ResultValues.h"
#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/drawing/ZamRect.h"

#include <array>
#include <cstdint>

class Link;
class ZamContainer;
class ZamMessageLabel;
class ZamRectangularScale;
class ZamStairChart;

// The vertical axis of a quantity; its title is the name followed by the unit.
struct QuantityAxis {
  const char* name;
  const char* unit;
  float minimum;
  float maximum;
  std::uint16_t labels;
  std::uint16_t subSteps;
};
// None outside the quantities.
const QuantityAxis* quantityAxis(int quantity);

// The horizontal axis of a mode: title, scale, and the points along it (x from 0 to
// points - 1, the whole range being xRange).
struct ModeAxis {
  const char* title;
  std::uint16_t labels;
  float minimum;
  float maximum;
  const char* format;
  std::uint16_t subSteps;
  std::uint32_t points;
  float xRange;
};
const ModeAxis& modeAxis(int mode);

// The height a value plots at: its distance above the axis minimum, held within the
// axis; a value at or below the minimum, and one that is not a number, plot 0.
float plottedHeight(float value, const QuantityAxis& axis);

constexpr std::size_t kChartPointCapacity = 161;
using ChartPoints = std::array<ZamFloatPoint, kChartPointCapacity>;

// The chart's points for the choice: by hour one point per hour 0 ... 24 (those outside
// the link's computed hours at 0); by frequency one point per quarter megahertz 0 ... 160,
// each frequency of the link a bar one megahertz wide centred on it (the later of two
// that overlap wins). A value the tables do not hold, a no-value marker and results that
// are not valid plot 0. Answers the number of points used.
std::uint32_t computeChartPoints(const Link& link, const ResultsChoice& choice, int quantity, ChartPoints& points);

// The gadgets a results chart is drawn with, and the box the chart fills.
struct ResultsChartGadgets {
  ZamStairChart* chart = nullptr;
  ZamRectangularScale* hScale = nullptr;
  ZamRectangularScale* vScale = nullptr;
  ZamMessageLabel* hLabel = nullptr;
  ZamMessageLabel* vLabel = nullptr;
  ZamRect box;
};

// The gadgets of a panel that names them as the results window does ("Histo", "HScale",
// "VScale", "HLabel", "VLabel"), the box left empty.
ResultsChartGadgets findChartGadgets(const ZamContainer& panel);

// The box a chart fills, from its origin, its scales and its data: what its panel file
// gives it, to the nearest pixel (its bounding box drops fractions of a pixel).
ZamRect chartArea(const ZamStairChart& chart);

// Sets the titles, the scales and a new data set of the points on the chart, its origin
// at the box's bottom-left corner and its scales filling the box; draws nothing. Nothing
// changes for a quantity that does not exist.
void showResultsChart(const ResultsChartGadgets& gadgets, const Link& link, const ResultsChoice& choice, int quantity,
                      ChartPoints& points);
