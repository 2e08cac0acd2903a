#pragma once

#include "kernel/noise/BruitAtmospherique.h"

namespace kernel {

// Noise at the receiver for one frequency: man-made, galactic and the median
// atmospheric noise of each time block, all in dB above kT0b.
struct SourcesBruit {
  double fm_db = 0.0;               // man-made noise of the receiver's category
  double fg_db = 0.0;               // galactic noise
  double fa_db[kNoiseBlocks] = {};  // median atmospheric noise per block
};

// Man-made noise factor of category 'A' (business) to 'D' (quiet rural) at f MHz,
// never below 30 dB. An unknown category counts as 'D'.
double bruitArtificiel(char category, double frequency_mhz);

// Galactic noise factor at f MHz.
double bruitGalactique(double frequency_mhz);

// Median atmospheric noise at f MHz of time block b from the month's noise at 1 MHz.
double bruitAtmospheriqueMedian(const BruitAtmospherique& noise, int block, double frequency_mhz);
// The same from the variable u of the frequency law at f (variableFrequence).
double variableFrequence(double frequency_mhz);
double bruitAtmospheriqueMedianU(const BruitAtmospherique& noise, int block, double u);

// Man-made, galactic and median atmospheric noise at f MHz.
SourcesBruit bruitIndustriel(char category, double frequency_mhz, const BruitAtmospherique& noise);

// Spread of the atmospheric noise of block b at y = log10 f: above the median for p > 50,
// below it for p < 50 (not used at p = 50).
double dispersionBloc(const BruitAtmospherique& noise, int block, int probability, double y);

// Ratio of the probability to the spread, before its division by the spread's reference
// (held apart so that the sum below is formed in one fixed order): 0 at p = 50.
double ecartProbabilite(int probability);

// Median fa_db moved to probability p by the block's spread at that probability.
double bruitAProbabilite(double fa_db, int probability, double spread_db, double ecart);

// Atmospheric noise at probability p (whole percent) from the medians fa_db,
// with the spread curves of the month: p = 50 gives the medians.
void bruitAtmospheriqueFrequence(int probability, double frequency_mhz, const double fa_db[kNoiseBlocks],
                                 const BruitAtmospherique& noise, double faAtProbability_db[kNoiseBlocks]);

// Total noise at the receiver at one UT hour.
struct BruitHoraire {
  double fa_db = 0.0;     // atmospheric noise at the receiver's local time
  double noise_db = 0.0;  // total noise as a field strength, dB above 1 uV/m
};

// Where a UT hour falls among the noise blocks at the receiver's longitude: the two blocks
// whose centres surround the local time t, the earlier centre at t0.
struct BlocsHeure {
  int i1 = 0;
  int i2 = 1;
  double t = 0.0;
  double t0 = 0.0;
};
BlocsHeure blocsHeure(int hour, double longitude_rad);

// Noise power of a factor in dB above kT0b, 10 log10 of the bandwidth given.
double puissanceBruit(double factor_db, double largeurLog_db);

// The total noise as a field strength from the powers of the man-made and galactic noise,
// the atmospheric noise at the hour and log10 f.
double bruitTotal(double puissanceFm, double puissanceFg, double fa_db, double largeurLog_db, double lf);

// Noise at UT hour 'hour' for a receiver at longitude_rad (east positive), at
// f MHz in a bandwidth of bandwidth_hz, from Fm, Fg and the atmospheric noise by block.
BruitHoraire bruitAtmospheriqueHoraire(int hour, double longitude_rad, double frequency_mhz, double bandwidth_hz,
                                       double fm_db, double fg_db, const double faAtProbability_db[kNoiseBlocks]);

// The whole chain at one frequency, probability and UT hour: the noise at the
// receiver as a field strength, dB above 1 uV/m.
double bruitRecepteur(char category, int probability, int hour, double longitude_rad, double frequency_mhz,
                      double bandwidth_hz, const BruitAtmospherique& noise);

}  // namespace kernel
