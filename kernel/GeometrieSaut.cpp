#include "kernel/GeometrieSaut.h"

#include "kernel/KernelConstants.h"
#include "kernel/MemoReflexion.h"

#include <algorithm>
#include <cmath>

namespace kernel {
namespace {

constexpr double kVirtualHeightAtCritical_km = 999.9;
constexpr int kPoints = 5;
constexpr int kMaxPasses = 60;  // each pass narrows the window; far more than ever needed

struct Sample {
  double fv_mhz;
  ValeursReflexion values;
};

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

// The layer's values at fv, from memo when it holds them.
ValeursReflexion reflexionGardee(double fv_mhz, double fc_mhz, double h0_km, double ym_km, double theta_rad,
                                 const DemiAngle& demi, MemoReflexion* memo) {
  if (memo == nullptr) return reflexion(fv_mhz, fc_mhz, h0_km, ym_km, demi);
  ValeursReflexion* valeurs = nullptr;
  if (!memo->trouve({fv_mhz, fc_mhz, h0_km, ym_km, theta_rad}, valeurs))
    *valeurs = reflexion(fv_mhz, fc_mhz, h0_km, ym_km, demi);
  return *valeurs;
}

void sampleWindow(double low_mhz, double high_mhz, double fc_mhz, double h0_km, double ym_km, double theta_rad,
                  const DemiAngle& demi, MemoReflexion* memo, Sample samples[kPoints]) {
  const double step = (high_mhz - low_mhz) / (kPoints - 1);
  // A narrowed window mostly samples again vertical frequencies the last one sampled (its
  // ends, often its middle): those keep their values without a look-up in the memo.
  Sample last[kPoints];
  std::copy(samples, samples + kPoints, last);
  for (int i = 0; i < kPoints; ++i) {
    const double fv = low_mhz + i * step;
    const Sample* same = std::find_if(last, last + kPoints, [fv](const Sample& s) { return s.fv_mhz == fv; });
    samples[i].values =
        same != last + kPoints ? same->values : reflexionGardee(fv, fc_mhz, h0_km, ym_km, theta_rad, demi, memo);
    samples[i].fv_mhz = fv;
  }
}

double hopDelay_s(double theta_rad, double virtualHeight_km, double elevation_deg) {
  return 2.0 * std::sin(theta_rad / 2.0) * (kEarthRadius_km + virtualHeight_km) /
         std::cos(elevation_deg * 0.017453292) / 300000.0;
}

}  // namespace

ValeursReflexion hauteurReflexion(double fv_mhz, double fc_mhz, double h0_km, double ym_km, double theta_rad) {
  return reflexion(fv_mhz, fc_mhz, h0_km, ym_km, DemiAngle(theta_rad));
}

double geometrieSaut(double f_mhz, double fc_mhz, double h0_km, double ym_km, double hopRange_km, double elevation_deg,
                     MemoReflexion* memo) {
  const double theta = hopRange_km / kEarthRadius_km;
  const DemiAngle demi(theta);
  double low = 0.1;
  double high = std::max(std::min(f_mhz, fc_mhz - 1.5E-6), low);
  double bestFob = 0.0;
  double bestFv = 0.1;
  double bestHeight = reflexionGardee(bestFv, fc_mhz, h0_km, ym_km, theta, demi, memo).virtualHeight_km;

  // First search: the highest oblique frequency the hop can carry, stopping as soon
  // as it exceeds f.
  Sample samples[kPoints];
  for (Sample& sample : samples) sample.fv_mhz = -1.0;  // nothing sampled yet
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    sampleWindow(low, high, fc_mhz, h0_km, ym_km, theta, demi, memo, samples);
    int best = kPoints / 2;
    for (int i = 0; i < kPoints; ++i) {
      if (samples[i].values.obliqueFrequency_mhz + 7.5E-6 > bestFob) {
        bestFob = samples[i].values.obliqueFrequency_mhz;
        bestFv = samples[i].fv_mhz;
        bestHeight = samples[i].values.virtualHeight_km;
        best = i;
      }
    }
    if (bestFob > f_mhz) break;
    // Narrow about the best point; at either end keep the end interval.
    const int from = best == 0 ? 0 : (best == kPoints - 1 ? kPoints - 2 : best - 1);
    const int to = best == 0 ? 1 : (best == kPoints - 1 ? kPoints - 1 : best + 1);
    low = samples[from].fv_mhz;
    high = samples[to].fv_mhz;
    if ((high - low) / 4.0 < 0.0075) break;
  }
  // The hop cannot carry f: take the delay at the height of its highest frequency.
  if (bestFob < f_mhz) return hopDelay_s(theta, bestHeight, elevation_deg);

  // Second search: the vertical frequency whose oblique frequency is f, between the
  // last window's lower end and the best point.
  high = bestFv;
  double closestGap = std::fabs(bestFob - f_mhz);
  double height = bestHeight;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    sampleWindow(low, high, fc_mhz, h0_km, ym_km, theta, demi, memo, samples);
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
