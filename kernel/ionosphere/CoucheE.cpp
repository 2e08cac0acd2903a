/*
 * Computes the E-layer critical frequency in two stages. The PointE constructor evaluates what
 * depends on place, month and solar index, and its foE method adds the solar zenith angle of the
 * hour. The free foE keeps built points in a per-thread table, so a loop over the hours at one
 * place builds the point once, unless another point takes its slot in between.
 */
#include "kernel/ionosphere/CoucheE.h"

#include "kernel/run/KernelConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kernel {

namespace {

constexpr int kPointsGardes = 32;  // far more E points than a link has

// Shifting the 64-bit product right by 59 leaves 5 bits, an index from 0 to 31, so the shift and
// kPointsGardes must change together.
std::size_t placePoint(double lon_rad, double lat_rad) {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  std::memcpy(&a, &lon_rad, sizeof a);
  std::memcpy(&b, &lat_rad, sizeof b);
  return static_cast<std::size_t>(((a ^ (b >> 17) ^ (b << 23)) * 0x9E3779B97F4A7C15ull) >> 59);
}

}  // namespace

double declinaisonMois(int mois) { return 23.43 * kDegToRad * std::sin(2.0 * kPi * mois / 12.0 - 1.69); }

PointE::PointE(double lon_rad, double lat_rad, int mois, int ir5)
    : fait_(true), lon_rad_(lon_rad), lat_rad_(lat_rad), mois_(mois), ir5_(ir5) {
  const double r = ir5;
  const double a = 1.0 + 0.0018 * r;
  plancher_ = 0.38 * std::sqrt(1.0 + 0.0065 * r);
  const double delta = declinaisonMois(mois);
  const double limitN = 80.0 * kDegToRad;
  // The exponent m can be negative, so the clamp keeps cos(n) well above zero and the power below
  // finite.
  const double n = std::clamp(lat_rad - delta, -limitN, limitN);

  const double cosLat = std::cos(lat_rad);
  const bool high = std::fabs(lat_rad) >= 32.0 * kDegToRad;
  const double m = high ? 0.0275 - 0.1225 * cosLat : 0.48 * cosLat - 0.4825;
  const double b = high ? 92.0 : 23.0;
  const double c = high ? 35.0 : 116.0;
  const double f1 = std::pow(std::cos(n), m);
  const double f2 = std::pow(b + c * cosLat, 0.25);
  jour_ = f1 * a * f2;
  p_ = (std::fabs(lat_rad) >= 12.0 * kDegToRad) ? 0.3 : 0.3275;
  sinSin_ = std::sin(lat_rad) * std::sin(delta);
  cosCos_ = cosLat * std::cos(delta);
  heureLon_ = lon_rad / (15.0 * kDegToRad);
  // The clamp keeps acos defined where the sun does not set or rise that day. With cs = 0, acos
  // gives 90 degrees, or 6 hours, and sunset falls at 18.
  const double cs = std::clamp(std::tan(lat_rad) * std::tan(delta), -1.0, 1.0);
  coucher_ = 24.0 - std::acos(cs) / kDegToRad / 15.0;
}

double PointE::foE(int heure) const {
  const double cosChi = std::clamp(sinSin_ - cosCos_ * std::cos(15.0 * kDegToRad * heure + lon_rad_), -1.0, 1.0);
  const double chi_deg = std::acos(cosChi) / kDegToRad;
  double t = 0.0;
  if (chi_deg < 73.0) {
    t = std::pow(cosChi, p_);
  } else if (chi_deg < 90.0) {
    // Near sunset the layer follows a zenith angle pulled back by the
    // curvature of the Earth's shadow.
    const double dChi = 6.27e-13 * std::pow(chi_deg - 50.0, 8);
    // At 90 degrees dChi is about 4.1, so the cosine is about 0.072, the value from which the
    // night branch starts.
    t = std::pow(std::cos((chi_deg - dChi) * kDegToRad), p_);
  } else {
    // Night: the layer decays from its value at sunset.
    double local = std::fmod(heureLon_ + heure, 24.0);
    if (local < 0.0) local += 24.0;
    double sinceSunset = local - coucher_;
    if (sinceSunset < 0.0) sinceSunset += 24.0;
    const double e = std::max(6.3 - 0.07 * chi_deg, -0.35 * sinceSunset);
    t = std::pow(0.072, p_) * std::exp(e);
  }
  return std::max(jour_ * t, plancher_);
}

double foE(double lon_rad, double lat_rad, int mois, int ir5, int heure) {
  thread_local PointE gardes[kPointsGardes];
  PointE& point = gardes[placePoint(lon_rad, lat_rad)];
  // Two points may share a slot, so the full key is compared and a mismatch rebuilds the entry.
  if (!point.est(lon_rad, lat_rad, mois, ir5)) point = PointE(lon_rad, lat_rad, mois, ir5);
  return point.foE(heure);
}

}  // namespace kernel
