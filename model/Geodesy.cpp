#include "model/Geodesy.h"

#include <algorithm>
#include <cmath>

namespace {

// The single-precision constants the link texts were always computed with.
constexpr double kPi = 3.1415927f;
constexpr double kEarthRadius_km = 6371.2f;
constexpr double kSameMeridian_deg = 0.001;
constexpr float kPole_deg = 89.9999f;

double toRadians(double degrees) { return degrees * kPi / 180.0; }

// Central angle of the two points, radians. Rounding can push the cosine just past 1
// for close points, which would make arccos undefined, so it is clamped.
double centralAngle_rad(double lat1_rad, double lat2_rad, double deltaLon_deg) {
  const double cosine = std::cos(lat1_rad) * std::cos(lat2_rad) * std::cos(toRadians(deltaLon_deg)) +
                        std::sin(lat1_rad) * std::sin(lat2_rad);
  return std::acos(std::clamp(cosine, -1.0, 1.0));
}

// Past this an angle is no position: it is passed on as it is, and never counted in steps.
constexpr double kLargestAngle = 1e12;
constexpr int kMostDecimals = 6;

bool countable(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestAngle; }

double stepsPerWhole(int decimals) { return std::pow(10.0, std::clamp(decimals, 0, kMostDecimals)); }

}  // namespace

float greatCircleDistance(const GeoPoint& from, const GeoPoint& to) {
  const double angle_rad =
      centralAngle_rad(toRadians(from.latitude()), toRadians(to.latitude()), double(to.longitude()) - from.longitude());
  return static_cast<float>(kEarthRadius_km * angle_rad);
}

float greatCircleAzimuth(const GeoPoint& from, const GeoPoint& to) {
  const double lat1_rad = toRadians(from.latitude());
  const double lat2_rad = toRadians(to.latitude());
  const double delta_deg = double(to.longitude()) - from.longitude();
  if (std::fabs(delta_deg) <= kSameMeridian_deg) {
    return lat1_rad <= lat2_rad ? 0.0f : 180.0f;
  }
  // From a pole every direction is south (north pole) or north (south pole).
  if (std::fabs(from.latitude()) >= kPole_deg) {
    return from.latitude() > 0.0f ? 180.0f : 0.0f;
  }
  const double angle_rad = centralAngle_rad(lat1_rad, lat2_rad, delta_deg);
  const double denominator = std::cos(lat1_rad) * std::sin(angle_rad);
  if (std::fabs(denominator) < 1e-6) {
    return 0.0f;  // coincident or antipodal points: no defined direction
  }
  const double cosine = (std::sin(lat2_rad) - std::sin(lat1_rad) * std::cos(angle_rad)) / denominator;
  const double a_deg = std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / kPi;
  // Eastward when the longitude difference, taken modulo 360, is below 180.
  const bool eastward = (delta_deg > 0.0 && delta_deg < 180.0) || delta_deg <= -180.0;
  double azimuth_deg = eastward ? a_deg : 360.0 - a_deg;
  if (azimuth_deg >= 360.0) {
    azimuth_deg -= 360.0;
  }
  return static_cast<float>(azimuth_deg);
}

double degToDegMin(double degrees) {
  const double whole = std::trunc(degrees);
  return whole + (degrees - whole) * 0.6;
}

double degMinToDeg(double degreesMinutes) {
  const double whole = std::trunc(degreesMinutes);
  return whole + (degreesMinutes - whole) * 10.0 / 6.0;
}

double shownAngle(double value, int unit, int decimals) {
  if (!countable(value)) {
    return value;
  }
  const double unitsPerWhole = stepsPerWhole(decimals);
  if (unit != 1) {
    const long long steps = std::llround(value * unitsPerWhole);
    return steps == 0 ? 0.0 : double(steps) / unitsPerWhole;
  }
  // Counted in units of the last decimal shown (one decimal: tens of minutes), so that
  // the degree and the minutes are split without a rounding error that could bring back
  // a 60th minute.
  const long long stepsPerDegree = std::llround(unitsPerWhole * 0.6);
  const double magnitude = std::fabs(value);
  const double whole = std::trunc(magnitude);
  const double minutes = whole * 60.0 + (magnitude - whole) * 100.0;
  const long long steps = std::llround(minutes * double(stepsPerDegree) / 60.0);
  if (steps == 0) {
    return 0.0;
  }
  const long long degrees = steps / stepsPerDegree;
  const long long rest = steps % stepsPerDegree;
  const double shown = double(degrees) + double(rest) / unitsPerWhole;
  return value < 0.0 ? -shown : shown;
}

bool readsAsShownAngle(double typed, double value, int unit, int decimals) {
  const double shown = shownAngle(value, unit, decimals);
  if (!countable(typed) || !countable(shown)) {
    return false;
  }
  const double unitsPerWhole = stepsPerWhole(decimals);
  return std::llround(typed * unitsPerWhole) == std::llround(shown * unitsPerWhole);
}

double addMinutes(double degreesMinutes, int minutes) {
  if (!countable(degreesMinutes)) {
    return degreesMinutes;
  }
  const double shown = shownAngle(degreesMinutes, 1, 2);
  const long long hundredths = std::llround(std::fabs(shown) * 100.0);
  const long long magnitude = (hundredths / 100) * 60 + hundredths % 100;
  const long long total = (shown < 0.0 ? -magnitude : magnitude) + minutes;
  if (total == 0) {
    return 0.0;
  }
  const long long moved = total < 0 ? -total : total;
  const double result = double(moved / 60) + double(moved % 60) / 100.0;
  return total < 0 ? -result : result;
}

int isValidAngle(double value, int unit) {
  if (unit != 1) {
    return 1;
  }
  if (!countable(value)) {
    return 0;
  }
  const double magnitude = std::fabs(value);
  const long long hundredths = std::llround(magnitude * 100.0);
  return hundredths % 100 <= 59 && double(hundredths / 100) == std::trunc(magnitude) ? 1 : 0;
}
