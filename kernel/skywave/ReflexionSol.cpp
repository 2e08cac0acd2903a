#include "kernel/skywave/ReflexionSol.h"

#include "kernel/run/KernelConstants.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace kernel {
namespace {

struct GroundConstants {
  double permittivity;  // relative permittivity
  double conductivity;  // S/m
};

// Classes 2 and 4 are the geometric means of their neighbours: coast and mixed ground.
constexpr GroundConstants kGround[5] = {
    {1.0, 0.0001}, {9.0, 0.02}, {80.0, 5.0}, {29.0, 0.2}, {10.0, 0.01},
};

constexpr double kSeaMinimumElevation_rad = 0.5 * kDegToRad;

}  // namespace

double reflexionSol(double elevation_rad, int classe, double frequency_mhz) {
  const int index = std::clamp(classe, 1, 5) - 1;
  // Over sea water a grazing ray would be reflected without loss; half a degree is
  // the lowest elevation the sea is taken at.
  if (index == 2) elevation_rad = std::max(elevation_rad, kSeaMinimumElevation_rad);
  const std::complex<double> eps(kGround[index].permittivity, -18000.0 * kGround[index].conductivity / frequency_mhz);
  const double s = std::sin(elevation_rad);
  const double c = std::cos(elevation_rad);
  const std::complex<double> root = std::sqrt(eps - c * c);
  const std::complex<double> rv = (eps * s - root) / (eps * s + root);
  const std::complex<double> rh = (s - root) / (s + root);
  return -10.0 * std::log10((std::norm(rv) + std::norm(rh)) / 2.0);
}

}  // namespace kernel
