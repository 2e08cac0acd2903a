#include "kernel/geometry/CoordonneesGeomCor.h"
#include "kernel/ionosphere/Absorption.h"
#include "kernel/run/KernelConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace kernel;

// A grid whose corrected coordinates are the geographic ones shifted in
// longitude: bilinear interpolation then reproduces them exactly.
std::unique_ptr<grilleGeomCor> grilleDecalee(double shift_deg) {
  auto g = std::make_unique<grilleGeomCor>();
  for (int r = 0; r < kGeomCorRows; ++r)
    for (int c = 0; c < kGeomCorColumns; ++c)
      g->point[r][c] = {88.0f - 2.0f * r, static_cast<float>(std::fmod(5.0 * c + shift_deg, 360.0))};
  return g;
}

TEST(CoordonneesGeomCorTest, InterpolatesTheGridAndItsPoles) {
  const auto g = grilleDecalee(0.0);
  struct Case {
    const char* name;
    double lat_deg, lon_deg;
    double cgmLat_deg, cgmLon_deg;
  };
  const Case cases[] = {
      {"grid point", 40.0, 100.0, 40.0, 100.0},
      {"inside a cell", 41.3, 102.5, 41.3, 102.5},
      {"west longitude wraps", 41.3, -75.0, 41.3, 285.0},
      {"across the seam", -10.0, 357.5, -10.0, 357.5},
      {"south pole", -90.0, 33.0, -74.5, 17.3},
      {"towards the north pole", 89.0, 0.0, 84.8, 84.9},
      {"at the north corrected pole", 80.0, 280.0, 90.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CoordonneesGeomCor r = coordonneesGeomCor(*g, c.lat_deg, c.lon_deg);
    EXPECT_NEAR(r.latitude_deg, c.cgmLat_deg, 1e-9);
    EXPECT_NEAR(r.longitude_deg, c.cgmLon_deg, 1e-9);
  }
}

TEST(CoordonneesGeomCorTest, LongitudeAbove360IsReduced) {
  const auto g = grilleDecalee(3.0);
  const CoordonneesGeomCor r = coordonneesGeomCor(*g, 20.0, 359.0);
  EXPECT_NEAR(r.longitude_deg, 2.0, 1e-9);
}

TEST(CoordonneesGeomCorTest, FanAroundTheNorthPoleStaysBetweenPoleAndRing) {
  const auto g = grilleDecalee(0.0);
  for (double lat = 79.0; lat <= 81.0; lat += 0.5) {
    for (double lon = 276.0; lon <= 284.0; lon += 2.0) {
      SCOPED_TRACE(lat);
      SCOPED_TRACE(lon);
      const CoordonneesGeomCor r = coordonneesGeomCor(*g, lat, lon);
      EXPECT_GE(r.latitude_deg, 76.0);
      EXPECT_LE(r.latitude_deg, 90.0);
      EXPECT_TRUE(std::isfinite(r.longitude_deg));
    }
  }
}

// With corrected longitudes equal to geographic ones the magnetic local time
// is the mean solar time within the equation of time (about 16 minutes).
TEST(CoordonneesGeomCorTest, MagneticLocalTimeFollowsTheSun) {
  const auto g = grilleDecalee(0.0);
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    // 187 E: 18:28 local at 6 UT (west of magnetic midnight), 6:28 at 18 UT.
    EXPECT_EQ(heureMagnetiqueLocale(*g, 1995, month, 6, 187), 18);
    EXPECT_EQ(heureMagnetiqueLocale(*g, 2010, month, 18, 187), 6);
    EXPECT_EQ(heureMagnetiqueLocale(*g, 2010, month, 0, 97), 6);
  }
}

TEST(AbsorptionTest, IndexByDayNightAndWinter) {
  // Night: only the solar-index term.
  EXPECT_NEAR(indiceAbsorption(0.0, 0.0, 3, 100, 0), 0.54 * 2.3, 1e-12);
  // Day at the equator: below the overhead-sun value.
  const double noon = indiceAbsorption(0.0, 0.0, 3, 0, 12);
  EXPECT_GT(noon, 15.0);
  EXPECT_LE(noon, 21.5);
  // Winter anomaly: at 60 N in January the index is that of a 40 N noon sun
  // scaled by the point's own zenith angle, so larger than without it.
  const double lat60 = 60.0 * kDegToRad;
  const double january = indiceAbsorption(0.0, lat60, 1, 0, 12);
  const double cosChi = std::cos(lat60 - (-20.9 * kDegToRad));
  EXPECT_GT(january, 21.5 * std::pow(cosChi, 0.75));
}

TEST(AbsorptionTest, HighLatitudeIndexStartsAboveFiftyDegrees) {
  const auto grid = grilleDecalee(0.0);
  ContexteAbsorption ctx;
  ctx.annee = 2000;
  ctx.mois = 12;
  ctx.ir5 = 100;
  ctx.geomCor = grid.get();
  const int probabilities[] = {50};
  GeometrieMode g;
  g.elevation_rad = 0.2;
  g.nAbsorption = 2;
  g.absorption[0].lat_rad = 50.0 * kDegToRad;
  g.absorption[1].lat_rad = 50.01 * kDegToRad;
  const int night = 0;  // longitude 0 at midnight: no regular day absorption
  const AbsorptionMode a = absorptionMode(g, ctx, night, 1, probabilities);
  const double regular = 0.54 * (1.0 + 0.013 * 100);
  EXPECT_NEAR(a.indice[0][0], regular, 1e-9);
  EXPECT_GT(a.indice[1][0], regular);
  EXPECT_GT(a.terme(0, 10.0), 0.0);
  EXPECT_GT(a.terme(0, 5.0), a.terme(0, 10.0));
}

}  // namespace
