/*
 * Turns an elevation angle into the ground range of one hop, and a mode's path length, elevation
 * and hop counts into its constant A. porteeSaut adds thickness corrections to a straight-ray
 * range, using a fixed height and semi-thickness per layer. termeMode works from its arguments
 * alone, and the two functions share no state.
 */
#include "kernel/geometry/PorteeSaut.h"

#include "kernel/geometry/AngleWrap.h"

#include <algorithm>
#include <cmath>

namespace kernel {

namespace {

struct Couche {
  double height_km;
  double semiThickness_km;
};

// Any letter other than 'E', 'S' or 'M' gets the F-layer values.
Couche coucheDe(char couche) {
  switch (couche) {
    case 'E':
      return {100.0, 25.0};
    case 'S':
      return {110.0, 25.0};
    case 'M':
      return {100.0, 0.0};
    default:
      return {240.0, 96.0};
  }
}

}  // namespace

double porteeSaut(double beta_rad, char couche) {
  const Couche layer = coucheDe(couche);
  const double ratio = kEarthRadius_km / (kEarthRadius_km + layer.height_km);
  const double a = std::cos(beta_rad) * ratio;
  const double c = std::cos(std::asin(std::clamp(a, -1.0, 1.0)));
  // At vertical incidence c is 1 and the log term vanishes with a.
  const double t = (c < 1.0) ? std::log((1.0 + c) / (1.0 - c)) : 0.0;
  const double beta_deg = beta_rad * kRadToDeg;
  // Extra range of the grazing rays that penetrate deeper into a thick layer.
  double lowAngle_km = 0.0;
  // Falls linearly to zero at 2 degrees, so the range has no step there; at 1 degree it adds 115
  // km.
  if (layer.semiThickness_km != 0.0 && beta_deg < 2.0) lowAngle_km = 230.0 - 115.0 * beta_deg;
  return (std::acos(std::clamp(a, -1.0, 1.0)) - beta_rad) * 12742.4 + ratio * layer.semiThickness_km * a * t +
         lowAngle_km;
}

double termeMode(double length_km, double beta_rad, int nE, int nF, int nM, int nS) {
  const double hops = (2.0 * nE + 2.0 * nF + nM / 2.0 + 2.0 * nS + 1.0) / 20.0;
  if (length_km < 250.0 && nF == 1) return 2.58 + 0.120000124 * length_km / 250.0 + hops;
  if (length_km < 250.0 && nE == 1) return 2.21 + 0.27999997 * length_km / 250.0 + hops;

  const double s = std::sin(beta_rad);
  const double s2 = s * s;
  const double k1 = 163.0 + 498.7 * s - 534.5 * s2 + 10000.0 * s * std::exp(-8.0 * s);
  const double k2 = 457.0 + 6400.0 * s - 21446.0 * s2 + 25394.0 * s2 * s - 10612.0 * s2 * s2;
  // Each 'M' counts as two F hops less one E hop: nF = 1 with nM = 1 gives 3 k2 - k1.
  const double q = (nS > 0) ? nS * k1 + (2.0 * nM + nF) * k2 : (nE - nM) * k1 + (2.0 * nM + nF) * k2;
  // Focusing near the antipode of the transmitter.
  const double x = (length_km - kPi * kEarthRadius_km) / 1800.0;
  const double exponent = -x * x;
  // The sine in w vanishes at the antipode; with F hops this term keeps the logarithm finite
  // there.
  const double z = (exponent > -65.0) ? 320.0 * nF * std::exp(exponent) : 0.0;
  const double w = std::fabs(std::sin(length_km / kEarthRadius_km)) * kEarthRadius_km / std::cos(beta_rad) + z;
  return std::log10(w * q) / 2.0 + hops;
}

}  // namespace kernel
