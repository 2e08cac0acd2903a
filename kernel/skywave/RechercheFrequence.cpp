#include "kernel/skywave/RechercheFrequence.h"

#include "kernel/skywave/FrequencyGrid.h"

#include <algorithm>

namespace kernel {
namespace {

constexpr int kEcran[4][14] = {
    {110, 129, 153, 180, 206, 233, 260, 287, 311, 334, 358, 378, 397, 414},
    {110, 129, 153, 200, 230, 260, 288, 315, 339, 362, 382, 401, 417, 432},
    {0, 0, 200, 230, 261, 290, 320, 348, 373, 394, 413, 430, 445, 459},
    {0, 0, 216, 246, 278, 310, 340, 370, 395, 416, 437, 451, 465, 477},
};

// A bracket of the grid: for the loss it falls through the threshold, for the
// signal-to-noise ratio it rises through it.
bool brackets(char methode, double atLow, double atHigh, double seuil) {
  if (methode == 'A') return atLow > seuil && seuil > atHigh;
  return atLow < seuil && seuil < atHigh;
}

// No bracket on the grid. For the loss, the lowest grid frequency where it is at most the
// threshold, or 50 MHz where it never is: whichever way the loss runs with frequency (it
// rises where ground reflections outweigh the absorption, as over polar ice by night).
double withoutBracket(char methode, const double values[kFrequencyGridPoints], double seuil) {
  if (methode == 'A') {
    for (int i = 0; i < kFrequencyGridPoints; ++i) {
      if (values[i] <= seuil) return kFrequencyGrid_mhz[i];
    }
    return kFrequencyGrid_mhz[kFrequencyGridPoints - 1];
  }
  return (values[0] <= seuil && values[kFrequencyGridPoints - 1] < seuil) ? 50.0 : 2.0;
}

}  // namespace

double rechercheFrequence(const CritereFrequence& critere, double seuil_db, char methode) {
  return searchFrequencyGrid(
      critere, seuil_db, [&](double atLow, double atHigh) { return brackets(methode, atLow, atHigh, seuil_db); },
      [&](const double values[kFrequencyGridPoints]) { return withoutBracket(methode, values, seuil_db); });
}

int facteurEcran(int sauts, double length_km) {
  if (sauts < 1) return 100;
  const int column = static_cast<int>(length_km / sauts / 250.0);
  if (column < 1) return 100;
  return kEcran[std::min(sauts, 4) - 1][std::min(column, 14) - 1];
}

}  // namespace kernel
