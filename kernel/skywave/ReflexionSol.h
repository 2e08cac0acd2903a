#pragma once

namespace kernel {

// Loss in dB of one reflection of the ray on the ground between two hops.
//   elevation_rad  elevation of the ray at the ground
//   classe         ground class 1 (polar ice) .. 5 (average land), 3 sea water
//   frequency_mhz  frequency
// The loss averages the power of the vertical and horizontal Fresnel coefficients.
double reflexionSol(double elevation_rad, int classe, double frequency_mhz);

}  // namespace kernel
