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

// Left side of the mode equation at tau: with t = 2^(1/3) tau and q = e^(j(pi/4 + b)) /
// (2^(1/3) K), w'(t) - q w(t), w(t) = Ai(t e^(2 pi j / 3)) (Fock's Airy function up to a
// constant). Its zeros are the roots above: those of Ai for K = 0, of Ai' as K grows.
std::complex<double> equationRacines(std::complex<double> tau, double k, double b);

// The roots found exactly: Newton's iteration on the mode equation from the value of the
// expansion that lies nearer the roots at this K. A root whose iteration does not settle,
// strays from its start by half the spacing of the roots or lands on a root already found
// keeps the expansion's value.
RacinesOndeSol racinesExactes(double k, double b);

}  // namespace kernel
