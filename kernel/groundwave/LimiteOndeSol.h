#pragma once
// Search of the ground-wave limit: the highest frequency between 2 and 50 MHz at which the
// ground wave still meets the link's criterion, for one probability and hour.

#include <functional>

namespace kernel {

// The ground wave's criterion at a frequency in MHz: its loss Lg in dB (method 'A') or its
// signal-to-noise ratio in dB (method 'S').
using CritereOndeSol = std::function<double(double frequence_mhz)>;

// Band of frequencies the ground wave carries.
struct LimitesOndeSol {
  double basse_mhz = 0.0;   // lower frequency: 2.0 when the band exists, else the limit itself
  double limite_mhz = 0.0;  // ground-wave limit, MHz, or -1.0 when no frequency meets the criterion
  bool bande() const { return basse_mhz < limite_mhz; }
};

// methode 'A' (the loss grows with frequency through seuil_db) or 'S' (the signal-to-noise
// ratio falls through seuil_db). A grid of 5 frequencies finds the last bracket of the
// threshold; halving narrows it to 0.01 MHz, or until one end lies within 0.3 dB of it.
LimitesOndeSol ondeSolFiabilite(char methode, double seuil_db, const CritereOndeSol& critere);

}  // namespace kernel
