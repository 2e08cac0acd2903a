#pragma once

#include "kernel/NoiseCoefficients.h"

namespace kernel {

// Number of 4-hour local-time blocks of the atmospheric-noise maps.
constexpr int kNoiseBlocks = 6;

// The month's atmospheric noise at the receiver: the median noise at 1 MHz of
// each time block and the frequency and spread curves of the receiver's hemisphere.
struct BruitAtmospherique {
    double fam_db[kNoiseBlocks] = {};      // dB above kT0b at 1 MHz
    double c[kNoiseBlocks][7] = {};        // frequency law, C1..C7
    double d[kNoiseBlocks][7] = {};        // frequency law, D1..D7
    double spreadAbove[kNoiseBlocks][5] = {};  // upper decile minus median, highest power first
    double spreadBelow[kNoiseBlocks][5] = {};  // median minus lower decile
};

// Evaluates the month's noise maps at the receiver.
//   coefficients  the month's three noise records
//   longitude_rad east positive, any range (the maps are defined on [0, 2 pi))
//   latitude_rad  north positive
// Receivers south of the equator take the southern sets of the frequency and spread curves.
BruitAtmospherique bruitAtmospheriqueRecepteur(const NoiseCoefficients& coefficients,
                                               double longitude_rad, double latitude_rad);

}  // namespace kernel
