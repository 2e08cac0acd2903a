#include "SampleDiagram.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLightSpeed_m_per_us = 299.792458;  // so that f in MHz gives lambda in m
constexpr double kFloor_db = -30.0;
// A short monopole over perfect ground radiates like half a short dipole: directivity 3.
constexpr double kMonopoleDirectivity_db = 4.771;
constexpr double kSpacing_m = 7.5;  // a quarter wave at 10 MHz

double toRadians(double degrees) { return degrees * M_PI / 180.0; }

// Power pattern of the short monopole: cos^2 of the elevation.
double monopolePower(double elevation_deg) {
  const double c = std::cos(toRadians(elevation_deg));
  return c * c;
}

// Array factor power of two elements spaced d on the beam axis, the rear one fed through
// a delay equal to the spacing (end-fire), normalised to 1 on average:
// |1 + exp(-j kd (1 - cos psi))|^2 / 2 = 2 cos^2(kd (1 - cos psi) / 2), with psi the
// angle from the beam direction.
double cardioidPower(double frequency_mhz, double azimuth_deg, double elevation_deg) {
  const double wavenumber_per_m = 2.0 * M_PI * frequency_mhz / kLightSpeed_m_per_us;
  const double cosPsi = std::cos(toRadians(elevation_deg)) * std::cos(toRadians(azimuth_deg));
  const double half = std::cos(wavenumber_per_m * kSpacing_m * (1.0 - cosPsi) / 2.0);
  return 2.0 * half * half;
}

float toDecibels(double power) {
  const double gain_db = power > 0.0 ? 10.0 * std::log10(power) : kFloor_db;
  const double floored = std::max(kFloor_db, gain_db + kMonopoleDirectivity_db);
  return static_cast<float>(std::round(floored * 10.0) / 10.0);
}

}  // namespace

bool sampleGain(const std::string& name, double frequency_mhz, double azimuth_deg, double elevation_deg,
                float& gain_db) {
  if (name == "monopole") {
    gain_db = toDecibels(monopolePower(elevation_deg));
    return true;
  }
  if (name == "cardioid") {
    gain_db = toDecibels(monopolePower(elevation_deg) * cardioidPower(frequency_mhz, azimuth_deg, elevation_deg));
    return true;
  }
  return false;
}
