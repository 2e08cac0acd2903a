#include "kernel/groundwave/ChampOndeSol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kernel {
namespace {

// Field of the published smooth-Earth curves: 1 kW radiated by a short vertical monopole on
// the ground, whose gain over a perfect ground is 4.77 dBi (cymomotive force 300 V).
constexpr double kChampIsotrope1kW_db = 104.8;  // dB(uV/m) at 1 km, 1 kW isotropic
constexpr double kGainMonopoleCourt_db = 4.77;

struct CasPublie {
  const char* nom;
  double permittivite;
  double conductivite_sm;
  double frequence_mhz;
  double distance_km;
  double champ_dbuvm;  // published field strength, dB(uV/m)
  double tolerance_db;
};

// Smooth-Earth values of the ITU-R P.368 method (vertical polarisation, antennas on the
// ground, standard atmosphere) for sea water of low salinity, average land and dry land, as
// the public validation table of an independent implementation of the method gives them
// (NTIA's LFMF program, surface refractivity 315 N-units). Within 1 dB up to 500 km; at
// 1000 km, where tenths of a dB of the roots become whole dB, within 3 dB. The table's
// atmosphere bends the wave a little more than the 4/3 Earth (its effective radius is about
// 8730 km against 8495): over land at 10 MHz, where the field falls fastest with distance,
// that alone makes 1.4 dB at 500 km and 3 dB at 1000 km, hence their wider tolerances.
constexpr CasPublie kCasPublies[] = {
    {"mer 2 MHz 1 km", 80, 1.0, 2.0, 1, 109.5, 1.5},
    {"mer 2 MHz 10 km", 80, 1.0, 2.0, 10, 89.4, 1.0},
    {"mer 2 MHz 100 km", 80, 1.0, 2.0, 100, 67.4, 1.0},
    {"mer 2 MHz 500 km", 80, 1.0, 2.0, 500, 39.0, 1.0},
    {"mer 2 MHz 1000 km", 80, 1.0, 2.0, 1000, 10.8, 3.0},
    {"mer 10 MHz 1 km", 80, 1.0, 10.0, 1, 109.2, 1.5},
    {"mer 10 MHz 10 km", 80, 1.0, 10.0, 10, 87.1, 1.0},
    {"mer 10 MHz 50 km", 80, 1.0, 10.0, 50, 64.4, 1.0},
    {"mer 10 MHz 100 km", 80, 1.0, 10.0, 100, 49.3, 1.0},
    {"mer 10 MHz 500 km", 80, 1.0, 10.0, 500, -23.0, 1.0},
    {"mer 10 MHz 1000 km", 80, 1.0, 10.0, 1000, -105.0, 3.0},
    {"mer 30 MHz 1 km", 80, 1.0, 30.0, 1, 106.9, 1.5},
    {"mer 30 MHz 10 km", 80, 1.0, 30.0, 10, 72.4, 1.5},
    {"mer 30 MHz 100 km", 80, 1.0, 30.0, 100, 20.6, 4.0},
    {"sol moyen 2 MHz 10 km", 22, 0.003, 2.0, 10, 69.4, 1.0},
    {"sol moyen 2 MHz 100 km", 22, 0.003, 2.0, 100, 25.9, 1.0},
    {"sol moyen 2 MHz 500 km", 22, 0.003, 2.0, 500, -28.0, 1.0},
    {"sol moyen 2 MHz 1000 km", 22, 0.003, 2.0, 1000, -85.4, 3.0},
    {"sol moyen 10 MHz 10 km", 22, 0.003, 10.0, 10, 50.5, 1.0},
    {"sol moyen 10 MHz 50 km", 22, 0.003, 10.0, 50, 20.6, 1.0},
    {"sol moyen 10 MHz 100 km", 22, 0.003, 10.0, 100, 4.7, 1.0},
    {"sol moyen 10 MHz 500 km", 22, 0.003, 10.0, 500, -79.4, 1.6},
    {"sol moyen 10 MHz 1000 km", 22, 0.003, 10.0, 1000, -177.8, 3.5},
    {"sol sec 2 MHz 10 km", 15, 0.001, 2.0, 10, 62.7, 1.0},
    {"sol sec 2 MHz 100 km", 15, 0.001, 2.0, 100, 20.0, 1.0},
    {"sol sec 2 MHz 500 km", 15, 0.001, 2.0, 500, -34.4, 1.0},
    {"sol sec 2 MHz 1000 km", 15, 0.001, 2.0, 1000, -92.5, 3.0},
    {"sol sec 7.5 MHz 10 km", 15, 0.001, 7.5, 10, 49.7, 1.5},
    {"sol sec 10 MHz 1 km", 15, 0.001, 10.0, 1, 87.0, 1.5},
    {"sol sec 10 MHz 10 km", 15, 0.001, 10.0, 10, 47.1, 1.0},
    {"sol sec 10 MHz 100 km", 15, 0.001, 10.0, 100, 1.3, 1.0},
    {"sol sec 10 MHz 500 km", 15, 0.001, 10.0, 500, -83.1, 1.6},
    {"sol sec 10 MHz 1000 km", 15, 0.001, 10.0, 1000, -181.9, 3.5},
    {"sol sec 20 MHz 50 km", 15, 0.001, 20.0, 50, 10.3, 1.5},
    {"sol sec 30 MHz 10 km", 15, 0.001, 30.0, 10, 37.4, 1.5},
    {"sol sec 30 MHz 100 km", 15, 0.001, 30.0, 100, -12.9, 4.0},
};

TEST(ChampOndeSolTest, MatchesPublishedSmoothEarthField) {
  for (const CasPublie& c : kCasPublies) {
    SCOPED_TRACE(c.nom);
    const PointsReference reference = pointsReference(c.permittivite, c.conductivite_sm, c.distance_km);
    const double perte_db = champOndeSol(c.permittivite, c.conductivite_sm, c.distance_km, c.frequence_mhz, reference);
    const double champ = kChampIsotrope1kW_db + kGainMonopoleCourt_db - perte_db;
    EXPECT_NEAR(champ, c.champ_dbuvm, c.tolerance_db);
  }
}

// The ground's impedance magnitude K = (k a)^(-1/3) sqrt(e^2 + x^2) / ((e - 1)^2 + x^2)^(1/4),
// with x = 60 sigma lambda, k = 2 pi / lambda and a = 4/3 x 6371.2 km = 8494.933 km, the radius
// of the standard atmosphere's Earth. Worked by hand, step by step:
//   average land, 2 MHz: lambda 150 m, x 27, k a 355835, (k a)^(-1/3) 0.0141118,
//     sqrt(484 + 729) = 34.8281, (441 + 729)^(1/4) = 5.84853: K = 0.084036
//   sea, 10 MHz: lambda 30 m, x 1800, k a 1779175, (k a)^(-1/3) 0.00825266,
//     sqrt(6400 + 3240000) = 1801.777, (6241 + 3240000)^(1/4) = 42.4468: K = 0.350308
//   dry land, 30 MHz: lambda 10 m, x 0.6, k a 5337524, (k a)^(-1/3) 0.00572207,
//     sqrt(225 + 0.36) = 15.0120, (196 + 0.36)^(1/4) = 3.74337: K = 0.022947
TEST(ChampOndeSolTest, ImpedanceOfTheGroundOnTheFourThirdsEarth) {
  const struct {
    const char* nom;
    double permittivite, conductivite_sm, frequence_mhz, k;
  } cas[] = {
      {"sol moyen 2 MHz", 22, 0.003, 2.0, 0.084036},
      {"mer 10 MHz", 80, 1.0, 10.0, 0.350308},
      {"sol sec 30 MHz", 15, 0.001, 30.0, 0.022947},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_NEAR(termesSurface(c.permittivite, c.conductivite_sm, c.frequence_mhz).k, c.k, 2e-4 * c.k);
  }
}

// The effective distance is the chord of the path on the 4/3 Earth, 2 a sin(d / 2a): the half
// angles d / 2a are 0.000588586, 0.0588586 and 0.176576 rad. Over short paths it is the
// flat-Earth distance.
TEST(ChampOndeSolTest, EffectiveDistanceIsTheChordOfTheFourThirdsEarth) {
  const struct { double distance_km, effective_km; } cas[] = {{10.0, 10.000}, {1000.0, 999.423}, {3000.0, 2984.435}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.distance_km);
    EXPECT_NEAR(distanceEffective(c.distance_km), c.effective_km, 0.001);
  }
}

