/*
 * Checks the loss in dB of one reflection on the ground, from the elevation in radians, the ground
 * class from 1 to 5 and the frequency in MHz. Fixed values are compared first, then the lower
 * limit of the elevation over sea, then the whole range of classes and angles for results that
 * make no sense.
 */
#include "kernel/skywave/ReflexionSol.h"
#include "kernel/run/KernelConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace kernel;

constexpr double kReflexionToleranceDb = 1e-6;

TEST(ReflexionSolTest, LossOfTheAveragedFresnelCoefficients) {
  // Expected values worked out separately from the Fresnel coefficients of each class.
  const struct {
    double elevation_deg;
    int classe;
    double frequency_mhz;
    double expected_db;
  } cases[] = {
      {10.0, 5, 10.0, 3.1989803344578744},  // average land
      {20.0, 3, 15.0, 0.2556833376473305},  // sea water
      {5.0, 1, 10.0, 2.7681646909224957},   // polar ice
      {30.0, 2, 5.0, 1.747421691457016},   {3.0, 4, 20.0, 2.3975533763675485},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("class " + std::to_string(c.classe) + " at " + std::to_string(c.elevation_deg) + " deg");
    EXPECT_NEAR(reflexionSol(c.elevation_deg * kDegToRad, c.classe, c.frequency_mhz), c.expected_db,
                kReflexionToleranceDb);
  }
}

TEST(ReflexionSolTest, SeaIsTakenAtHalfADegreeAtLeast) {
  const double atHalfDegree = reflexionSol(0.5 * kDegToRad, 3, 10.0);
  EXPECT_NEAR(atHalfDegree, 2.2998227672236675, kReflexionToleranceDb);
  // Exact equality is meant: any elevation below the limit must be replaced by half a degree
  // before the computation, not merely give a close result.
  EXPECT_EQ(reflexionSol(0.0, 3, 10.0), atHalfDegree);
  EXPECT_EQ(reflexionSol(0.2 * kDegToRad, 3, 10.0), atHalfDegree);
  // Over land a grazing ray is reflected whole.
  EXPECT_NEAR(reflexionSol(0.0, 5, 10.0), 0.0, kReflexionToleranceDb);
}

TEST(ReflexionSolTest, LossIsFiniteAndNotNegativeOverEveryClass) {
  for (int classe = 1; classe <= 5; ++classe) {
    // Includes both ends, 0 and 90 degrees, where a formula in sines and cosines is most likely to
    // divide by zero.
    for (double elevation_deg : {0.0, 1.0, 10.0, 45.0, 90.0}) {
      for (double f : {2.0, 10.0, 40.0}) {
        const double loss = reflexionSol(elevation_deg * kDegToRad, classe, f);
        ASSERT_TRUE(std::isfinite(loss)) << classe << " " << elevation_deg << " " << f;
        // Slightly below zero is accepted because a total reflection loses 0 dB, which rounding
        // can turn into a tiny negative number.
        EXPECT_GE(loss, -1e-9);
      }
    }
  }
}

}  // namespace
