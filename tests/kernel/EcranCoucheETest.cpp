#include "kernel/EcranCoucheE.h"

#include "kernel/LayerE.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace kernel;

constexpr int kHour = 12;

TEST(EcranCoucheETest, HighestCrossingTimesTheFactorAtEachProbability)
{
    GeometrieMode g;
    listeModes(1, 0.1, 0.8, 1000.0, 1.0, nullptr, g);
    ASSERT_EQ(g.nTraverseeE, 2);
    double median = 0.0;
    for (int j = 0; j < g.nTraverseeE; ++j)
        median = std::max(median, foE(g.traverseeE[j].lon_rad, g.traverseeE[j].lat_rad, 6, 100, kHour));
    median *= 1.80;  // 1F over 1000 km: column 4 of row 1

    const int probabilites[] = {30, 50, 90};
    double ecran[kMaxProbabilities][kHours] = {};
    frequenceEcran(g, 1, 1000.0, 6, 100, 3, probabilites, kHour, kHour, ecran);
    EXPECT_NEAR(ecran[0][kHour], 0.98 * median, 1e-9);
    EXPECT_NEAR(ecran[1][kHour], median, 1e-9);
    EXPECT_NEAR(ecran[2][kHour], 1.04 * median, 1e-9);
    EXPECT_EQ(ecran[1][kHour + 1], 0.0);  // hours outside the study are left alone
}

TEST(EcranCoucheETest, NightScreeningIsTheFloorOfFoETimesTheFactor)
{
    // June, IR5 100, 0 h UT: both crossing points of a 1F hop of 1000 km from 46 S 6 E lie in
    // the southern winter's night (sun 150 degrees or more from the zenith, set for 7 hours),
    // where foE keeps its floor 0.38 sqrt(1 + 0.0065 x 100) = 0.38 x 1.284523 = 0.488119 MHz.
    // With the factor 1.80 (1F over 1000 km) the median screening frequency is 0.878614 MHz;
    // at 30 % x 0.98 = 0.861042, at 90 % x 1.04 = 0.913759.
    GeometrieMode g;
    listeModes(1, 0.1, -0.8, 1000.0, 1.0, nullptr, g);
    ASSERT_EQ(g.nTraverseeE, 2);
    const int probabilites[] = {30, 50, 90};
    double ecran[kMaxProbabilities][kHours] = {};
    frequenceEcran(g, 1, 1000.0, 6, 100, 3, probabilites, 0, 0, ecran);
    EXPECT_NEAR(ecran[0][0], 0.861042, 1e-5);
    EXPECT_NEAR(ecran[1][0], 0.878614, 1e-5);
    EXPECT_NEAR(ecran[2][0], 0.913759, 1e-5);
}

TEST(EcranCoucheETest, EModeIsNotScreened)
{
    GeometrieMode g;
    listeModes(8, 0.1, 0.8, 1000.0, 1.0, nullptr, g);
    ASSERT_EQ(g.nTraverseeE, 0);
    const int probabilites[] = {50};
    double ecran[kMaxProbabilities][kHours] = {};
    ecran[0][kHour] = 7.0;
    frequenceEcran(g, 8, 1000.0, 6, 100, 1, probabilites, kHour, kHour, ecran);
    EXPECT_EQ(ecran[0][kHour], 0.0);
}

}  // namespace
