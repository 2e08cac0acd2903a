#include "kernel/geometry/GeometrieSaut.h"

#include "kernel/run/KernelConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kernel {
namespace {

constexpr double kVirtualHeightAtCritical_km = 999.9;
constexpr int kPoints = kPointsFenetreSaut;
constexpr double kLowestVertical_mhz = 0.1;

using Sample = EchantillonSaut;

// Half the hop's angle at the Earth's centre, whose sine and cosine every point of a hop uses.
struct DemiAngle {
  explicit DemiAngle(double theta_rad) : sinus(std::sin(theta_rad / 2.0)), cosinus(std::cos(theta_rad / 2.0)) {}
  double sinus;
  double cosinus;
};

ValeursReflexion reflexion(double fv_mhz, double fc_mhz, double h0_km, double ym_km, const DemiAngle& demi) {
  ValeursReflexion result;
  const double t = fv_mhz / fc_mhz;
  if (!(std::fabs(t) < 1.0)) {
    // At the critical frequency the ray just gets through the layer; a layer whose
    // critical frequency is below the lowest sounding frequency (or not positive)
    // is treated the same way instead of taking roots and logarithms of negatives.
    result.virtualHeight_km = kVirtualHeightAtCritical_km;
    result.trueHeight_km = h0_km + ym_km;
  } else {
    result.virtualHeight_km = h0_km + ym_km * t * 0.5 * std::log((1.0 + t) / (1.0 - t));
    result.trueHeight_km = h0_km + ym_km * (1.0 - std::sqrt(1.0 - t * t));
  }
  const double tanPhi = demi.sinus / (result.virtualHeight_km / kEarthRadius_km + 1.0 - demi.cosinus);
  const double phi = std::atan(tanPhi);
  // Curvature correction of the secant law. For very oblique rays reflected high
  // in the layer the correction has no real value: no oblique frequency is
  // reflected at this height, and the point counts as carrying nothing.
  const double curvature = 1.0 - tanPhi * tanPhi * 2.0 * (result.virtualHeight_km - result.trueHeight_km) /
                                     (kEarthRadius_km + result.trueHeight_km);
  if (curvature > 0.0) result.obliqueFrequency_mhz = fv_mhz / std::sqrt(curvature) / std::cos(phi);
  return result;
}

// The layer's values at fv for the hop r searches, from its kept samples when they hold them.
ValeursReflexion reflexionGardee(double fv_mhz, RechercheSaut& r, const DemiAngle& demi) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &fv_mhz, sizeof bits);
  Sample& garde = r.gardes[((bits ^ (bits >> 29)) * 0x9E3779B97F4A7C15ull) >> 58];
  if (garde.fv_mhz != fv_mhz) {
    garde.values = reflexion(fv_mhz, r.fc_mhz, r.h0_km, r.ym_km, demi);
    garde.fv_mhz = fv_mhz;
  }
  return garde.values;
}

void sampleWindow(double low_mhz, double high_mhz, RechercheSaut& r, const DemiAngle& demi, Sample samples[kPoints]) {
  const double step = (high_mhz - low_mhz) / (kPoints - 1);
  for (int i = 0; i < kPoints; ++i) {
    const double fv = low_mhz + i * step;
    samples[i] = {fv, reflexionGardee(fv, r, demi)};
  }
}

double hopDelay_s(double theta_rad, double virtualHeight_km, double elevation_deg) {
  return 2.0 * std::sin(theta_rad / 2.0) * (kEarthRadius_km + virtualHeight_km) /
         std::cos(elevation_deg * 0.017453292) / 300000.0;
}

// Starts the first search of the hop again unless recherche holds this hop's.
void prepare(RechercheSaut& r, double fc_mhz, double h0_km, double ym_km, double theta_rad, double high_mhz,
             const DemiAngle& demi) {
  const bool memeCouche =
      r.valide && r.fc_mhz == fc_mhz && r.h0_km == h0_km && r.ym_km == ym_km && r.theta_rad == theta_rad;
  if (memeCouche && r.high_mhz == high_mhz) return;
  // Below the critical frequency each frequency starts its own first search, on the same layer:
  // the values sampled so far stay true.
  if (!memeCouche)
    for (Sample& garde : r.gardes) garde.fv_mhz = 0.0;  // another hop's values
  r.valide = true;
  r.fc_mhz = fc_mhz;
  r.h0_km = h0_km;
  r.ym_km = ym_km;
  r.theta_rad = theta_rad;
  r.high_mhz = high_mhz;
  r.passes = 0;
  r.finie = false;
  r.low_mhz = kLowestVertical_mhz;
  r.haut_mhz = high_mhz;
  r.bestFob_mhz = 0.0;
  r.bestFv_mhz = kLowestVertical_mhz;
  r.bestHeight_km = reflexionGardee(kLowestVertical_mhz, r, demi).virtualHeight_km;
}

