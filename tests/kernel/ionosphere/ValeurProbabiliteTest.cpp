/*
 * Checks how a median is spread over other probabilities. The functions read the median from
 * element 0 and overwrite the array in place with one value per requested probability. Ratios at
 * 30 % and 90 % fix the two sides of the median, and they come from the caller, the season, the
 * level table or fixed values.
 */
#include "kernel/ionosphere/ValeurProbabilite.h"
#include "kernel/run/KernelConstants.h"

#include <gtest/gtest.h>

namespace {

using namespace kernel;

TEST(ValeurProbabiliteTest, RatiosAreReachedAtThirtyAndNinetyPercent) {
  const int probabilities[] = {10, 30, 50, 70, 90, 95};
  // Only element 0 carries the input; the other five start at 0 and are filled by the call.
  double v[6] = {10.0};
  valeurProbabilite(v, 0.8, 0.7, 6, probabilities);
  // Each side is scaled by normal-law distances, 0.5244 for 30 or 70 % and 1.2816 for 10 or 90 %.
  // At 10 % this gives 10 - 4.888 = 5.112, at 70 % 10 - 1.228 = 8.772.
  const double expected[] = {10.0 - 2.0 / 0.5244 * 1.2816, 8.0, 10.0,
                             10.0 - 3.0 / 1.2816 * 0.5244, 7.0, 10.0 - 3.0 / 1.2816 * 1.6449};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(probabilities[k]);
    EXPECT_NEAR(v[k], expected[k], 1e-9);
  }
}

TEST(ValeurProbabiliteTest, SouthernSeasonIsShiftedBySixMonths) {
  const int probabilities[] = {30, 90};
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    double south[2] = {1.0};
    double north[2] = {1.0};
    decileSaison(south, month, -0.3, 2, probabilities);
    // Maps January (1) to July (7) and December (12) to June (6).
    decileSaison(north, (month + 5) % 12 + 1, 0.3, 2, probabilities);
    EXPECT_DOUBLE_EQ(south[0], north[0]);
    EXPECT_DOUBLE_EQ(south[1], north[1]);
  }
  // A median of 1 makes the results the ratios themselves.
  double january[2] = {1.0};
  decileSaison(january, 1, 0.3, 2, probabilities);
  EXPECT_NEAR(january[0], 0.85, 1e-12);
  EXPECT_NEAR(january[1], 1.5, 1e-12);
}

TEST(ValeurProbabiliteTest, LevelRatiosInterpolateInDipAndSolarIndex) {
  tableRS rs;
  for (int c = 0; c < kRsDipClasses; ++c) {
    for (int h = 0; h < kRsHours; ++h) {
      rs.valeur[c][h][0] = 80.0 + c;   // p >= 50 at IR5 0
      rs.valeur[c][h][1] = 60.0 + c;   // p >= 50 at IR5 200
      rs.valeur[c][h][2] = 110.0 + h;  // p < 50 at IR5 0
      rs.valeur[c][h][3] = 130.0 + h;  // p < 50 at IR5 200
    }
  }
  struct Case {
    const char* name;
    double lon_deg, dip_deg;
    int hour, ir5;
    double rU, rL;
  };
  // At the equator the modified dip is the dip itself, in radians.
  const double halfClass_deg = 0.25 / kDegToRad;
  // Dip class n sits at index n - 1, so class 5 gives 84 % and hour 3 gives 113 %. IR5 100
  // averages the two solar columns: (84 + 64) / 2 = 74. At 90 degrees east, 22 h UT is 28 h,
  // wrapped to 4 h, hence 1.14.
  const Case cases[] = {
      {"class 5 boundary, IR5 0", 0.0, 0.0, 3, 0, 0.84, 1.13},
      {"halfway between classes 5 and 6", 0.0, halfClass_deg, 3, 0, 0.845, 1.13},
      {"IR5 100 halves the solar change", 0.0, 0.0, 3, 100, 0.74, 1.23},
      {"beyond the last breakpoint takes class 10", 0.0, 170.0, 0, 0, 0.89, 1.10},
      {"below the first breakpoint takes class 1", 0.0, -170.0, 0, 0, 0.80, 1.10},
      {"local hour from the longitude", 90.0, 0.0, 22, 0, 0.84, 1.14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RapportsNiveau r = rapportsNiveau(rs, c.lon_deg * kDegToRad, 0.0, c.dip_deg * kDegToRad, c.hour, c.ir5);
    EXPECT_NEAR(r.rU, c.rU, 1e-6);
    EXPECT_NEAR(r.rL, c.rL, 1e-6);
  }
}

// Signal and noise rise towards 90 % while the E layer falls, so the ratios at 30 and 90 % lie on
// opposite sides of 1 in each direction.
TEST(ValeurProbabiliteTest, FixedAccessorsUseTheirRatios) {
  const int probabilities[] = {30, 50, 90};
  double e[3] = {2.0}, signal[3] = {2.0}, noise[3] = {2.0};
  decileCoucheE(e, 3, probabilities);
  decileSignal(signal, 3, probabilities);
  decileBruit(noise, 3, probabilities);
  EXPECT_NEAR(e[0], 2.04, 1e-9);
  EXPECT_NEAR(e[2], 1.90, 1e-9);
  EXPECT_NEAR(signal[0], 1.96, 1e-9);
  EXPECT_NEAR(signal[2], 2.08, 1e-9);
  EXPECT_NEAR(noise[0], 1.2, 1e-9);
  EXPECT_NEAR(noise[1], 2.0, 1e-9);
  EXPECT_NEAR(noise[2], 6.0, 1e-9);
}

}  // namespace