TEST(ChampOndeSolTest, FindsReferenceFrequenciesAroundTheBandOverSea) {
  const PointsReference r = frequencesReference(80, 1.0);
  ASSERT_TRUE(r.faTrouvee);
  ASSERT_TRUE(r.fbTrouvee);
  // K falls with frequency: 0.65 is crossed first, fa sits 0.2 MHz below it, fb 0.2 above 0.5.
  EXPECT_LT(r.fa_mhz, r.fb_mhz);
  EXPECT_GE(termesSurface(80, 1.0, r.fa_mhz + 0.2).k, 0.6);
  EXPECT_LE(termesSurface(80, 1.0, r.fb_mhz - 0.2).k, 0.55);
}

TEST(ChampOndeSolTest, InsideTheBandFollowsTheLineBetweenReferencePoints) {
  const double distance_km = 300;
  const PointsReference r = pointsReference(80, 1.0, distance_km);
  ASSERT_TRUE(r.faTrouvee && r.fbTrouvee);
  const double f = (r.fa_mhz + r.fb_mhz) / 2.0;
  const double k = termesSurface(80, 1.0, f).k;
  ASSERT_GE(k, 0.5);
  ASSERT_LT(k, 0.65);
  EXPECT_NEAR(champOndeSol(80, 1.0, distance_km, f, r), (r.la_db + r.lb_db) / 2.0, 1e-9);
  EXPECT_LT(r.la_db, r.lb_db);  // the loss grows with frequency
}

