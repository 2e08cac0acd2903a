#include "kernel/geometry/GrandCercle.h"

#include "kernel/geometry/AngleWrap.h"

#include <algorithm>
#include <cmath>

namespace kernel {

namespace {

// Rounding can put a cosine a hair outside [-1, 1]; acos would then give NaN.
double safeAcos(double x) { return std::acos(std::clamp(x, -1.0, 1.0)); }

double safeAsin(double x) { return std::asin(std::clamp(x, -1.0, 1.0)); }

}  // namespace

void distanceAzimut(double lat1_rad, double lon1_rad, double lat2_rad, double lon2_rad, double& distance_km,
                    double& azimuth_rad) {
  const double dLon = lon1_rad - lon2_rad;
  const double d =
      safeAcos(std::sin(lat1_rad) * std::sin(lat2_rad) + std::cos(lat1_rad) * std::cos(lat2_rad) * std::cos(dLon));
  distance_km = d * kEarthRadius_km;

  // On one meridian the direction is plain north or south.
  if (std::fabs(dLon) <= 0.001) {
    azimuth_rad = (lat2_rad < lat1_rad) ? 0.0 : kPi;
    return;
  }
  const double denominator = std::sin(d) * std::cos(lat2_rad);
  // Coincident or antipodal points, or a point at a pole: every direction
  // is as good as another; north keeps the tables finite.
  if (std::fabs(denominator) < 1.0e-12) {
    azimuth_rad = 0.0;
    return;
  }
  const double a = safeAcos((std::sin(lat1_rad) - std::cos(d) * std::sin(lat2_rad)) / denominator);
  const bool east = (dLon > 0.0 && dLon < kPi) || dLon <= -kPi;
  azimuth_rad = wrapTwoPi(east ? a : 2.0 * kPi - a);
}

void geometrieControle(double lon0_rad, double lat0_rad, double azimuth_rad, double distance_km, double& lon_rad,
                       double& lat_rad) {
  if (distance_km < 0.1) {
    // The station itself; its longitude may be west of Greenwich
    // (negative), and every map and grid is indexed in [0, 2 pi).
    lon_rad = wrapTwoPi(lon0_rad);
    lat_rad = lat0_rad;
    return;
  }
  // A long-path azimuth arrives as the short-path one plus pi: bring it
  // back into one turn so the east/west choice below holds.
  azimuth_rad = wrapTwoPi(azimuth_rad);
  const double theta = distance_km / kEarthRadius_km;
  lat_rad =
      safeAsin(std::sin(lat0_rad) * std::cos(theta) + std::cos(lat0_rad) * std::sin(theta) * std::cos(azimuth_rad));
  const double denominator = std::cos(lat0_rad) * std::cos(lat_rad);
  // From a pole (or onto one) the longitude difference is undefined:
  // the great circle leaves along the meridian of the azimuth.
  double dLon = 0.0;
  if (std::fabs(denominator) > 1.0e-12)
    dLon = safeAcos((std::cos(theta) - std::sin(lat0_rad) * std::sin(lat_rad)) / denominator);
  // Beyond the start's antipode (the far part of a long path) the circle
  // comes back on the other side of the start's meridian.
  const bool east = (azimuth_rad <= kPi) != (std::sin(theta) < 0.0);
  double lon = east ? lon0_rad + dLon : lon0_rad - dLon;
  lon_rad = wrapTwoPi(lon);
}

double azimutLeLongDuChemin(double lat0_rad, double azimuth0_rad, double distance_km) {
  const double theta = distance_km / kEarthRadius_km;
  const double y = std::sin(azimuth0_rad) * std::cos(lat0_rad);
  const double x = std::cos(azimuth0_rad) * std::cos(lat0_rad) * std::cos(theta) - std::sin(lat0_rad) * std::sin(theta);
  if (x == 0.0 && y == 0.0) return 0.0;
  return wrapTwoPi(std::atan2(y, x));
}

}  // namespace kernel
