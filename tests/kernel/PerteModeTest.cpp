#include "kernel/PerteMode.h"

#include "kernel/KernelConstants.h"
#include "kernel/ReflexionSol.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kernel;

constexpr double kToleranceDb = 1e-9;
// ITU-R P.533-14, section 5.2.1: Lz, the losses not otherwise included, 9.14 dB per mode.
constexpr double kLzP533_db = 9.14;

// A two-hop mode over average land, then sea: one reflection at the middle ground point;
// the last ground point is the receiver.
GeometrieMode twoHopMode() {
  GeometrieMode g;
  g.elevation_rad = 10.0 * kDegToRad;
  g.nSol = 2;
  g.sol[0].classe = 5;
  g.sol[1].classe = 3;
  return g;
}

TEST(PerteModeTest, LossAndFieldStrengthOfOneModeByHand) {
  const GeometrieMode g = twoHopMode();
  // Class 5 at 10 degrees and 10 MHz reflects with 3.19898 dB (Fresnel coefficients).
  const double ground_db = pertesReflexionSol(g, 10.0);
  EXPECT_NEAR(ground_db, 3.1989803344578744, 1e-6);
  // X = 0.5 and A = 2.0: L = 20 x 0.5 + 20 x 2.0 + 3.19898 + Lz, once for the mode
  // whatever its number of hops.
  const double loss_db = perteMode(0.5, 2.0, ground_db);
  EXPECT_NEAR(loss_db, 53.1989803344578744 + kLzP533_db, 1e-6);
  // 1.5 kW: 1.76091 + 104.8 + 0 - 62.33898 + (-40 floored to -30).
  EXPECT_NEAR(champMode(1.5, 0.0, -40.0, loss_db), 1.7609125905568124 + 104.8 - 62.3389803344578744 - 30.0, 1e-6);
}

TEST(PerteModeTest, OneHopModeHasNoGroundReflection) {
  GeometrieMode g = twoHopMode();
  g.nSol = 1;
  EXPECT_EQ(pertesReflexionSol(g, 10.0), 0.0);
  EXPECT_NEAR(perteMode(0.0, 1.0, 0.0), 20.0 + kLzP533_db, kToleranceDb);
}

// A mode whose MUF is 12 MHz on 10 % of the days, 10 MHz on half of them and 8 MHz on 90 %:
// at f the mode carries on the share S of the days whose MUF reaches f, -10 log10 S dB less
// than on a day that supports it. At the deciles and the median S is 0.1, 0.5 and 0.9.
TEST(PerteModeTest, LossOfTheDaysWhoseMufFallsBelowTheFrequency) {
  const double deciles[kNombreDecilesMuf] = {12.0, 10.0, 8.0};
  const struct {
    double f;
    double expected_db;
  } cases[] = {
      {10.0, 3.0103},  // half the days
      {8.0, 0.4576},   // -10 log10 0.9
      {12.0, 10.0},    // -10 log10 0.1
      {2.0, 0.0},      // far below: every day
      {9.0, 1.3125},   // z = 1 / (2 / 1.2816) = 0.6408: S = 0.7392
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    EXPECT_NEAR(perteApprocheMuf_db(c.f, deciles), c.expected_db, 0.001);
  }
  const double unknown[kNombreDecilesMuf] = {};
  EXPECT_EQ(perteApprocheMuf_db(10.0, unknown), 0.0);
  const double noMuf[kNombreDecilesMuf] = {1.0e20, 1.0e20, 1.0e20};
  EXPECT_EQ(perteApprocheMuf_db(10.0, noMuf), 0.0);
}

TEST(PerteModeTest, FieldStrengthRisesTenDbForTenTimesThePower) {
  EXPECT_NEAR(champMode(10.0, 3.0, 2.0, 120.0) - champMode(1.0, 3.0, 2.0, 120.0), 10.0, kToleranceDb);
  EXPECT_EQ(gainPlancher(-31.0), -30.0);
  EXPECT_EQ(gainPlancher(-29.0), -29.0);
}

}  // namespace
