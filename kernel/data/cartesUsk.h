#pragma once
// The ionospheric maps of the month and IR5 (".tsi" files), already evaluated for the IR5.

namespace kernel {

constexpr int kUskLeading = 10;     // leading values of a map (its index vector, as reals)
constexpr int kUskMaxRows = 76;     // largest nA (foF2)
constexpr int kUskMaxColumns = 13;  // largest nB (foF2)

// One map: leading values and nA x nB values at the run's IR5.
struct carteUsk {
  int nA = 0;                       // rows: geographic functions
  int nB = 0;                       // columns: time-series coefficients
  double entete[kUskLeading] = {};  // the map's leading values, as stored
  // Element (i, j) at [i-1][j-1], in the map's unit. Only the nA x nB values a map loads are
  // read; the rest is left as allocated (zero in the kernel's state, made in zeroed memory,
  // or when value-initialised) rather than written at every start.
  double valeur[kUskMaxRows][kUskMaxColumns];
};

struct cartesUsk {
  int mois = 0;    // month loaded (0: none yet)
  int ir5 = -1;    // IR5 the maps were evaluated for (-1: none yet)
  carteUsk foF2;   // foF2, MHz (76 x 13)
  carteUsk m3000;  // M(3000)F2, no unit (49 x 9)
  carteUsk hpF;    // F-layer height, km (55 x 9)
  carteUsk es10;   // sporadic E, 10 % decile, MHz (55 x 5)
  carteUsk es50;   // sporadic E, median, MHz (61 x 7)
  carteUsk es90;   // sporadic E, 90 % decile, MHz (55 x 5)
};

}  // namespace kernel
