#include "kernel/geometry/AngleWrap.h"
#include "kernel/geometry/GeometrieMode.h"
#include "kernel/geometry/GrandCercle.h"
#include "kernel/geometry/PorteeSaut.h"
#include "kernel/geometry/TableModes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using namespace kernel;

TEST(TableModesTest, DistanceWindowsIncludeTheMinimumAndExcludeTheMaximum) {
  struct Case {
    int mode;
    double distance_km;
    bool candidate;
  };
  const Case cases[] = {
      {1, 0.0, true},      {1, 3499.9, true},    {1, 3500.0, false}, {8, 2250.0, false},
      {8, 2249.0, true},   {2, 1499.9, false},   {2, 1500.0, true},  {20, 4000.0, true},
      {24, 16000.0, true}, {25, 24031.3, false}, {37, 6850.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    SCOPED_TRACE(c.distance_km);
    EXPECT_EQ(modeCandidat(c.mode, c.distance_km), c.candidate);
  }
}

TEST(TableModesTest, NamesAreSevenCharactersAndLayersCount) {
  EXPECT_STREQ(tableModes(23).nom, "2F-E+2F");
  EXPECT_STREQ(tableModes(11).nom, "E+F    ");
  for (int m = 1; m <= kNombreModes; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(std::strlen(tableModes(m).nom), 7u);
    EXPECT_EQ(std::strlen(tableModes(m).couches), 8u);
  }
  const ComptesCouches c = compterCouches(23);  // FMF
  EXPECT_EQ(c.nF, 2);
  EXPECT_EQ(c.nM, 1);
  EXPECT_EQ(c.nE + c.nS, 0);
}

TEST(TableModesTest, HopsCountAnFEFElementTwice) {
  const struct {
    int mode;
    int hops;
  } cases[] = {{1, 1}, {4, 4}, {8, 1}, {11, 2}, {19, 4}, {20, 2}, {21, 3}, {23, 4}, {24, 6}, {31, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(tableModes(c.mode).nom);
    EXPECT_EQ(nombreSauts(compterCouches(c.mode)), c.hops);
  }
}

// Elevation of a ray reflected by a mirror at height_km over one hop of hop_km.
double mirrorElevationDeg(double hop_km, double height_km) {
  const double theta = hop_km / 2.0 / kEarthRadius_km;
  return std::atan(1.0 / std::tan(theta) - kEarthRadius_km / (kEarthRadius_km + height_km) / std::sin(theta)) *
         kRadToDeg;
}

// The hops of each mode at its elevation add up to the path, and a thick layer
// reflects like a mirror between its base and its base plus its semi-thickness.
TEST(GeometrieModeTest, ElevationMakesTheHopsCoverThePath) {
  struct Case {
    int mode;
    double distance_km;
    int hops;
    double base_km;
    double semiThickness_km;
  };
  const Case cases[] = {
      {1, 1000.0, 1, 240.0, 96.0}, {1, 3000.0, 1, 240.0, 96.0},  {2, 3000.0, 2, 240.0, 96.0},
      {3, 5000.0, 3, 240.0, 96.0}, {4, 10000.0, 4, 240.0, 96.0}, {8, 500.0, 1, 100.0, 25.0},
      {8, 1500.0, 1, 100.0, 25.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    SCOPED_TRACE(c.distance_km);
    const double beta = elevationMode(c.mode, c.distance_km);
    const char layer = tableModes(c.mode).couches[0];
    EXPECT_NEAR(c.hops * porteeSaut(beta, layer), c.distance_km, 1.0);
    const double hop = c.distance_km / c.hops;
    EXPECT_GT(beta * kRadToDeg, mirrorElevationDeg(hop, c.base_km));
    EXPECT_LT(beta * kRadToDeg, mirrorElevationDeg(hop, c.base_km + c.semiThickness_km));
  }
}

TEST(GeometrieModeTest, CompositeModesCoverThePathToo) {
  const int modes[] = {11, 16, 20, 21, 23, 24, 25, 29};
  const double lengths[] = {3000.0, 7000.0, 4000.0, 7000.0, 9000.0, 20000.0, 22000.0, 3000.0};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(modes[i]);
    const double beta = elevationMode(modes[i], lengths[i]);
    const ComptesCouches n = compterCouches(modes[i]);
    const double rF = porteeSaut(beta, 'F');
    const double total = n.nM * (2.0 * rF - porteeSaut(beta, 'M')) + n.nF * rF + n.nE * porteeSaut(beta, 'E') +
                         n.nS * porteeSaut(beta, 'S');
    EXPECT_NEAR(total, lengths[i], 1.0);
  }
}

TEST(GeometrieModeTest, TwoHopFModePlacesItsPointsAlongThePath) {
  const double lonTx = -5.0 * kDegToRad;  // west of Greenwich
  const double latTx = 45.0 * kDegToRad;
  const double azimuth = 80.0 * kDegToRad;
  GeometrieMode g;
  int asked = 0;
  listeModes(
      2, lonTx, latTx, 3000.0, azimuth,
      [&asked](double, double) {
        ++asked;
        return 3;
      },
      g);
  EXPECT_EQ(g.nReflexion, 2);
  EXPECT_EQ(g.nAbsorption, 4);
  EXPECT_EQ(g.nTraverseeE, 4);
  EXPECT_EQ(g.nSol, 2);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(g.sol[0].classe, 3);

  // Reflections at a quarter and three quarters of the path, the last ground
  // point at the receiver.
  double lon = 0.0, lat = 0.0;
  const double expected_km[] = {750.0, 2250.0};
  for (int i = 0; i < 2; ++i) {
    geometrieControle(lonTx, latTx, azimuth, expected_km[i], lon, lat);
    EXPECT_NEAR(g.reflexion[i].lon_rad, lon, 1e-3);
    EXPECT_NEAR(g.reflexion[i].lat_rad, lat, 1e-3);
    EXPECT_EQ(g.reflexion[i].couche, 'F');
    EXPECT_GT(g.reflexion[i].inclinaison_rad, 0.0);  // northern hemisphere
  }
  geometrieControle(lonTx, latTx, azimuth, 3000.0, lon, lat);
  EXPECT_NEAR(g.sol[1].lon_rad, lon, 1e-3);
  EXPECT_NEAR(g.sol[1].lat_rad, lat, 1e-3);
  EXPECT_TRUE(g.absorption[0].montant);
  EXPECT_FALSE(g.absorption[1].montant);
  for (int i = 0; i < g.nAbsorption; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(g.absorption[i].lon_rad, 0.0);
    EXPECT_LT(g.absorption[i].lon_rad, 2.0 * kPi);
    EXPECT_GT(g.absorption[i].gyrofrequence_mhz, 0.7);
    EXPECT_LT(g.absorption[i].gyrofrequence_mhz, 1.7);
  }
  EXPECT_TRUE(std::isfinite(g.termeA));
}

TEST(GeometrieModeTest, LongPathModesEndAtTheReceiver) {
  // Paris - Wellington: 18989 km short, 21042 km long; 7F runs the long path.
  const double latTx = 48.85 * kDegToRad, lonTx = 2.35 * kDegToRad;
  const double latRx = -41.3 * kDegToRad, lonRx = 174.8 * kDegToRad;
  double d = 0.0, azimuthTx = 0.0;
  distanceAzimut(latRx, lonRx, latTx, lonTx, d, azimuthTx);
  const double longPath_km = kPi * 2.0 * kEarthRadius_km - d;
  ASSERT_TRUE(modeCandidat(25, longPath_km));
  GeometrieMode g;
  listeModes(25, lonTx, latTx, longPath_km, azimuthTx + kPi, nullptr, g);
  ASSERT_EQ(g.nSol, 7);
  EXPECT_NEAR(g.sol[6].lat_rad, latRx, 2e-3);
  EXPECT_NEAR(g.sol[6].lon_rad, lonRx, 2e-3);
  // The last absorption point, beyond the transmitter's antipode, is where
  // the long path leaving the receiver puts it.
  double dBack = 0.0, azimuthRx = 0.0;
  distanceAzimut(latTx, lonTx, latRx, lonRx, dBack, azimuthRx);
  const double beta = g.elevation_rad;
  const double x80_km = kEarthRadius_km * (std::acos(std::cos(beta) * 0.98759919) - beta);
  ASSERT_GT(longPath_km - x80_km, kPi * kEarthRadius_km);
  double lon = 0.0, lat = 0.0;
  geometrieControle(lonRx, latRx, azimuthRx + kPi, x80_km, lon, lat);
  ASSERT_EQ(g.nAbsorption, 14);
  EXPECT_NEAR(g.absorption[13].lat_rad, lat, 2e-3);
  EXPECT_NEAR(g.absorption[13].lon_rad, lon, 2e-3);
}

TEST(GeometrieModeTest, StationAtAPoleGivesFinitePoints) {
  for (double lat_deg : {90.0, -90.0}) {
    SCOPED_TRACE(lat_deg);
    GeometrieMode g;
    listeModes(3, -1.0, lat_deg * kDegToRad, 6000.0, 0.0, nullptr, g);
    for (int i = 0; i < g.nReflexion; ++i) {
      EXPECT_TRUE(std::isfinite(g.reflexion[i].lat_rad));
      EXPECT_GE(g.reflexion[i].lon_rad, 0.0);
      EXPECT_LT(g.reflexion[i].lon_rad, 2.0 * kPi);
      EXPECT_TRUE(std::isfinite(g.reflexion[i].gyrofrequence_mhz));
    }
    for (int i = 0; i < g.nAbsorption; ++i) {
      EXPECT_TRUE(std::isfinite(g.absorption[i].declinaison_rad));
      EXPECT_TRUE(std::isfinite(g.absorption[i].azimut_rad));
    }
    EXPECT_TRUE(std::isfinite(g.termeA));
  }
}

TEST(GeometrieModeTest, FEFElementAddsThreeReflections) {
  GeometrieMode g;
  listeModes(20, 0.1, 0.5, 4000.0, 1.0, nullptr, g);
  ASSERT_EQ(g.nReflexion, 3);
  EXPECT_EQ(g.reflexion[0].couche, 'F');
  EXPECT_EQ(g.reflexion[1].couche, 'M');
  EXPECT_EQ(g.reflexion[2].couche, 'F');
  EXPECT_EQ(g.nSol, 1);
  EXPECT_EQ(g.sol[0].classe, 0);
}

TEST(PorteeSautTest, ModeTermFollowsItsShortPathBranches) {
  // Below 250 km one-hop modes use their fitted straight lines; at 125 km the slope counts
  // half, and one hop adds (2 + 1) / 20 = 0.15.
  EXPECT_NEAR(termeMode(125.0, 1.0, 0, 1, 0, 0), 2.79, 1e-6);  // 2.58 + 0.06 + 0.15
  EXPECT_NEAR(termeMode(125.0, 1.0, 1, 0, 0, 0), 2.50, 1e-6);  // 2.21 + 0.14 + 0.15
  // At the antipode the path term vanishes and only the focusing term is left. By hand,
  // beta = 0.05, s = sin beta = 0.0499792:
  //   K2 = 457 + 319.867 - 53.570 + 3.170 - 0.066 = 726.400
  //   6F: Q = 6 K2 = 4358.40, W = Z = 320 x 6 = 1920, W Q = 8.36813e6
  //   A = log10(8.36813e6) / 2 + (12 + 1) / 20 = 6.92263 / 2 + 0.65 = 4.11131
  EXPECT_NEAR(termeMode(kPi * kEarthRadius_km, 0.05, 0, 6, 0, 0), 4.11131, 1e-4);
  // One E hop of 1000 km at beta = 0.2, by hand: s = 0.198669,
  //   K1 = 163 + 99.076 - 21.096 + 10000 s exp(-8 s) (405.399) = 646.379 = Q (no F hop: Z = 0)
  //   W = sin(1000 / 6371.2) x 6371.2 / cos 0.2 = 0.156313 x 6371.2 / 0.980067 = 1016.155
  //   A = log10(1016.155 x 646.379) / 2 + (2 + 1) / 20 = 5.81745 / 2 + 0.15 = 3.05872
  EXPECT_NEAR(termeMode(1000.0, 0.2, 1, 0, 0, 0), 3.05872, 1e-4);
}

}  // namespace
