#pragma once

#include <functional>

namespace kernel {

// The criterion of a mode at a frequency: its propagation loss in dB (method
// 'A') or its signal-to-noise ratio in dB (method 'S').
using CritereFrequence = std::function<double(double frequency_mhz)>;

// Frequency between 2 and 50 MHz at which the mode just meets the threshold:
// method 'A' where the loss falls to seuil_db, method 'S' where the
// signal-to-noise ratio rises to seuil_db. A coarse grid finds the bracket,
// halving narrows it.
double rechercheFrequence(const CritereFrequence& critere, double seuil_db, char methode);

// E-layer screening factor of an F mode in hundredths of foE: by the mode's
// number of hops (rows limited to 4) and the length of one hop in 250-km
// columns (limited to 14); 100 below the first column. The table is read by
// hops, not by the row of the mode table: the rows hold the factors of 1, 2, 3
// and 4 or more hops, and a mixed mode's row number says nothing of its hops.
int facteurEcran(int sauts, double length_km);

}  // namespace kernel
