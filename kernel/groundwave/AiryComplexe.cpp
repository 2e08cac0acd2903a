#include "kernel/groundwave/AiryComplexe.h"

#include "kernel/groundwave/ModuleComplexe.h"

#include <cmath>

namespace kernel {

namespace {

using Complexe = std::complex<double>;

constexpr double kAi0 = 0.35502805388781723926;         // Ai(0)
constexpr double kAiPrime0 = -0.25881940379280679840;   // Ai'(0)
constexpr double kRacinePi = 1.7724538509055160273;     // sqrt(pi)
constexpr double kDeuxTiersPi = 2.0943951023931954923;  // 2 pi / 3
// Below this modulus the power series loses at most four digits to cancellation; above
// it the asymptotic series' smallest term is below 1e-9.
constexpr double kRayonSerie = 6.0;
constexpr double kNegligeable = 1.0e-17;
constexpr double kPremierTerme = 1.0e300;                  // a first term this large is taken as divergent
const Complexe kRotation = std::polar(1.0, kDeuxTiersPi);  // w = exp(2 pi j / 3)
const Complexe kRotation2 = kRotation * kRotation;

// Maclaurin series: Ai = Ai(0) f + Ai'(0) g, f and g the two solutions of w'' = z w with
// f(0) = 1, f'(0) = 0, g(0) = 0, g'(0) = 1.
ValeursAiry serie(Complexe z) {
  if (z == Complexe(0.0)) return {kAi0, kAiPrime0};
  const Complexe z3 = z * z * z;
  Complexe f = 1.0, fPrime = 0.0, g = z, gPrime = 1.0;
  Complexe termeF = 1.0;  // z^(3k) / products, then its derivative's factor
  Complexe termeG = z;
  for (int k = 1; k < 200; ++k) {
    termeF *= z3 / ((3.0 * k - 1.0) * (3.0 * k));
    termeG *= z3 / ((3.0 * k) * (3.0 * k + 1.0));
    f += termeF;
    g += termeG;
    fPrime += 3.0 * k * termeF / z;
    gPrime += (3.0 * k + 1.0) * termeG / z;
    const bool negligeable = inferieurA(
        moduleApproche(termeF) + moduleApproche(termeG), kNegligeable * (moduleApproche(f) + moduleApproche(g)),
        [&] { return std::abs(termeF) + std::abs(termeG) < kNegligeable * (std::abs(f) + std::abs(g)); });
    if (negligeable) break;
  }
  return {kAi0 * f + kAiPrime0 * g, kAi0 * fPrime + kAiPrime0 * gPrime};
}

// Asymptotic series for |arg z| up to 2 pi / 3, summed down to its smallest term.
ValeursAiry asymptotique(Complexe z) {
  const Complexe racine = std::sqrt(z);
  const Complexe zeta = 2.0 / 3.0 * z * racine;
  const Complexe quart = std::sqrt(racine);  // z^(1/4)
  Complexe sommeU = 1.0, sommeV = 1.0;
  double u = 1.0;
  const Complexe raison = -1.0 / zeta;
  Complexe puissance = 1.0;  // (-1 / zeta)^k
  Complexe precedent = 0.0;  // the term before
  for (int k = 1; k < 60; ++k) {
    u *= (6.0 * k - 5.0) * (6.0 * k - 3.0) * (6.0 * k - 1.0) / ((2.0 * k - 1.0) * 216.0 * k);
    puissance *= raison;
    const Complexe terme = u * puissance;
    const double module = moduleApproche(terme);
    // The series has begun to diverge.
    const bool diverge =
        k == 1 ? std::abs(terme) >= kPremierTerme
               : auMoins(module, moduleApproche(precedent), [&] { return std::abs(terme) >= std::abs(precedent); });
    if (diverge) break;
    precedent = terme;
    sommeU += terme;
    sommeV += -(6.0 * k + 1.0) / (6.0 * k - 1.0) * terme;
    if (inferieurA(module, kNegligeable, [&] { return std::abs(terme) < kNegligeable; })) break;
  }
  const Complexe e = std::exp(-zeta) / (2.0 * kRacinePi);
  return {e * sommeU / quart, -e * quart * sommeV};
}

ValeursAiry asymptotiqueOuConnexion(Complexe z) {
  if (std::abs(std::arg(z)) <= kDeuxTiersPi) return asymptotique(z);
  // Ai(z) = -w Ai(w z) - w^2 Ai(w^2 z), w = exp(2 pi j / 3): both arguments then lie within
  // 2 pi / 3 of the positive real axis.
  const Complexe& w = kRotation;
  const Complexe& w2 = kRotation2;
  const ValeursAiry a = asymptotique(w * z);
  const ValeursAiry b = asymptotique(w2 * z);
  return {-w * a.ai - w2 * b.ai, -w2 * a.aiPrime - w * b.aiPrime};
}

}  // namespace

ValeursAiry airy(Complexe z) {
  const bool pres = auMoins(kRayonSerie, moduleApproche(z), [&] { return std::abs(z) <= kRayonSerie; });
  return pres ? serie(z) : asymptotiqueOuConnexion(z);
}

}  // namespace kernel
