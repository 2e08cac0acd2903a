#include "kernel/geometry/GeometrieSaut.h"
#include "kernel/geometry/SautsMode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace kernel;

constexpr double kEarthRadius_km = 6371.2;

double delayAtHeight(double range_km, double height_km, double elevation_deg) {
  const double theta = range_km / kEarthRadius_km;
  return 2.0 * std::sin(theta / 2.0) * (kEarthRadius_km + height_km) / std::cos(elevation_deg * 0.017453292) / 300000.0;
}

TEST(GeometrieSautTest, VerticalIncidenceReflectsTheSoundingFrequency) {
  const ValeursReflexion low = hauteurReflexion(0.5, 8.0, 250.0, 96.0, 0.0);
  EXPECT_DOUBLE_EQ(low.obliqueFrequency_mhz, 0.5);
  // A parabolic layer of base 250 km and semi-thickness 96 km at f / fc = t = 0.0625:
  // virtual height 250 + 96 x (t / 2) ln((1 + t) / (1 - t)) = 250 + 96 x 0.03125 x 0.125163
  // = 250.3755; true height 250 + 96 x (1 - sqrt(1 - t^2)) = 250 + 96 x 0.0019550 = 250.1877.
  EXPECT_NEAR(low.virtualHeight_km, 250.3755, 1e-4);
  EXPECT_NEAR(low.trueHeight_km, 250.1877, 1e-4);
  // At the critical frequency the ray just gets through.
  EXPECT_DOUBLE_EQ(hauteurReflexion(8.0, 8.0, 250.0, 96.0, 0.0).virtualHeight_km, 999.9);
}

TEST(GeometrieSautTest, LayerBelowTheSoundingFrequencyStaysFinite) {
  const double theta = 1000.0 / kEarthRadius_km;
  for (double fc : {0.05, 0.0, -0.05}) {
    SCOPED_TRACE(fc);
    const ValeursReflexion v = hauteurReflexion(0.1, fc, 110.0, 25.0, theta);
    EXPECT_DOUBLE_EQ(v.virtualHeight_km, 999.9);
    EXPECT_TRUE(std::isfinite(v.obliqueFrequency_mhz));
    EXPECT_TRUE(std::isfinite(geometrieSaut(10.0, fc, 110.0, 25.0, 1000.0, 5.0)));
  }
}

TEST(GeometrieSautTest, DelayGrowsWithFrequencyWithinTheLayer) {
  const double range_km = 1500.0;
  const double elevation_deg = 12.0;
  double previous = 0.0;
  for (double f : {3.0, 6.0, 9.0, 12.0}) {
    SCOPED_TRACE(f);
    const double delay = geometrieSaut(f, 7.0, 250.0, 96.0, range_km, elevation_deg);
    EXPECT_GE(delay, delayAtHeight(range_km, 250.0, elevation_deg) - 1e-12);
    EXPECT_LE(delay, delayAtHeight(range_km, 999.9, elevation_deg));
    EXPECT_GE(delay, previous);
    previous = delay;
  }
}

TEST(GeometrieSautTest, HopThatCannotCarryTheFrequencyUsesItsHighestPoint) {
  // Far above what a 500-km hop can carry with foF2 = 5 MHz: the delay is that of
  // the hop's highest oblique frequency, whatever f.
  const double at40 = geometrieSaut(40.0, 5.0, 250.0, 96.0, 500.0, 30.0);
  const double at60 = geometrieSaut(60.0, 5.0, 250.0, 96.0, 500.0, 30.0);
  EXPECT_DOUBLE_EQ(at40, at60);
}

TEST(GeometrieSautTest, DelaysStayFiniteOverAWideSweep) {
  for (double fc : {0.5, 2.0, 8.0, 15.0}) {
    for (double range_km : {100.0, 1000.0, 3000.0, 4000.0}) {
      for (double f : {1.0, 5.0, 12.0, 30.0, 50.0}) {
        const double delay = geometrieSaut(f, fc, 250.0, 96.0, range_km, 5.0);
        ASSERT_TRUE(std::isfinite(delay)) << fc << " " << range_km << " " << f;
        EXPECT_GT(delay, 0.0);
      }
    }
  }
}

TEST(GeometrieSautTest, FEFElementLowersTheModeDelay) {
  const PorteesSaut portees{800.0, 850.0, 2000.0, 800.0};
  const CoucheSaut twoF[] = {{'F', 9.0, 280.0}, {'F', 9.0, 280.0}};
  const CoucheSaut fef[] = {{'F', 9.0, 280.0}, {'M', 3.0, 0.0}, {'F', 9.0, 280.0}};
  const double withoutM = sautsMode(twoF, 2, portees, 12.0, 8.0);
  const double withM = sautsMode(fef, 3, portees, 12.0, 8.0);
  EXPECT_LT(withM, withoutM);
  EXPECT_NEAR(withoutM - withM, geometrieSaut(12.0, 3.0, 100.0, 25.0, 800.0, 8.0), 1e-12);
  // One F hop, by itself.
  EXPECT_DOUBLE_EQ(sautsMode(twoF, 1, portees, 12.0, 8.0), geometrieSaut(12.0, 9.0, 280.0, 96.0, 2000.0, 8.0));
}

// A hop's first search and samples kept over its frequencies, in any order, and a record shared
// by hops in turn (each starting it again), give every delay to the last bit; so do forty
// frequencies on each hop, whose searches sample far more vertical frequencies than a record
// keeps (those pushed out are computed again).
TEST(GeometrieSautTest, KeptFirstSearchGivesTheSameDelays) {
  struct Couche {
    double fc_mhz, h0_km, ym_km, range_km;
  };
  const Couche couches[] = {
      {9.0, 280.0, 96.0, 2000.0},
      {3.2, 100.0, 25.0, 1200.0},
      {11.5, 320.0, 96.0, 3800.0},
  };
  struct Ordre {
    const char* nom;
    std::vector<double> frequences;
  };
  std::vector<double> quarante;
  for (int i = 0; i < 40; ++i) quarante.push_back(2.0 + 0.7 * i);
  const Ordre ordres[] = {
      {"rising", {2.0, 3.2, 4.5, 7.0, 9.0, 11.5, 12.0, 15.5, 21.0, 29.9, 45.0}},
      {"forty from 2 MHz", quarante},
      {"falling", {45.0, 29.9, 21.0, 15.5, 12.0, 11.5, 9.0, 7.0, 4.5, 3.2, 2.0}},
      {"mixed, at and around the critical frequencies", {21.0, 3.2, 9.0, 11.5 - 1.5E-6, 2.0, 11.5, 29.9, 9.0, 4.5}},
  };
  for (const Ordre& o : ordres) {
    SCOPED_TRACE(o.nom);
    RechercheSaut parCouche[3];
    RechercheSaut partagee;
    for (double f : o.frequences) {
      for (int c = 0; c < 3; ++c) {
        const Couche& l = couches[c];
        SCOPED_TRACE(std::to_string(l.fc_mhz) + " MHz layer, " + std::to_string(f) + " MHz");
        const double attendu = geometrieSaut(f, l.fc_mhz, l.h0_km, l.ym_km, l.range_km, 10.0);
        EXPECT_EQ(geometrieSaut(f, l.fc_mhz, l.h0_km, l.ym_km, l.range_km, 10.0, &parCouche[c]), attendu);
        EXPECT_EQ(geometrieSaut(f, l.fc_mhz, l.h0_km, l.ym_km, l.range_km, 10.0, &partagee), attendu);
      }
    }
  }
}

}  // namespace
