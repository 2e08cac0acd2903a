#pragma once
// Comparisons of complex moduli decided exactly as std::abs (hypot) decides them, at the cost
// of a square root. The square root of the sum of squares lies within a few units in the last
// place of the modulus wherever neither square leaves the range of normal numbers, and hypot
// within one: where the two sides of a comparison differ by more than a millionth of a
// millionth, the approximations settle it; nearer a tie, or out of that range, the caller's
// exact comparison does. The Airy series and Newton's iteration of the ground wave's roots
// test moduli at every term, where hypot alone cost a third of a ground-wave link.

#include <cmath>
#include <complex>

namespace kernel {

// The modulus from the sum of squares: within 1e-15 of |a| between kModulePetit and kModuleGrand.
inline double moduleApproche(std::complex<double> a) { return std::sqrt(a.real() * a.real() + a.imag() * a.imag()); }

constexpr double kModulePetit = 1.0e-140;
constexpr double kModuleGrand = 1.0e140;

enum class OrdreModules { inferieur, superieur, indecis };

// How x compares with y, both sums of approximate moduli (or of such sums times a positive
// factor); indecis when the approximations cannot tell.
inline OrdreModules ordreApproche(double x, double y) {
  constexpr double kMarge = 1.0e-12;
  const auto dansLaPlage = [](double v) { return v >= kModulePetit && v <= kModuleGrand; };
  if (!dansLaPlage(x) || !dansLaPlage(y)) return OrdreModules::indecis;
  if (x < y * (1.0 - kMarge)) return OrdreModules::inferieur;
  if (x > y * (1.0 + kMarge)) return OrdreModules::superieur;
  return OrdreModules::indecis;
}

// Whether x < y as exact() decides it from the exact moduli; x and y approximate its sides.
template <class Exact>
bool inferieurA(double x, double y, Exact exact) {
  switch (ordreApproche(x, y)) {
    case OrdreModules::inferieur:
      return true;
    case OrdreModules::superieur:
      return false;
    case OrdreModules::indecis:
      break;
  }
  return exact();
}

// Whether x >= y as exact() decides it.
template <class Exact>
bool auMoins(double x, double y, Exact exact) {
  switch (ordreApproche(x, y)) {
    case OrdreModules::inferieur:
      return false;
    case OrdreModules::superieur:
      return true;
    case OrdreModules::indecis:
      break;
  }
  return exact();
}

}  // namespace kernel
