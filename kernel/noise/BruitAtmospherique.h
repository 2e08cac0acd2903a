#pragma once

#include "kernel/noise/NoiseFileLayout.h"

#include <string>

namespace kernel {

// The month's atmospheric noise at the receiver: the median noise at 1 MHz of
// each time block and the frequency and spread curves of the receiver's hemisphere.
struct BruitAtmospherique {
  double fam_db[kNoiseBlocks] = {};          // dB above kT0b at 1 MHz
  double c[kNoiseBlocks][7] = {};            // frequency law, C1..C7
  double d[kNoiseBlocks][7] = {};            // frequency law, D1..D7
  double spreadAbove[kNoiseBlocks][5] = {};  // upper decile minus median, highest power first
  double spreadBelow[kNoiseBlocks][5] = {};  // median minus lower decile
};

// Evaluates the month's noise records at the receiver.
//   carte, courbes, dispersion  the month's records of the three noise files
//   longitude_rad  east positive, any range (the maps are defined on [0, 2 pi))
//   latitude_rad   north positive
// Receivers south of the equator take the southern sets of the frequency and spread curves.
BruitAtmospherique bruitAtmospheriqueRecepteur(const carteBruit1MHz& carte, const courbesBruitFrequence& courbes,
                                               const dispersionBruit& dispersion, double longitude_rad,
                                               double latitude_rad);

// CALBR1: loads the month's records of "no1m3223.bin", "nofr3223.bin" and "nodp3223.bin"
// from the data directory and evaluates them at the receiver. A missing, short or foreign
// file, or one whose month holds a value that is no number or out of range, ends the run
// with code 3200 + n, 3300 + n or 3400 + n (n = 0 open, 1 read, 3 close, 5 bad value,
// 14 wrong system tag).
BruitAtmospherique CALBR1(const std::string& repertoireDonnees, double longitude_rad, double latitude_rad, int mois);

}  // namespace kernel
