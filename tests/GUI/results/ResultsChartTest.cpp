/*
 * Checks the points computed for a results chart, either by frequency, 161 points 0.25 MHz apart,
 * or by hour, 25 points. The computation takes the chosen cells of the link's tables, leaves out
 * those that hold no value and turns the rest into heights above the bottom of the quantity's
 * axis. It fills an array given by the caller, so the tests check the points that must stay flat
 * as well as the raised ones.
 */
#include "GUI/results/ResultsChart.h"

#include "GUI/ResultsLink.h"

#include <vector>

namespace {

// The heights of points [from, to] of a computation.
std::vector<float> heights(const ChartPoints& points, int from, int to) {
  std::vector<float> ys;
  for (int i = from; i <= to; ++i) ys.push_back(points[std::size_t(i)].y);
  return ys;
}

// Every point i at x = i, and those outside [from, to] at height 0.
void expectFlatOutside(const ChartPoints& points, std::uint32_t count, int from, int to) {
  // The index is compared as an int because to may be -1, which stands for no raised point:
  // compared as unsigned, -1 would be the largest number and no height would be checked.
  for (std::uint32_t i = 0; i < count; ++i) {
    SCOPED_TRACE(testing::Message() << "point " << i);
    EXPECT_EQ(points[i].x, float(i));
    if (int(i) < from || int(i) > to) {
      EXPECT_EQ(points[i].y, 0.0f);
    }
  }
}

}  // namespace

TEST(ResultsChartTest, ValuesAreHeldWithinTheirQuantitysAxis) {
  struct Case {
    int quantity;
    float value, height;
  };
  // A height is the value less the axis's lowest, held between 0 and the axis's length. The loss
  // runs from 40 to 140, so 41 gives 1 and 150 gives 100; the group delay starts at -10, so 0
  // gives 10.
  const Case cases[] = {
      {kLossQuantity, 30, 0},       {kLossQuantity, 40, 0},         {kLossQuantity, 41, 1},
      {kLossQuantity, 140, 100},    {kLossQuantity, 150, 100},      {kGroupDelayQuantity, -10, 0},
      {kGroupDelayQuantity, 0, 10}, {kGroupDelayQuantity, 95, 100}, {kElevationQuantity, 12.5f, 12.5f},
      {kSnrQuantity, -5, 0},        {kSnrQuantity, 91, 90},         {kReliabilityQuantity, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "quantity " << c.quantity << ", value " << c.value);
    EXPECT_FLOAT_EQ(plottedHeight(c.value, *quantityAxis(c.quantity)), c.height);
  }
  EXPECT_EQ(quantityAxis(-1), nullptr);
  EXPECT_EQ(quantityAxis(kQuantityCount), nullptr);
}

