#include "kernel/groundwave/RacinesOndeSol.h"

#include "kernel/groundwave/AiryComplexe.h"
#include "kernel/groundwave/ModuleComplexe.h"
#include "kernel/run/KernelConstants.h"

#include <cmath>

namespace kernel {

namespace {

// The first three roots of the small-K expansion: value at K = 0 (real R, imaginary I) and the
// coefficients of the K^3 and K^5 terms.
struct RacineCourte {
  double r, i, p, q;
};
constexpr RacineCourte kRacinesCourtes[3] = {
    {0.928, 1.607, 1.237, 2.755},
    {1.622, 2.81, 2.163, 8.422},
    {2.191, 3.795, 2.921, 15.36},
};

// The first two roots of the large-K expansion: value for an infinite K and the coefficients
// of the 1/K to 1/K^4 terms.
struct RacineLongue {
  double r, i, a, b, c, d;
};
constexpr RacineLongue kRacinesLongues[2] = {
    {0.4043, 0.7003, 0.6183, 0.2364, 0.0533, 0.00226},
    {1.288, 2.232, 0.194, 0.0073, -0.012, -0.0016},
};

}  // namespace

RacinesOndeSol ondeSolCourte(double k, double b) {
  const double phi1 = kPi / 4.0 + b;
  const double phi2 = 3.0 * b + 5.0 * kPi / 12.0;
  const double phi3 = 5.0 * kPi / 12.0 - 5.0 * b;
  const double phi4 = 4.0 * b;
  const double k3 = k * k * k;
  const double k4 = k3 * k;
  const double k5 = k4 * k;

  RacinesOndeSol tau;
  for (int s = 0; s < 3; ++s) {
    const RacineCourte& c = kRacinesCourtes[s];
    const double re =
        c.r + k * std::cos(phi1) + k3 * c.p * std::cos(phi2) - 0.5 * k4 * std::cos(phi4) - k5 * c.q * std::cos(phi3);
    const double im =
        c.i - k * std::sin(phi1) - k3 * c.p * std::sin(phi2) + 0.5 * k4 * std::sin(phi4) - k5 * c.q * std::sin(phi3);
    tau[s] = {re, im};
  }
  // Higher roots follow the asymptotic law of the Airy zeros, shifted by the impedance.
  for (int s = 4; s <= kRacinesOndeSol; ++s) {
    const double g = std::pow(s - 0.25, 0.6666667);
    tau[s - 1] = {1.116 * g + k * std::cos(phi1), 1.932 * g - k * std::sin(phi1)};
  }
  return tau;
}

RacinesOndeSol ondeSolLongue(double k, double b) {
  const double inv = 1.0 / k;
  const double psi1 = kPi / 12.0 - b;
  const double psi2 = 2.0 * b;
  const double psi3 = 3.0 * b + kPi / 12.0;
  const double psi4 = kPi / 3.0 - 4.0 * b;
  const double inv2 = inv * inv;
  const double inv3 = inv2 * inv;
  const double inv4 = inv3 * inv;

  RacinesOndeSol tau;
  for (int s = 0; s < 2; ++s) {
    const RacineLongue& c = kRacinesLongues[s];
    const double re = c.r + c.a * inv * std::cos(psi1) - c.b * inv2 * std::sin(psi2) - c.c * inv3 * std::cos(psi3) +
                      c.d * inv4 * std::cos(psi4);
    const double im = c.i - c.a * inv * std::sin(psi1) + c.b * inv2 * std::cos(psi2) - c.c * inv3 * std::sin(psi3) -
                      c.d * inv4 * std::sin(psi4);
    tau[s] = {re, im};
  }
  // Higher roots: the zeros of the derivative of the Airy function, shifted by 1/K.
  for (int s = 3; s <= kRacinesOndeSol; ++s) {
    const double g = std::pow(s - 0.75, 0.6666667);
    tau[s - 1] = {1.116 * g + 0.2241 * inv * std::cos(psi1) / g, 1.932 * g - 0.2241 * inv * std::sin(psi1) / g};
  }
  return tau;
}

namespace {

using Complexe = std::complex<double>;

const double kRacineCubique2 = std::cbrt(2.0);
const Complexe kTiersDeTour = std::polar(1.0, 2.0 * M_PI / 3.0);  // e^(2 pi j / 3)

// Above this K the large-K expansion's values lie nearer the roots than the small-K ones
// (whose third root already falls nearer the next root at K = 0.5); below it the reverse.
constexpr double kDepartLongues = 0.4;
constexpr int kIterationsMax = 30;
constexpr double kPasFinal = 1.0e-12;
constexpr double kEcartMax = 0.5;  // below half the spacing of neighbouring roots
constexpr double kRacinesDistinctes = 1.0e-6;
// A step counts as foretold when within this factor of the foretelling; a foretold next step
// this far below the tolerance ends the iteration.
constexpr double kConfiance = 4.0;
constexpr double kPrevuSur = 0.1;

Complexe parametreImpedance(double k, double b) { return std::polar(1.0, kPi / 4.0 + b) / (kRacineCubique2 * k); }

// Newton's iteration from depart; false when it does not settle. It ends when its step falls
// below the tolerance, or when the step it would take next surely does: Newton's next step is
// M |step|^2, M = |f''| / 2 |f'| (f'' costs nothing more: the third derivative of Ai is
// Ai + z Ai'), once the last step has shown that the iteration follows that law. Ending there
// saves the evaluation whose only use was to find the next step below the tolerance.
bool newton(Complexe depart, double k, double b, Complexe& racine) {
  const Complexe q = parametreImpedance(k, b);
  const Complexe facteur = kRacineCubique2 * kTiersDeTour;  // d z / d tau
  Complexe tau = depart;
  double pasPrevu = 0.0;  // the step the last one foretold (0: none yet)
  for (int i = 0; i < kIterationsMax; ++i) {
    const Complexe z = kRacineCubique2 * tau * kTiersDeTour;
    const ValeursAiry a = airy(z);
    const Complexe valeur = kTiersDeTour * a.aiPrime - q * a.ai;
    // d/dtau, with Ai'' = z Ai.
    const Complexe derivee = kRacineCubique2 * kTiersDeTour * (kTiersDeTour * z * a.ai - q * a.aiPrime);
    if (!(std::abs(derivee) > 0.0)) return false;
    const Complexe pas = valeur / derivee;
    tau -= pas;
    if (!std::isfinite(tau.real()) || !std::isfinite(tau.imag())) return false;
    const double module = moduleApproche(pas);
    const double echelle = kPasFinal * (1.0 + moduleApproche(tau));
    const bool fini = inferieurA(module, echelle, [&] { return std::abs(pas) < kPasFinal * (1.0 + std::abs(tau)); });
    if (fini) {
      racine = tau;
      return true;
    }
    const Complexe seconde = facteur * facteur * (kTiersDeTour * (a.ai + z * a.aiPrime) - q * z * a.ai);
    const bool quadratique = pasPrevu > 0.0 && module <= kConfiance * pasPrevu;
    pasPrevu = moduleApproche(seconde) / (2.0 * moduleApproche(derivee)) * module * module;
    if (quadratique && pasPrevu < kPrevuSur * echelle) {
      racine = tau;
      return true;
    }
  }
  return false;
}

}  // namespace

Complexe equationRacines(Complexe tau, double k, double b) {
  const ValeursAiry a = airy(kRacineCubique2 * tau * kTiersDeTour);
  return kTiersDeTour * a.aiPrime - parametreImpedance(k, b) * a.ai;
}

RacinesOndeSol racinesExactes(double k, double b) {
  RacinesOndeSol tau = k >= kDepartLongues ? ondeSolLongue(k, b) : ondeSolCourte(k, b);
  if (!(k > 0.0) || !std::isfinite(k) || !std::isfinite(b)) return tau;
  for (int s = 0; s < kRacinesOndeSol; ++s) {
    Complexe racine;
    if (!newton(tau[s], k, b, racine) || std::abs(racine - tau[s]) > kEcartMax) continue;
    bool dejaTrouvee = false;
    for (int r = 0; r < s; ++r) dejaTrouvee = dejaTrouvee || std::abs(racine - tau[r]) < kRacinesDistinctes;
    if (!dejaTrouvee) tau[s] = racine;
  }
  return tau;
}

}  // namespace kernel
