#pragma once
// Roots of the smooth-Earth residue series of the ground wave: the first 15 roots tau_s of
// the mode equation for a surface impedance of magnitude K and phase angle b.

#include <array>
#include <complex>

namespace kernel {

constexpr int kRacinesOndeSol = 15;  // terms of the residue series

using RacinesOndeSol = std::array<std::complex<double>, kRacinesOndeSol>;

// Roots for a small impedance term (K below 0.5): the expansion about the roots of a
// perfectly conducting Earth.
//   k  impedance magnitude K (dimensionless)
//   b  impedance phase term b (radians)
RacinesOndeSol ondeSolCourte(double k, double b);

// Roots for a large impedance term (K of 0.65 and more): the expansion in 1/K about the
// roots of a highly resistive Earth.
RacinesOndeSol ondeSolLongue(double k, double b);

}  // namespace kernel