TEST(ResultsChartTest, EachFrequencyIsABarOneMegahertzWideCentredOnIt) {
  const int p = 1, hour = 12;
  struct Case {
    const char* what;
    std::vector<float> mhz;
    std::vector<std::int16_t> loss;
    int from, to;  // the points not at 0
    std::vector<float> expected;
  };
  // A bar is four points, its upper end left out: 10 MHz starts at 9.5 / 0.25 = 38 and ends at 41.
  // The bar of 10.5 MHz starts at 40 and overwrites points 40 and 41. At 0.3 MHz the bar would
  // start at point -1, which is skipped. A loss of 90 gives 90 - 40 = 50.
  const Case cases[] = {
      {"10 MHz fills 9.5 to 10.5", {10.0f}, {90}, 38, 41, {50, 50, 50, 50}},
      {"the later of two close ones wins", {10.0f, 10.5f}, {90, 100}, 38, 43, {50, 50, 60, 60, 60, 60}},
      {"below 0.5 MHz the points before 0 are skipped", {0.3f}, {70}, 0, 2, {30, 30, 30}},
      {"40 MHz stops at the last point", {40.0f}, {140}, 158, 160, {100, 100, 100}},
      {"beyond the axis nothing", {50.0f}, {140}, 0, -1, {}},
      {"a no-value loss plots 0", {10.0f}, {kNoLoss_db}, 0, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto link = resultsLink(kMethodLoss, false, kAllHours, {});
    link->setFrequencyCount(int(c.mhz.size()));
    for (std::size_t f = 0; f < c.mhz.size(); ++f) {
      link->setFrequency(int(f), c.mhz[f]);
      link->results().loss[p][hour][f] = c.loss[f];
    }
    ChartPoints points;
    // Both coordinates start at -5, which no case expects, so a point left unwritten fails.
    points.fill(ZamFloatPoint{-5, -5});
    const std::uint32_t count =
        computeChartPoints(*link, ResultsChoice{kByFrequency, p, hour, -1}, kLossQuantity, points);
    ASSERT_EQ(count, 161u);
    expectFlatOutside(points, count, c.from, c.to);
    if (c.to >= c.from) {
      EXPECT_EQ(heights(points, c.from, c.to), c.expected);
    }
  }
}

TEST(ResultsChartTest, ByHourEveryComputedHourPlotsItsValueAndNoOtherIsRead) {
  const int p = 3, f = 1;
  struct Case {
    const char* what;
    int hour;  // of the link
    int quantity;
    int from, to;
  };
  const Case cases[] = {
      {"all hours: 24 values, point 24 at 0", kAllHours, kLossQuantity, 0, 23},
      {"one hour", 5, kLossQuantity, 5, 5},
      {"hour 0", 0, kElevationQuantity, 0, 0},
      {"hour 23: nothing read past the day", 23, kLossQuantity, 23, 23},
      {"hour 23, reliability: nothing read past its table", 23, kReliabilityQuantity, 23, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto link = resultsLink(kMethodSnr, true, c.hour, {5.0f, 9.0f});
    LinkResults& r = link->results();
    // Every hour of every table holds a value (hour h: 50 + h), so that a point that
    // reads where it should not shows it; the next probability's first hour lies where
    // an hour 24 would.
    for (int q = 0; q < kProbabilityCount; ++q)
      for (int h = 0; h < kHourCount; ++h) {
        // The other probabilities hold 140, a height of 100, while the highest right one is 90 +
        // 23 - 40 = 73, so a loss read from the wrong row cannot pass for a good one.
        r.loss[q][h][f] = std::int16_t(q == p ? 90 + h : 140);
        r.elevation[q][h][f] = float(10 + h);
        r.reliability[h][f] = std::int16_t(50 + h);
      }
    ChartPoints points;
    // The choice's hour, 0, plays no part by hour; the link's own hour decides which points are
    // raised.
    const std::uint32_t count = computeChartPoints(*link, ResultsChoice{kByHour, p, 0, f}, c.quantity, points);
    ASSERT_EQ(count, 25u);
    expectFlatOutside(points, count, c.from, c.to);
    for (int h = c.from; h <= c.to; ++h) {
      SCOPED_TRACE(testing::Message() << "hour " << h);
      const float expected = c.quantity == kLossQuantity        ? float(90 + h - 40)
                             : c.quantity == kElevationQuantity ? float(10 + h)
                                                                : float(50 + h);
      EXPECT_EQ(points[std::size_t(h)].y, expected);
    }
  }
}

TEST(ResultsChartTest, NothingIsPlottedWithoutValidResultsOrAChoice) {
  auto link = resultsLink(kMethodSnr, true, kAllHours, {10.0f});
  LinkResults& r = link->results();
  for (int h = 0; h < kHourCount; ++h) {
    r.loss[0][h][0] = 100;
    r.reliability[h][0] = 80;
    r.groupDelay[0][h][0] = kNoGroupDelay;
  }
  struct Case {
    const char* what;
    bool valid;
    ResultsChoice choice;
    int quantity;
  };
  // The group delay's axis starts at -10, so its marker of -1 would plot at -1 + 10 = 9 if it were
  // taken for a delay.
  const Case cases[] = {
      {"results not valid", false, {kByHour, 0, 0, 0}, kReliabilityQuantity},
      {"results not valid, by frequency", false, {kByFrequency, 0, 4, -1}, kLossQuantity},
      {"no frequency chosen", true, {kByHour, 0, 0, -1}, kLossQuantity},
      {"no probability chosen", true, {kByHour, 7, 0, 0}, kLossQuantity},
      {"an hour past the day", true, {kByFrequency, 0, 24, -1}, kLossQuantity},
      {"no quantity", true, {kByHour, 0, 0, 0}, kQuantityCount},
      {"a group delay of no value is no delay (not -1 ms)", true, {kByHour, 0, 0, 0}, kGroupDelayQuantity},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    link->setResultsValid(c.valid ? 1 : 0);
    ChartPoints points;
    points.fill(ZamFloatPoint{-5, -5});
    const std::uint32_t count = computeChartPoints(*link, c.choice, c.quantity, points);
    expectFlatOutside(points, count, 0, -1);
  }
  link->setResultsValid(1);
  ChartPoints points;
  // Probability 6 was given no value above, yet the point is raised, since the reliability table
  // is indexed by hour and frequency alone.
  computeChartPoints(*link, ResultsChoice{kByHour, 6, 0, 0}, kReliabilityQuantity, points);
  EXPECT_EQ(points[3].y, 80.0f) << "the reliability has no probability";
}
