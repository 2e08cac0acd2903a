#include "kernel/ionosphere/CoucheE.h"
#include "kernel/ionosphere/MufOperationnelle.h"
#include "kernel/run/KernelConstants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kernel;

TEST(MufOperationnelleTest, PowerAndGainChooseTheCorrection) {
  const double basic = 20.0, gyro = 1.2;
  // 1 kW: e = 104.8 + G.
  EXPECT_DOUBLE_EQ(mufOperationnelle(basic, gyro, 1.0, -24.81, 1, 0), basic);
  EXPECT_DOUBLE_EQ(mufOperationnelle(basic, gyro, 1.0, -24.8 + 1e-9, 1, 0), basic + 0.6);
  EXPECT_DOUBLE_EQ(mufOperationnelle(basic, gyro, 1.0, 5.19, 1, 0), basic + 0.6);
  // From e = 110 the larger of the seasonal ratio and the gyro term.
  EXPECT_NEAR(mufOperationnelle(basic, gyro, 1.0, 5.2 + 1e-9, 1, 0), basic * 1.13, 1e-12);
  EXPECT_NEAR(mufOperationnelle(basic, gyro, 1.0, 5.2 + 1e-9, 3, 12), basic + 0.6, 1e-12);
  EXPECT_NEAR(mufOperationnelle(basic, gyro, 10.0, 20.0, 2, 10), basic * 1.05, 1e-12);
}

TEST(MufOperationnelleTest, SeasonsFollowTheHemisphere) {
  const int north[12] = {1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 1, 1};
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(saisonMuf(m, 0.5), north[m - 1]);
    EXPECT_EQ(saisonMuf(m, -0.5), north[(m + 5) % 12]);
  }
  EXPECT_EQ(heureLocale(-90.0 * kDegToRad, 3), 21);
  EXPECT_EQ(heureLocale(270.0 * kDegToRad, 3), 21);
}

TEST(CoucheETest, DaytimeLayerAboveTheNightFloorAndGrowsWithTheSun) {
  const double lat = 45.0 * kDegToRad;
  // July, noon at longitude 0 against midnight.
  const double noon = foE(0.0, lat, 7, 0, 12);
  const double night = foE(0.0, lat, 7, 0, 0);
  EXPECT_GT(noon, 2.5);
  EXPECT_LT(noon, 4.0);
  EXPECT_GT(noon, night);
  EXPECT_GE(night, 0.38);
  EXPECT_GT(foE(0.0, lat, 7, 150, 12), noon);
  // The night floor grows with the solar index.
  EXPECT_NEAR(foE(0.0, -80.0 * kDegToRad, 7, 100, 0), 0.38 * std::sqrt(1.65), 1e-9);
  // Same local time on the other side of the globe.
  EXPECT_NEAR(foE(180.0 * kDegToRad, lat, 7, 0, 0), noon, 1e-9);
}

}  // namespace
