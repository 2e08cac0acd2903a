#pragma once
// The Airy function Ai and its derivative at a complex argument, for the roots of the
// ground wave's residue series.

#include <complex>

namespace kernel {

struct ValeursAiry {
  std::complex<double> ai;       // Ai(z)
  std::complex<double> aiPrime;  // Ai'(z)
};

// Ai(z) and Ai'(z) to about 1e-9 relative: the power series near the origin, the
// asymptotic series further out (through the three-term connection formula near the
// negative real axis, where Ai oscillates).
ValeursAiry airy(std::complex<double> z);

}  // namespace kernel
