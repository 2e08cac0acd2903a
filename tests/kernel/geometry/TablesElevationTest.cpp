/*
 * Checks the elevation-angle tables, two read by range alone and two by range and M3000. Each case
 * list holds a function pointer, so both tables of a kind go through the same loop. Expected
 * angles are grid values or linear mixes of neighbouring ones, and inputs off the grid must settle
 * on an end of the table.
 */
#include "kernel/geometry/TablesElevation.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace kernel;

constexpr double kElevationToleranceDeg = 1e-9;

TEST(TablesElevationTest, DistanceTablesInterpolateBetweenGridPoints) {
  const struct {
    const char* name;
    double (*table)(double);
    double range_km;
    double expected_deg;
  } cases[] = {
      {"first at 0", tableDistance, 0.0, 90.0},
      {"first at 250", tableDistance, 250.0, 42.5},
      {"first half way 750..1000", tableDistance, 875.0, (15.1 + 10.5) / 2.0},
      {"first at 3000", tableDistance, 3000.0, 2.0},
      {"first beyond 3000", tableDistance, 4200.0, 2.0},
      {"second at 500", tableDistance2, 500.0, 17.0},
      {"second 1/5 of 1500..1750", tableDistance2, 1550.0, 2.5 + (2.1 - 2.5) * 0.2},
      {"second beyond 3000", tableDistance2, 5000.0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.table(c.range_km), c.expected_deg, kElevationToleranceDeg);
  }
}

TEST(TablesElevationTest, ClassTablesInterpolateInRangeAndInM3000) {
  const struct {
    const char* name;
    double (*table)(double, double);
    double range_km;
    double m3000;
    double expected_deg;
  } cases[] = {
      {"class 5 exactly", tableClasse, 1000.0, 3.0, 27.5},
      {"half way classes 5 and 6", tableClasse, 1000.0, 3.1, (27.5 + 24.5) / 2.0},
      {"below 2.2 is class 1", tableClasse, 500.0, 1.5, 64.0},
      {"above 3.8 is class 8", tableClasse, 500.0, 4.5, 40.0},
      {"range and class", tableClasse, 625.0, 2.3, ((64.0 + 50.5) / 2.0 + (60.5 + 46.5) / 2.0) / 2.0},
      {"beyond 3500 km", tableClasse, 9000.0, 2.2, 7.5},
      {"second table class 4", tableClasse2, 2000.0, 2.8, 7.5},
      {"second table beyond", tableClasse2, 4000.0, 3.8, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.table(c.range_km, c.m3000), c.expected_deg, 1e-6);
  }
}

// A hop of a given layer height takes off lower the longer it is: no row of the class
// tables rises with the range, and class 6 at 2750 km lies between its neighbours.
TEST(TablesElevationTest, ClassTablesNeverRiseWithTheRange) {
  for (double (*table)(double, double) : {tableClasse, tableClasse2}) {
    for (int c = 1; c <= 8; ++c) {
      const double m3000 = 2.2 + 0.2 * (c - 1);
      // The last step compares 3250 with 3500 km. Grid points are enough, because values between
      // them are interpolated linearly.
      for (double d = 0.0; d < 3500.0; d += 250.0) {
        SCOPED_TRACE(testing::Message() << "class " << c << " from " << d << " km");
        // Equal neighbours pass; the small margin absorbs rounding, as 0.2 has no exact binary
        // form.
        EXPECT_LE(table(d + 250.0, m3000), table(d, m3000) + 1e-9);
      }
    }
  }
  EXPECT_NEAR(tableClasse2(2750.0, 3.2), 0.9, 1e-9);
}

// Values that are no number (a damaged map) give the tables' ends, never an int conversion
// of NaN.
TEST(TablesElevationTest, NoNumberGivesTheTablesEnds) {
  // Every ordered comparison with NaN is false, so a plain test against a lower or upper bound
  // does not catch it. Here it must act as the low end: M3000 as 2.2, range as 0 km. Infinity, by
  // contrast, is ordered and belongs to the far end.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_DOUBLE_EQ(tableClasse(0.0, nan), tableClasse(0.0, 2.2));
  EXPECT_DOUBLE_EQ(tableClasse2(nan, 3.0), tableClasse2(0.0, 3.0));
  EXPECT_DOUBLE_EQ(tableDistance(nan), 90.0);
  EXPECT_DOUBLE_EQ(tableDistance2(std::numeric_limits<double>::infinity()), 0.0);
}

}  // namespace
