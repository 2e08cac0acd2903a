#include "kernel/ionosphere/CoucheE.h"

#include "kernel/run/KernelConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace kernel {
namespace {

// foE written out in one piece, every term computed at every call.
double foEEntier(double lon_rad, double lat_rad, int mois, int ir5, int heure) {
  const double r = ir5;
  const double a = 1.0 + 0.0018 * r;
  const double floor = 0.38 * std::sqrt(1.0 + 0.0065 * r);
  const double delta = declinaisonMois(mois);
  const double limitN = 80.0 * kDegToRad;
  const double n = std::clamp(lat_rad - delta, -limitN, limitN);
  const double cosLat = std::cos(lat_rad);
  const bool high = std::fabs(lat_rad) >= 32.0 * kDegToRad;
  const double m = high ? 0.0275 - 0.1225 * cosLat : 0.48 * cosLat - 0.4825;
  const double b = high ? 92.0 : 23.0;
  const double c = high ? 35.0 : 116.0;
  const double f1 = std::pow(std::cos(n), m);
  const double f2 = std::pow(b + c * cosLat, 0.25);
  const double p = (std::fabs(lat_rad) >= 12.0 * kDegToRad) ? 0.3 : 0.3275;
  const double cosChi = std::clamp(
      std::sin(lat_rad) * std::sin(delta) - cosLat * std::cos(delta) * std::cos(15.0 * kDegToRad * heure + lon_rad),
      -1.0, 1.0);
  const double chi_deg = std::acos(cosChi) / kDegToRad;
  double t = 0.0;
  if (chi_deg < 73.0) {
    t = std::pow(cosChi, p);
  } else if (chi_deg < 90.0) {
    const double dChi = 6.27e-13 * std::pow(chi_deg - 50.0, 8);
    t = std::pow(std::cos((chi_deg - dChi) * kDegToRad), p);
  } else {
    double local = std::fmod(lon_rad / (15.0 * kDegToRad) + heure, 24.0);
    if (local < 0.0) local += 24.0;
    const double cs = std::clamp(std::tan(lat_rad) * std::tan(delta), -1.0, 1.0);
    const double sunset = 24.0 - std::acos(cs) / kDegToRad / 15.0;
    double sinceSunset = local - sunset;
    if (sinceSunset < 0.0) sinceSunset += 24.0;
    const double e = std::max(6.3 - 0.07 * chi_deg, -0.35 * sinceSunset);
    t = std::pow(0.072, p) * std::exp(e);
  }
  return std::max(f1 * a * f2 * t, floor);
}

// Points over the globe (day, the sunset band and night, both hemispheres, both sides of 12 and
// 32 degrees, the poles), every hour, two months and solar indices: the kept terms give every
// value to the last bit, whether the point is met for the first time, again, or after more
// points than are kept have pushed it out.
TEST(CoucheETest, KeptTermsGiveEveryValueToTheLastBit) {
  const double latitudes[] = {-90.0, -75.0, -45.0, -32.0, -20.0, -12.0, -5.0, 0.0,
                              7.5,   12.0,  18.0,  31.9,  32.0,  50.0,  70.0, 89.0};
  const double longitudes[] = {-180.0, -97.5, -15.0, 0.0, 2.35, 45.0, 120.0, 166.46, 179.9};
  for (int passe = 0; passe < 2; ++passe) {
    for (const int mois : {1, 7}) {
      for (const int ir5 : {0, 150}) {
        for (double lat : latitudes) {
          for (double lon : longitudes) {
            for (int h = 0; h < kHours; ++h) {
              SCOPED_TRACE(std::to_string(lat) + ", " + std::to_string(lon) + " at " + std::to_string(h) + " h");
              const double attendu = foEEntier(lon * kDegToRad, lat * kDegToRad, mois, ir5, h);
              ASSERT_EQ(foE(lon * kDegToRad, lat * kDegToRad, mois, ir5, h), attendu);
              ASSERT_EQ(PointE(lon * kDegToRad, lat * kDegToRad, mois, ir5).foE(h), attendu);
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace kernel
