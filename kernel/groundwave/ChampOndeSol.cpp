#include "kernel/groundwave/ChampOndeSol.h"

#include "kernel/groundwave/RacinesOndeSol.h"
#include "kernel/run/KernelConstants.h"

#include <algorithm>
#include <cmath>

namespace kernel {

namespace {

using Complexe = std::complex<double>;

constexpr double kTiers = 0.33333334;         // cube root exponent
constexpr double kBandeBasse = 0.5;           // K below: below the band
constexpr double kBandeHaute = 0.65;          // K from: above the band
constexpr double kTermeNegligeable = 0.0001;  // series terms below this end a series
constexpr double kAttenuationMin = 1.0e-30;   // keeps the logarithm finite

// The residue series of a frequency, or the line between the reference points inside the band.
enum class Racines { selonK, serie };

// The Earth's radius enters the series through k a, with k = 2 pi / lambda (lambda in m):
// the impedance term K is (k a)^(-1/3) times a factor of the ground, the distance of the
// residue series X = (k a)^(1/3) d / a. Their constants, for lambda in m and d in km:
// (2 pi a)^(-1/3) and (2 pi)^(1/3) a^(-2/3) x 1000, a in m.
const double kRayonOndeSol_m = kRayonTerreOndeSol_km * 1000.0;
const double kFacteurImpedance = std::pow(2.0 * kPi * kRayonOndeSol_m, -1.0 / 3.0);
const double kFacteurDistance = std::cbrt(2.0 * kPi) * std::pow(kRayonOndeSol_m, -2.0 / 3.0) * 1000.0;

// Asymptotic series of the flat-Earth attenuation function for a large numerical distance;
// false when it never reaches a negligible term (the caller then sums the power series).
bool serieAsymptotique(Complexe p, Complexe& somme) {
  Complexe terme = -1.0 / (2.0 * p);
  somme = 0.0;
  for (int n = 1; n <= 100; ++n) {
    if (n > 1) terme *= (2.0 * n - 1.0) / (2.0 * p);
    if (std::abs(terme) < kTermeNegligeable) return true;
    somme += terme;
  }
  return false;
}

// Power series of the flat-Earth attenuation function (moderate numerical distance).
Complexe seriePuissances(Complexe p) {
  const Complexe j(0.0, 1.0);
  Complexe somme = 1.0 - 2.0 * p + j * std::sqrt(kPi * p) * std::exp(-p);
  Complexe terme = 2.0 * p;
  double signe = 1.0;
  for (int n = 2; n <= 200; ++n) {
    terme *= 2.0 * p / (2.0 * n - 1.0);
    if (std::abs(terme) < kTermeNegligeable) break;
    somme += signe * terme;
    signe = -signe;
  }
  return somme;
}

// Loss in dB of an attenuation A per km of distance (A = |field| / D).
double perteAttenuation(double attenuation) { return -20.0 * std::log10(std::max(attenuation, kAttenuationMin)); }

// The roots are found exactly whatever the side of the band: the expansions alone, cut
// after a few terms, left the far field over sea water at 15 to 25 MHz several dB too
// strong (K about 0.3 to 0.8, where neither has converged).
double sommeResidus(const TermesSurface& surface, double d_km) {
  const RacinesOndeSol tau = racinesExactes(surface.k, surface.b_rad);
  const double x = kFacteurDistance * d_km / std::pow(surface.lambda_m, kTiers);
  const Complexe j(0.0, 1.0);
  const Complexe inverseQ2 = 1.0 / (surface.q * surface.q);
  Complexe somme = 0.0;
  for (const Complexe& t : tau) somme += std::exp(j * x * t) / (2.0 * t - inverseQ2);
  return perteAttenuation(std::abs(somme) * std::sqrt(2.0 * kPi * x) / d_km);
}

bool dansLaBande(double k) { return k >= kBandeBasse && k < kBandeHaute; }

double perteOndeSol(double permittivite, double conductivite_sm, double distance_km, double frequence_mhz,
                    const PointsReference& reference, Racines choix) {
  const double d_km = distanceEffective(distance_km);
  if (!(d_km > 0.0)) return 0.0;  // the receiver at the transmitter
  const TermesSurface surface = termesSurface(permittivite, conductivite_sm, frequence_mhz);
  const double d1_km = 5.0 * std::pow(surface.lambda_m, kTiers);
  const double d2_km = 2.0 * d1_km;
  double l1 = 0.0;
  double l2 = 0.0;
  if (distance_km > d1_km) {
    l1 = choix == Racines::selonK ? ondeSolDistance(surface, d_km, frequence_mhz, reference)
                                  : sommeResidus(surface, d_km);
  }
  if (distance_km < d2_km) l2 = ondeSolSerie(surface, permittivite, d_km);
  return std::max(l1, l2);
}

}  // namespace

double distanceEffective(double distance_km) {
  const double diametre_km = 2.0 * kRayonTerreOndeSol_km;
  return diametre_km * std::sin(distance_km / diametre_km);
}

TermesSurface termesSurface(double permittivite, double conductivite_sm, double frequence_mhz) {
  TermesSurface s;
  const double e = permittivite;
  s.lambda_m = 300.0 / frequence_mhz;
  s.x = 60.0 * conductivite_sm * s.lambda_m;
  s.b_rad = std::atan(e / s.x) - 0.5 * std::atan((e - 1.0) / s.x);
  s.k = kFacteurImpedance * std::pow(s.lambda_m, kTiers) * std::sqrt(e * e + s.x * s.x) /
        std::pow((e - 1.0) * (e - 1.0) + s.x * s.x, 0.25);
  s.q = std::polar(s.k, 0.75 * kPi - s.b_rad);
  return s;
}

PointsReference frequencesReference(double permittivite, double conductivite_sm) {
  PointsReference r;
  double kAvant = 10.0;  // K taken at 1 MHz
  for (int f = 2; f <= 40; ++f) {
    const double k = termesSurface(permittivite, conductivite_sm, f).k;
    // Frequency where the straight line between f - 1 and f reaches the level.
    auto croisement = [&](double niveau) { return f - 1 + (kAvant - niveau) / (kAvant - k); };
    if (kAvant >= kBandeHaute && k <= kBandeHaute) {
      r.faTrouvee = true;
      r.fa_mhz = croisement(kBandeHaute) - 0.2;
    }
    if (kAvant >= kBandeBasse && k <= kBandeBasse) {
      r.fbTrouvee = true;
      r.fb_mhz = croisement(kBandeBasse) + 0.2;
    }
    kAvant = k;
  }
  return r;
}

PointsReference pointsReference(double permittivite, double conductivite_sm, double distance_km) {
  PointsReference r = frequencesReference(permittivite, conductivite_sm);
  // Each reference loss comes from the residue series, even where the 0.2 MHz margin leaves
  // the reference frequency's K inside the band.
  if (r.faTrouvee) {
    r.la_db = perteOndeSol(permittivite, conductivite_sm, distance_km, r.fa_mhz, r, Racines::serie);
  }
  if (r.fbTrouvee) {
    r.lb_db = perteOndeSol(permittivite, conductivite_sm, distance_km, r.fb_mhz, r, Racines::serie);
  }
  return r;
}

double ondeSolSerie(const TermesSurface& surface, double permittivite, double d_km) {
  const double e = permittivite;
  const double x = surface.x;
  const double lambda = surface.lambda_m;
  const double moduleP = 1000.0 * 3.14 * d_km * std::sqrt((e - 1.0) * (e - 1.0) + x * x) / ((e * e + x * x) * lambda);
  double attenuation = 0.0;
  if (moduleP >= 1.0) {
    const Complexe p = std::polar(moduleP, 2.0 * surface.b_rad);
    Complexe somme;
    if (moduleP < 10.0 || !serieAsymptotique(p, somme)) somme = seriePuissances(p);
    // First correction for the curvature of the Earth.
    const Complexe j(0.0, 1.0);
    const Complexe w(0.8660254, 0.5);
    const Complexe wConjugue(0.8660254, -0.5);
    const Complexe& q = surface.q;
    const Complexe f =
        somme + q * q * q * std::sqrt(p) * (q * (1.62 * w - (0.455 + 0.304 * p) * wConjugue * q) - 0.886 * j);
    attenuation = std::abs(f) / d_km;
  } else {
    // Flat Earth, small numerical distance.
    const double phiA = std::atan(e / x);
    const double phiB = std::atan((e - 1.0) / x);
    const double cosA = std::cos(phiA);
    const double grandP = kPi * 1000.0 * d_km * cosA * cosA / (lambda * x * std::cos(phiB));
    attenuation = ((2.0 + 0.3 * grandP) / (2.0 + grandP + 0.6 * grandP * grandP) -
                   std::sqrt(grandP / 2.0) * std::exp(-5.0 * grandP / 8.0) * std::sin(2.0 * phiA - phiB)) /
                  d_km;
  }
  return perteAttenuation(attenuation);
}

double ondeSolDistance(const TermesSurface& surface, double d_km, double frequence_mhz,
                       const PointsReference& reference) {
  if (dansLaBande(surface.k) && reference.faTrouvee && reference.fbTrouvee && reference.fb_mhz > reference.fa_mhz) {
    return reference.la_db + (frequence_mhz - reference.fa_mhz) * (reference.lb_db - reference.la_db) /
                                 (reference.fb_mhz - reference.fa_mhz);
  }
  return sommeResidus(surface, d_km);
}

double champOndeSol(double permittivite, double conductivite_sm, double distance_km, double frequence_mhz,
                    const PointsReference& reference) {
  const double perte =
      perteOndeSol(permittivite, conductivite_sm, distance_km, frequence_mhz, reference, Racines::selonK);
  return std::isfinite(perte) ? perte : 0.0;
}

}  // namespace kernel
