#include "kernel/geometry/ClasseSol.h"

#include "kernel/run/KernelConstants.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace kernel;

TEST(ClasseSolTest, ClassFromTheSeriesValue) {
  // A constant series gives the same class everywhere: centres at -1, -0.5, 0, 0.5, 1.
  const struct {
    double value;
    int expected;
  } cases[] = {{-5.0, 1},
               {-1.0, 1},
               {-0.76, 1},
               {-0.75, 2},
               {-0.5, 2},
               {0.0, 3},
               {0.24, 3},
               {0.25, 4},
               {0.5, 4},
               {0.74, 4},
               {0.75, 5},
               {1.0, 5},
               {3.0, 5},
               // Far outside any class, or no number: never an integer out of range.
               {1.0e30, 5},
               {-1.0e30, 1},
               {std::numeric_limits<double>::quiet_NaN(), 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    grilleTerre terre;
    terre.cosinus[0][0] = c.value;
    EXPECT_EQ(classeSol(1.0, 0.3, terre), c.expected);
  }
}

TEST(ClasseSolTest, LongitudeAndLatitudeTerms) {
  grilleTerre terre;
  terre.cosinus[0][1] = 1.0;  // cos(lon) cos(lat)
  terre.sinus[1][2] = 1.0;    // sin(2 lon) cos^2(lat) sin(lat)
  const struct {
    double lon_deg;
    double lat_deg;
    int expected;
  } cases[] = {
      {0.0, 0.0, 5},      // S = 1
      {180.0, 0.0, 1},    // S = -1
      {90.0, 0.0, 3},     // S = 0
      {-180.0, 60.0, 2},  // S = -0.5
      {45.0, 90.0, 3},    // every cos(lat) power vanishes at the pole
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lon_deg) + " " + std::to_string(c.lat_deg));
    EXPECT_EQ(classeSol(c.lon_deg * kDegToRad, c.lat_deg * kDegToRad, terre), c.expected);
  }
}

}  // namespace
