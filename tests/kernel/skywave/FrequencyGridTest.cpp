/*
 * Runs searchFrequencyGrid on made-up curves whose crossings are known. Each test passes a
 * criterion, the value sought, a check for a bracketing pair of grid points and a fallback for
 * when no pair passes; a result of -5 would show the fallback ran by mistake.
 */
#include "kernel/skywave/FrequencyGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace kernel;

// Strict on both sides and true for a fall only: 112 then 88 brackets 100, but 88 then 112 does
// not.
bool fallingThrough(double threshold, double atLow, double atHigh) { return atLow > threshold && threshold > atHigh; }

TEST(FrequencyGridTest, NarrowsTheLastBracketUntilAnEndIsCloseEnough) {
  // Falls through 100 dB at 20 MHz, and again at 44 MHz after a rise: the last bracket holds.
  const GridCriterion criterion = [](double f) { return f < 30.0 ? 140.0 - 2.0 * f : 100.0 + 2.0 * (44.0 - f); };
  std::vector<double> read;
  const double f = searchFrequencyGrid(
      [&](double f_mhz) {
        read.push_back(f_mhz);
        return criterion(f_mhz);
      },
      100.0, [](double atLow, double atHigh) { return fallingThrough(100.0, atLow, atHigh); },
      [](const double*) { return -5.0; });
  // The curve drops 2 dB per MHz here, so stopping within 0.3 dB allows an error of 0.15 MHz.
  EXPECT_NEAR(f, 44.0, 0.15);
  EXPECT_NEAR(criterion(f), 100.0, 0.3);
  ASSERT_GT(read.size(), 5u);
  for (int i = 0; i < kFrequencyGridPoints; ++i)
    EXPECT_EQ(read[i], kFrequencyGrid_mhz[i]);  // the grid is read first, in order
  for (std::size_t i = kFrequencyGridPoints; i < read.size(); ++i) {
    EXPECT_GT(read[i], 38.0);
    EXPECT_LT(read[i], 50.0);
  }
}

// The largest grid value is 3 x 50 = 150, so no pair brackets 1000 and the fallback's result comes
// back unchanged.
TEST(FrequencyGridTest, NoBracketGivesTheFallbackOnTheGridValues) {
  std::vector<double> seen;
  const double f =
      searchFrequencyGrid([](double f_mhz) { return 3.0 * f_mhz; }, 1000.0,
                          [](double atLow, double atHigh) { return fallingThrough(1000.0, atLow, atHigh); },
                          [&](const double* values) {
                            seen.assign(values, values + kFrequencyGridPoints);
                            return -1.0;
                          });
  EXPECT_EQ(f, -1.0);
  EXPECT_EQ(seen, (std::vector<double>{6.0, 42.0, 78.0, 114.0, 150.0}));
}

TEST(FrequencyGridTest, AHalvingWithoutACloseEndStopsAtTheNarrowestInterval) {
  // A step at 20.003 MHz: neither end ever comes within 0.3 dB, so halving stops below 0.01 MHz.
  const double f = searchFrequencyGrid([](double f_mhz) { return f_mhz < 20.003 ? 110.0 : 90.0; }, 100.0,
                                       [](double atLow, double atHigh) { return fallingThrough(100.0, atLow, atHigh); },
                                       [](const double*) { return -5.0; });
  // Eleven halvings shrink the 14 to 26 MHz bracket to 12 / 2048 = 0.006 MHz.
  EXPECT_NEAR(f, 20.003, 0.01);
}

}  // namespace
