/*
 * Turns an antenna record, a frequency and a ray's elevation into a gain in dB. gainAntenne
 * chooses by record type between the monopole's formula, interpolation in a measured diagram and a
 * constant, then applies the floor. The monopole combines the ground's reflection coefficient with
 * a radiation resistance, which draws on the sine and cosine integrals unless the antenna is
 * short.
 */
#include "kernel/skywave/GainAntenne.h"

#include <algorithm>
#include <cmath>

namespace kernel {

namespace {

constexpr double kSeuilSerie = 5.0e-5;

// Ground reflection coefficient for vertical polarisation: magnitude and phase.
void reflexionVerticale(double s, double c, double x, double epsilon, double& rho, double& psi) {
  const double a = epsilon - c * c;
  const double r1 = std::sqrt(a * a + x * x);
  const double r2 = std::sqrt(r1);
  const double p = -std::atan(x / a);
  const double q = epsilon * epsilon + x * x;
  const double phi = std::asin(x / std::sqrt(q));
  const double s2 = s * s;
  // The coefficient's fraction is multiplied through by its own denominator, so num is a squared
  // magnitude from the cosine rule. Rounding can take it just below zero when its terms cancel,
  // hence the max before the root.
  const double num = r1 * r1 + q * q * s2 * s2 - 2.0 * r1 * q * s2 * std::cos(2.0 * phi + p);
  const double den = q * s2 + r1 + 2.0 * r2 * std::sqrt(q) * s * std::cos(p / 2.0 + phi);
  rho = std::sqrt(std::max(num, 0.0)) / den;
  const double n = 2.0 * r2 * s * std::sqrt(q) * std::sin(p / 2.0 + phi);
  const double d = r1 - q * s2;
  // atan covers only half a turn, so a negative d adds pi and a zero d is settled by the sign of
  // n. The caller only takes a cosine of psi, so whole turns do not matter.
  if (d > 0.0)
    psi = std::atan(n / d);
  else if (d < 0.0)
    psi = std::atan(n / d) + 3.141593;
  else
    psi = (n > 0.0) ? 1.570796 : (n < 0.0 ? -1.570796 : 0.0);
}

// Radiation resistance of the monopole of electrical length kH.
double resistanceRayonnement(double h_wavelengths, double kH) {
  // Quadratic law for short antennas: h = 0.1 gives 4.515, and h = 0 gives 0 without reaching the
  // logarithms. From 0.2 up, 2 kH is at least 2.51, so both integrals come from the rational
  // branch.
  if (h_wavelengths < 0.2) return 400.0 * h_wavelengths * h_wavelengths * 18.06 / 16.0;
  const double gamma = 0.577215;
  double ci2 = 0.0, si2 = 0.0, ci4 = 0.0, si4 = 0.0;
  integralesSinCos(2.0 * kH, ci2, si2);
  integralesSinCos(4.0 * kH, ci4, si4);
  const double c2 = std::cos(2.0 * kH);
  return 30.0 * ((1.0 + c2) * (gamma + std::log(2.0 * kH) - ci2) - 0.5 * c2 * (gamma + std::log(4.0 * kH) - ci4) +
                 std::sin(2.0 * kH) * (0.5 * si4 - si2));
}

// Indices (1-based) of the grid values enclosing v on a grid of n values.
void encadrement(double v, double vMin, double vMax, double step, int n, double exactTop, int& i1, int& i2) {
  if (v <= vMin || n <= 1 || step <= 0.0) {
    i1 = i2 = 1;
  } else if (v >= vMax) {
    i1 = i2 = n;
  } else {
    // With vMin = 2, step = 1 and v = 7.4 this gives i1 = 6 and i2 = 7. The clamp keeps the index
    // on the grid even if vMax and step disagree with n.
    i1 = std::clamp(static_cast<int>((v - vMin) / step) + 1, 1, n);
    i2 = (v == exactTop) ? i1 : std::min(i1 + 1, n);
  }
}

}  // namespace

void integralesSinCos(double x, double& ci, double& si) {
  if (x < 1.0) {
    // Power series: the first term always counts, later terms while they
    // still matter.
    const double x2 = x * x;
    double term = -x2 / 4.0;
    ci = 0.5772157 + std::log(x) + term;
    for (int n = 4;; n += 2) {
      // Each term follows from the last by a ratio. For x = 0.5 the first is -0.0625, the second,
      // 0.00065, is added, and the third, about 0.0000036, ends the loop.
      term = -term * x2 * (n - 2) / ((n - 1.0) * n * n);
      if (!(std::fabs(term) > kSeuilSerie)) break;
      ci += term;
    }
    term = x;
    si = term;
    for (int n = 3;; n += 2) {
      term = -term * x2 * (n - 2) / ((n - 1.0) * n * n);
      if (!(std::fabs(term) > kSeuilSerie)) break;
      si += term;
    }
    return;
  }
  const double x2 = x * x;
  const double x4 = x2 * x2;
  const double x6 = x4 * x2;
  const double x8 = x4 * x4;
  const double fa = (x8 + 38.027264 * x6 + 265.18704 * x4 + 335.6773 * x2 + 38.102493) /
                    (x * (x8 + 40.021435 * x6 + 322.6249 * x4 + 570.23627 * x2 + 157.10542));
  const double ga = (x8 + 42.252853 * x6 + 302.75787 * x4 + 352.0185 * x2 + 21.8219) /
                    (x2 * (x8 + 48.196926 * x6 + 482.486 * x4 + 1114.9789 * x2 + 449.69034));
  si = 1.5708 - fa * std::cos(x) - ga * std::sin(x);
  ci = fa * std::sin(x) - ga * std::cos(x);
}

double gainAntenneUIT(double elevation_deg, double f_mhz, double sigma_sm, double epsilon, double hauteur,
                      double gainAdditionnel_db, double& correction_db) {
  const double beta = elevation_deg * 3.14152 / 180.0;
  const double c = std::cos(beta);
  const double s = std::sin(beta);
  double rho = 0.0, psi = 0.0;
  reflexionVerticale(s, c, 18000.0 * sigma_sm / f_mhz, epsilon, rho, psi);

  const double lambda_m = 299.7925 / f_mhz;
  const double h = (hauteur > 0.0) ? hauteur / lambda_m : std::fabs(hauteur);
  const double kH = 6.283185 * h;
  const double rr = resistanceRayonnement(h, kH);

  const double u = 6.283 * h;
  const double diff = std::cos(u * s) - std::cos(u);
  const double b = (diff == 0.0) ? 1.0e-8 : diff;
  const double chi = std::atan((std::sin(u * s) - s * std::sin(u)) / b);
  const double denom = c * std::cos(chi);
  double g = 0.0;
  // g stays 0 when a divisor vanishes, as at h = 0 where rr is 0; the floor below then yields -50
  // dB instead of the logarithm of 0.
  if (denom != 0.0 && rr > 0.0) {
    const double e = diff / denom;
    g = 30.0 * e * e * (1.0 + rho * rho - 2.0 * rho * std::cos(psi - 2.0 * chi)) / rr;
  }
  if (!(g >= 1.0e-5))  // also catches a value that is not a number
    g = 1.0e-5;
  const double gain = 4.3429 * std::log(g);

  correction_db = 0.0;
  // The quartic gives about -5.5 dB at h = 0.1, -0.57 at 0.25 and -0.12 just under 0.35, so it
  // meets the zero beyond almost without a step.
  if (h < 0.35) correction_db = -((((6416.7026 * h - 6091.333) * h + 2179.8906) * h - 364.81738) * h) - 25.646202;
  return gain + correction_db + gainAdditionnel_db;
}

double gainDiagramme(const descriptionAntenne& a, double f_mhz, int mode, double elevation_deg) {
  const double f = std::clamp(f_mhz, 2.0, 30.0);
  if (elevation_deg < a.eMin_deg || elevation_deg > a.eMax_deg) return kGainHorsDiagramme_db;
  const int nF = std::clamp(a.nombreFrequences, 1, kMaxDiagramFrequencies);
  const int nE = std::clamp(a.nombreElevations, 1, kMaxDiagramElevations);
  int i1 = 1, i2 = 1, j1 = 1, j2 = 1;
  encadrement(f, a.fMin_mhz, a.fMax_mhz, a.fPas_mhz, nF, 30.0, i1, i2);
  encadrement(elevation_deg, a.eMin_deg, a.eMax_deg, a.ePas_deg, nE, 90.0, j1, j2);

  // The long-path modes leave in the opposite direction, when the diagram has it.
  int d = (mode == 24 || mode == 25) ? 1 : 0;
  if (d >= a.nombreDirections) d = 0;
  // For f = 7.4 on a grid from 2 by steps of 1, i1 = 6 and the fraction is 0.4. Beyond the grid it
  // can leave the range 0 to 1 without effect, as i1 = i2 makes the difference it multiplies zero.
  const double fFraction = (a.fPas_mhz > 0.0) ? (f - a.fMin_mhz - (i1 - 1) * a.fPas_mhz) / a.fPas_mhz : 0.0;
  auto enFrequence = [&](int j) {
    const double g1 = a.gain_db[i1 - 1][d][j - 1];
    return g1 + fFraction * (a.gain_db[i2 - 1][d][j - 1] - g1);
  };
  const double g1 = enFrequence(j1);
  if (j1 == j2 || a.ePas_deg <= 0.0) return g1;
  const double g2 = enFrequence(j2);
  return g1 + (elevation_deg - a.eMin_deg - (j1 - 1) * a.ePas_deg) * (g2 - g1) / a.ePas_deg;
}

double gainAntenne(const descriptionAntenne& a, double f_mhz, int mode, double elevation_deg) {
  double gain = 0.0;
  switch (a.type) {
    case kAntenneUIT: {
      double correction = 0.0;
      gain = gainAntenneUIT(elevation_deg, f_mhz, a.conductivite_sm, a.permittivite, a.hauteur, a.gainAdditionnel_db,
                            correction);
      break;
    }
    case kAntenneDiagramme:
      gain = gainDiagramme(a, f_mhz, mode, elevation_deg);
      break;
    default:
      gain = a.gainConstant_db;
      break;
  }
  return (gain >= kGainMinimum_db) ? gain : kGainMinimum_db;  // a NaN counts as the floor
}

}  // namespace kernel
