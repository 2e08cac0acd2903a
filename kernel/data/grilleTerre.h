#pragma once
// Coefficients of the ground-class series ("Terre.bin").
// S = sum over k, m of (cosinus[k][m] cos(m lon) + sinus[k][m] sin(m lon)) cos^m(lat) sin^k(lat).

namespace kernel {

constexpr int kTerreLatitudeTerms = 15;   // k = 0..14: power of sin(latitude)
constexpr int kTerreLongitudeTerms = 14;  // m = 0..13: multiple of the longitude

struct grilleTerre {
  double cosinus[kTerreLatitudeTerms][kTerreLongitudeTerms] = {};  // A(k+1, m), dimensionless
  double sinus[kTerreLatitudeTerms][kTerreLongitudeTerms] = {};    // B(k+1, m), dimensionless
};

}  // namespace kernel
