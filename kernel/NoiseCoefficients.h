#pragma once

namespace kernel {

// One month of the atmospheric-noise maps, as the three noise records hold it.
// Block b (0..5) covers local hours 4b to 4b + 4.
struct NoiseCoefficients {
    // Map of the noise at 1 MHz: a[b][k][j], k = 0..14 longitude sine terms and
    // k = 15 the constant term, j = 0..28 latitude sine terms; then P(b), Q(b).
    float a[6][16][29] = {};
    float p[6] = {};
    float q[6] = {};
    // Frequency law: 12 sets of C1..C7 then D1..D7 (sets 0..5 north, 6..11 south).
    float frequencySets[12][14] = {};
    // Spread about the median, 5 polynomial coefficients in log10(f) each,
    // highest power first: 12 sets above the median, then 12 sets below.
    float spreadAbove[12][5] = {};
    float spreadBelow[12][5] = {};
};

}  // namespace kernel
