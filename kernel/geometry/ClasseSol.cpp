#include "kernel/geometry/ClasseSol.h"

#include <cmath>

namespace kernel {
namespace {

constexpr double kNegligiblePower = 1.0E-30;

// Successive powers 1, x, x^2, ...; once a power becomes negligible it and every
// later one are 0, so no power underflows near the poles or the equator.
void powers(double x, int count, double* out) {
  double value = 1.0;
  bool ended = false;
  for (int i = 0; i < count; ++i) {
    if (!ended && std::fabs(value) < kNegligiblePower) ended = true;
    out[i] = ended ? 0.0 : value;
    value *= x;
  }
}

}  // namespace

int classeSol(double lon_rad, double lat_rad, const grilleTerre& terre) {
  double cosM[kTerreLongitudeTerms];
  double sinM[kTerreLongitudeTerms];
  const double c1 = std::cos(lon_rad);
  const double s1 = std::sin(lon_rad);
  cosM[0] = 1.0;
  sinM[0] = 0.0;
  for (int m = 1; m < kTerreLongitudeTerms; ++m) {
    cosM[m] = cosM[m - 1] * c1 - sinM[m - 1] * s1;
    sinM[m] = sinM[m - 1] * c1 + cosM[m - 1] * s1;
  }
  double p[kTerreLatitudeTerms];
  double q[kTerreLongitudeTerms];
  powers(std::sin(lat_rad), kTerreLatitudeTerms, p);
  powers(std::cos(lat_rad), kTerreLongitudeTerms, q);

  double sum = 0.0;
  for (int k = 0; k < kTerreLatitudeTerms; ++k)
    for (int m = 0; m < kTerreLongitudeTerms; ++m)
      sum += (terre.cosinus[k][m] * cosM[m] + terre.sinus[k][m] * sinM[m]) * q[m] * p[k];

  // Limited before it becomes an integer: only a value inside the classes is converted.
  const double classe = (sum + 1.75) * 2.0;
  if (!(classe >= 1.0)) return 1;
  return classe >= 5.0 ? 5 : static_cast<int>(classe);
}

}  // namespace kernel
