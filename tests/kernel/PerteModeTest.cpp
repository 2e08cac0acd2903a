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
GeometrieMode twoHopMode()
{
    GeometrieMode g;
    g.elevation_rad = 10.0 * kDegToRad;
    g.nSol = 2;
    g.sol[0].classe = 5;
    g.sol[1].classe = 3;
    return g;
}

TEST(PerteModeTest, LossAndFieldStrengthOfOneModeByHand)
{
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

TEST(PerteModeTest, OneHopModeHasNoGroundReflection)
{
    GeometrieMode g = twoHopMode();
    g.nSol = 1;
    EXPECT_EQ(pertesReflexionSol(g, 10.0), 0.0);
    EXPECT_NEAR(perteMode(0.0, 1.0, 0.0), 20.0 + kLzP533_db, kToleranceDb);
}

TEST(PerteModeTest, FieldStrengthRisesTenDbForTenTimesThePower)
{
    EXPECT_NEAR(champMode(10.0, 3.0, 2.0, 120.0) - champMode(1.0, 3.0, 2.0, 120.0), 10.0, kToleranceDb);
    EXPECT_EQ(gainPlancher(-31.0), -30.0);
    EXPECT_EQ(gainPlancher(-29.0), -29.0);
}

}  // namespace
