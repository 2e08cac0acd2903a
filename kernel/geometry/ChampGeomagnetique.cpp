#include "kernel/geometry/ChampGeomagnetique.h"

#include "kernel/geometry/AngleWrap.h"

#include <cmath>

namespace kernel {

namespace {

constexpr int kDegree = 6;

// Coefficients in gauss, by degree n and order m. They are Gauss-normalised
// (not Schmidt semi-normalised) and carry the opposite overall sign to the
// usual geophysical tables; the evaluation below matches both choices.
constexpr double kG[kDegree + 1][kDegree + 1] = {
    {0},
    {0.304112, 0.021474},
    {0.024035, -0.051253, -0.013381},
    {-0.031518, 0.06213, -0.024898, -0.006496},
    {-0.041794, -0.045298, -0.021795, 0.007008, -0.002044},
    {0.016256, -0.034407, -0.019447, -0.000608, 0.002775, 0.000697},
    {-0.019523, -0.004853, 0.003212, 0.021413, 0.001051, 0.000227, 0.001115},
};
constexpr double kH[kDegree + 1][kDegree + 1] = {
    {0},
    {0, -0.057989},
    {0, 0.033124, -0.001579},
    {0, 0.01487, -0.004075, 0.00021},
    {0, -0.011825, 0.010006, 0.00043, 0.001385},
    {0, -0.000796, -0.002, 0.004597, 0.002421, -0.001218},
    {0, -0.005758, -0.008735, -0.003406, -0.000118, -0.001116, -0.000325},
};

// Gauss-normalised associated Legendre functions P(n, m) of the colatitude
// and their derivatives, by the recurrence whose normalisation the
// coefficients above assume:
//   P(n, n) = sin(theta) P(n-1, n-1)
//   P(n, m) = cos(theta) P(n-1, m) - K(n, m) P(n-2, m)
//   K(n, m) = ((n-1)^2 - m^2) / ((2n-1)(2n-3))
struct Legendre {
  double p[kDegree + 1][kDegree + 1] = {};
  double dp[kDegree + 1][kDegree + 1] = {};
};

Legendre legendreGauss(double colat_rad) {
  Legendre l;
  const double s = std::sin(colat_rad);
  const double c = std::cos(colat_rad);
  l.p[0][0] = 1.0;
  l.dp[0][0] = 0.0;
  for (int n = 1; n <= kDegree; ++n) {
    for (int m = 0; m <= n; ++m) {
      if (m == n) {
        l.p[n][m] = s * l.p[n - 1][m - 1];
        l.dp[n][m] = c * l.p[n - 1][m - 1] + s * l.dp[n - 1][m - 1];
      } else {
        double k = 0.0;
        double p2 = 0.0;
        double dp2 = 0.0;
        if (n >= 2) {
          k = double((n - 1) * (n - 1) - m * m) / double((2 * n - 1) * (2 * n - 3));
          p2 = l.p[n - 2][m];
          dp2 = l.dp[n - 2][m];
        }
        l.p[n][m] = c * l.p[n - 1][m] - k * p2;
        l.dp[n][m] = c * l.dp[n - 1][m] - s * l.p[n - 1][m] - k * dp2;
      }
    }
  }
  return l;
}

}  // namespace

ChampGeomagnetique champGeomagnetique(double lat_rad, double lon_rad, double height_km) {
  const double colat = kPi / 2.0 - lat_rad;
  const Legendre l = legendreGauss(colat);
  const double ratio = kEarthRadius_km / (kEarthRadius_km + height_km);
  // Off the poles sin(colat) divides the east component; at a pole the
  // limit of P(n, m) / sin(colat) is taken from a point a hair away.
  double sinColat = std::sin(colat);
  if (std::fabs(sinColat) < 1.0e-9) sinColat = (sinColat < 0.0 ? -1.0e-9 : 1.0e-9);

  // The potential is V = a sum (a/r)^(n+1) (g cos m lon + h sin m lon) P(n, m)
  // with the coefficients' sign reversed, so B = +grad V.
  // cos(m lon) and sin(m lon) once per order m rather than once per degree and order.
  double cosinus[kDegree + 1];
  double sinus[kDegree + 1];
  for (int m = 0; m <= kDegree; ++m) {
    cosinus[m] = std::cos(m * lon_rad);
    sinus[m] = std::sin(m * lon_rad);
  }

  double north = 0.0, east = 0.0, down = 0.0;
  double factor = ratio * ratio;  // (a/r)^(n+2) starts at n = 0
  for (int n = 1; n <= kDegree; ++n) {
    factor *= ratio;
    for (int m = 0; m <= n; ++m) {
      const double cm = cosinus[m];
      const double sm = sinus[m];
      const double gh = kG[n][m] * cm + kH[n][m] * sm;
      north -= factor * gh * l.dp[n][m];
      east -= factor * m * (kG[n][m] * sm - kH[n][m] * cm) * l.p[n][m] / sinColat;
      down += factor * (n + 1) * gh * l.p[n][m];
    }
  }
  ChampGeomagnetique f;
  const double horizontal = std::sqrt(north * north + east * east);
  f.intensite_gauss = std::sqrt(horizontal * horizontal + down * down);
  f.declinaison_rad = (north == 0.0 && east == 0.0) ? 0.0 : std::atan(east / north);
  f.inclinaison_rad = std::atan2(down, horizontal);
  f.gyrofrequence_mhz = 2.8 * f.intensite_gauss;
  return f;
}

}  // namespace kernel