TEST(ChampOndeSolTest, BetweenBothSeriesTheLargerLossCounts) {
  // At 10 MHz the residue series starts at D1 = 15.5 km and the near field ends at 31 km.
  const double distance_km = 20;
  const PointsReference r = pointsReference(15, 0.001, distance_km);
  const TermesSurface s = termesSurface(15, 0.001, 10.0);
  const double d_km = distanceEffective(distance_km);
  const double proche = ondeSolSerie(s, 15, d_km);
  const double lointain = ondeSolDistance(s, d_km, 10.0, r);
  EXPECT_DOUBLE_EQ(champOndeSol(15, 0.001, distance_km, 10.0, r), std::max(proche, lointain));
}

TEST(ChampOndeSolTest, IsFiniteAndNotNegativeOverTheWholeDomain) {
  const double permittivites[] = {3, 15, 80};
  const double conductivites[] = {0.00001, 0.001, 0.03, 1.0, 5.0};
  const double distances_km[] = {0, 0.4, 1, 7, 15, 40, 300, 1000, 2000};
  for (double e : permittivites) {
    for (double s : conductivites) {
      for (double d : distances_km) {
        const PointsReference r = pointsReference(e, s, d);
        for (double f = 2.0; f <= 50.0; f += 0.5) {
          const double perte = champOndeSol(e, s, d, f, r);
          ASSERT_TRUE(std::isfinite(perte)) << e << " " << s << " " << d << " " << f;
          ASSERT_GE(perte, 0.0);
        }
      }
    }
  }
}

TEST(ChampOndeSolTest, WithoutReferencePointsTheLargeKSeriesGoesOnIntoTheBand) {
  const double distance_km = 300;
  // Frequency where K crosses 0.65 over this ground, by halving (K falls with frequency).
  double bas = 2.0, haut = 40.0;
  while (haut - bas > 1e-6) {
    const double milieu = (bas + haut) / 2.0;
    (termesSurface(80, 1.0, milieu).k >= 0.65 ? bas : haut) = milieu;
  }
  const PointsReference sansPoints;  // neither reference frequency found
  const double avant = champOndeSol(80, 1.0, distance_km, bas - 0.01, sansPoints);
  const double apres = champOndeSol(80, 1.0, distance_km, haut + 0.01, sansPoints);
  ASSERT_LT(termesSurface(80, 1.0, haut + 0.01).k, 0.65);
  EXPECT_TRUE(std::isfinite(apres));
  EXPECT_NEAR(apres, avant, 0.2);  // no step where the band begins
}

}  // namespace
}  // namespace kernel
