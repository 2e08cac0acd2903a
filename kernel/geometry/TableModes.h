#pragma once

namespace kernel {

// The fixed list of sky-wave modes the kernel knows (`tableModes`).
// Layer letters: "F" an F hop, "E" an E hop, "S" a sporadic-E hop, "M" an
// F-E-F element; "X" pads the sequence. A mode is a candidate for a path
// length d when minimum <= d < maximum.

constexpr int kNombreModes = 37;
constexpr int kPremierModeLong = 24;  // modes 24 and 25 run on the long path
constexpr int kDernierModeEtudie = 25;
constexpr int kLongueurNomMode = 7;
constexpr int kMaxSauts = 8;

struct ModeCiel {
  const char* nom;      // blank-padded to 7 characters
  const char* couches;  // 8 letters
  double minimum_km;
  double maximum_km;
};

// Row of mode 1..kNombreModes.
const ModeCiel& tableModes(int mode);

// True when the mode's distance window holds the path length.
bool modeCandidat(int mode, double distance_km);

struct ComptesCouches {
  int nE = 0, nF = 0, nM = 0, nS = 0;
};

ComptesCouches compterCouches(int mode);

// Number of hops of a mode: one for each E, F or sporadic-E hop, two for each
// F-E-F element (two F hops joined at the top of the E layer).
int nombreSauts(const ComptesCouches& comptes);

}  // namespace kernel