// One more pass of the first search: the best of its window's points, then the window narrowed
// about it (at either end, the end interval).
void passe(RechercheSaut& r, const DemiAngle& demi) {
  const double low = r.low_mhz;
  sampleWindow(low, r.haut_mhz, r, demi, r.samples);
  int best = kPoints / 2;
  for (int i = 0; i < kPoints; ++i) {
    if (r.samples[i].values.obliqueFrequency_mhz + 7.5E-6 > r.bestFob_mhz) {
      r.bestFob_mhz = r.samples[i].values.obliqueFrequency_mhz;
      r.bestFv_mhz = r.samples[i].fv_mhz;
      r.bestHeight_km = r.samples[i].values.virtualHeight_km;
      best = i;
    }
  }
  r.passe[r.passes++] = {r.bestFob_mhz, r.bestFv_mhz, r.bestHeight_km, low};
  const int from = best == 0 ? 0 : (best == kPoints - 1 ? kPoints - 2 : best - 1);
  const int to = best == 0 ? 1 : (best == kPoints - 1 ? kPoints - 1 : best + 1);
  r.low_mhz = r.samples[from].fv_mhz;
  r.haut_mhz = r.samples[to].fv_mhz;
  if ((r.haut_mhz - r.low_mhz) / 4.0 < 0.0075 || r.passes == kPassesMaxSaut) r.finie = true;
}

// Where the first search stops for f: the first pass whose best point carries more than f,
// making passes as far as needed; without one, where the passes end.
RechercheSaut::Passe arret(RechercheSaut& r, double f_mhz, const DemiAngle& demi) {
  for (int p = 0; p < r.passes; ++p)
    if (r.passe[p].fob_mhz > f_mhz) return r.passe[p];
  while (!r.finie) {
    passe(r, demi);
    if (r.passe[r.passes - 1].fob_mhz > f_mhz) return r.passe[r.passes - 1];
  }
  return {r.bestFob_mhz, r.bestFv_mhz, r.bestHeight_km, r.low_mhz};
}

}  // namespace

ValeursReflexion hauteurReflexion(double fv_mhz, double fc_mhz, double h0_km, double ym_km, double theta_rad) {
  return reflexion(fv_mhz, fc_mhz, h0_km, ym_km, DemiAngle(theta_rad));
}

double geometrieSaut(double f_mhz, double fc_mhz, double h0_km, double ym_km, double hopRange_km, double elevation_deg,
                     RechercheSaut* recherche) {
  const double theta = hopRange_km / kEarthRadius_km;
  const DemiAngle demi(theta);
  // First search: the highest oblique frequency the hop can carry, stopping as soon
  // as it exceeds f.
  RechercheSaut locale;
  RechercheSaut& r = recherche != nullptr ? *recherche : locale;
  prepare(r, fc_mhz, h0_km, ym_km, theta, std::max(std::min(f_mhz, fc_mhz - 1.5E-6), kLowestVertical_mhz), demi);
  const RechercheSaut::Passe fin = arret(r, f_mhz, demi);
  const double bestFob = fin.fob_mhz;
  const double bestFv = fin.fv_mhz;
  const double bestHeight = fin.hauteur_km;
  double low = fin.low_mhz;
  // The hop cannot carry f: take the delay at the height of its highest frequency.
  if (bestFob < f_mhz) return hopDelay_s(theta, bestHeight, elevation_deg);

  // Second search: the vertical frequency whose oblique frequency is f, between the
  // last window's lower end and the best point.
  double high = bestFv;
  Sample samples[kPoints];
  double closestGap = std::fabs(bestFob - f_mhz);
  double height = bestHeight;
  for (int pass = 0; pass < kPassesMaxSaut; ++pass) {
    sampleWindow(low, high, r, demi, samples);
    bool hit = false;
    for (int i = 0; i < kPoints; ++i) {
      const double gap = std::fabs(samples[i].values.obliqueFrequency_mhz - f_mhz);
      if (gap <= 0.15) {
        height = samples[i].values.virtualHeight_km;
        hit = true;
      } else if (!hit && gap < closestGap) {
        closestGap = gap;
        height = samples[i].values.virtualHeight_km;
      }
    }
    if (hit) break;
    int bracket = -1;
    for (int i = 0; i + 1 < kPoints; ++i) {
      if (samples[i].values.obliqueFrequency_mhz < f_mhz && f_mhz < samples[i + 1].values.obliqueFrequency_mhz)
        bracket = i;
    }
    // No pair of points encloses f any more: keep the closest height found.
    if (bracket < 0) break;
    low = samples[bracket].fv_mhz;
    high = samples[bracket + 1].fv_mhz;
  }
  return hopDelay_s(theta, height, elevation_deg);
}

}  // namespace kernel
