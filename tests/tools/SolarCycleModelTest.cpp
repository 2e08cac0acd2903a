/*
 * Checks the solar cycle forecast on made-up records whose minima, length and height are known
 * exactly. Each test builds monthly values from a cosine cycle, fits the model with the number of
 * the first month, and then asks for minima or predictions in those same month numbers. The cases
 * are a regular record, one whose last cycle is twice as strong, and one too short to fit.
 */
#include "tools/SolarCycleModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kCycleMonths = 132;
constexpr double kTolerance = 1e-9;

// Cycles of exactly 132 months, zero at their minima.
double syntheticCycle(int month, double amplitude) {
  // Month 0 of a cycle is the minimum, with value 0, and month 66 the maximum, with the full
  // amplitude.
  const double phase = 2.0 * M_PI * (month % kCycleMonths) / kCycleMonths;
  return amplitude * (1.0 - std::cos(phase)) / 2.0;
}

TEST(SolarCycleModelTest, FindsMinimaAndAveragesTheCycles) {
  std::vector<double> values;
  for (int month = 0; month < 4 * kCycleMonths + 30; ++month) {
    values.push_back(syntheticCycle(month, 100.0) + 1.0);
  }
  SolarCycleModel model;
  std::string error;
  ASSERT_TRUE(model.fit(1000, values, error)) << error;
  // The record's first month is as low as the others but is not reported as a minimum. The four
  // found enclose three complete cycles.
  EXPECT_EQ(model.minima(), (std::vector<int>{1000 + kCycleMonths, 1000 + 2 * kCycleMonths, 1000 + 3 * kCycleMonths,
                                              1000 + 4 * kCycleMonths}));
  EXPECT_EQ(model.cycleLengthMonths(), kCycleMonths);
  EXPECT_EQ(model.nextMinimum(), 1000 + 5 * kCycleMonths);
  // The series is exactly the average cycle, so the forecast continues it.
  for (int month : {4 * kCycleMonths + 30, 4 * kCycleMonths + 100, 6 * kCycleMonths + 7}) {
    SCOPED_TRACE(month);
    // The months tried are the first after the record, one later in the same cycle, and one beyond
    // the next minimum.
    EXPECT_NEAR(model.predict(1000 + month), syntheticCycle(month, 100.0) + 1.0, kTolerance);
  }
}

TEST(SolarCycleModelTest, ScalesTheCurrentCycleToItsLastValue) {
  std::vector<double> values;
  for (int month = 0; month < 3 * kCycleMonths; ++month) {
    values.push_back(syntheticCycle(month, 100.0) + 1.0);
  }
  // The record stops at month 461, one short of the peak, so the next month should be near 2 x 101
  // = 202.
  for (int month = 3 * kCycleMonths; month < 3 * kCycleMonths + 66; ++month) {
    values.push_back(2.0 * (syntheticCycle(month, 100.0) + 1.0));  // a strong cycle
  }
  SolarCycleModel model;
  std::string error;
  ASSERT_TRUE(model.fit(0, values, error)) << error;
  const int last = static_cast<int>(values.size()) - 1;
  const double expected = 2.0 * (syntheticCycle(last + 1, 100.0) + 1.0);
  EXPECT_NEAR(model.predict(last + 1), expected, 0.02 * expected);
  // Back to the average cycle, from its minimum, at the next minimum.
  EXPECT_NEAR(model.nextMinimum(), 4 * kCycleMonths, 1);
  // The forecast returns to 1.0, not 2.0: the scale of the strong cycle ends with it. Doubling
  // moves the lowest value at the join from month 396 (2.0) to 395 (about 1.06), hence the month
  // of tolerance above.
  EXPECT_NEAR(model.predict(model.nextMinimum()), 1.0, kTolerance);
}

TEST(SolarCycleModelTest, RefusesARecordWithoutACompleteCycle) {
  std::vector<double> values;
  for (int month = 0; month < kCycleMonths; ++month) {
    // Starting half a cycle in, the record runs from peak to peak with one minimum in the middle,
    // while a complete cycle needs two.
    values.push_back(syntheticCycle(month + kCycleMonths / 2, 100.0));
  }
  SolarCycleModel model;
  std::string error;
  EXPECT_FALSE(model.fit(0, values, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
