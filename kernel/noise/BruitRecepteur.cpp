/*
 * Computes the noise at a receiver as a field strength by adding man-made, galactic and
 * atmospheric noise as powers. bruitRecepteur runs the whole chain: medians of each source,
 * atmospheric blocks moved to the wanted probability, interpolation between two time blocks, then
 * the sum. The functions keep no state, and BruitLiaison calls the same steps one by one to store
 * their intermediate results. A change to the order or units of the chain must therefore be made
 * in BruitLiaison::calcule as well, or the two will give different values.
 */
#include "kernel/noise/BruitRecepteur.h"

#include "kernel/run/KernelConstants.h"

#include <algorithm>
#include <cmath>

namespace kernel {
namespace {

// Polynomial in the Horner form c = k0 u + k1, then c = c u + k_i.
double horner(const double* coefficients, int count, double u) {
  // Coefficients run from the highest power down, and count must be at least 1. For {2, 3, 4} at u
  // = 2 the value goes 2, 7, 18.
  double value = coefficients[0];
  for (int i = 1; i < count; ++i) value = value * u + coefficients[i];
  return value;
}

}  // namespace

double bruitArtificiel(char category, double frequency_mhz) {
  const double lf = std::log10(frequency_mhz);
  double fm_db;
  switch (category) {
    case 'A':
      fm_db = 76.8 - 27.7 * lf;
      break;
    case 'B':
      fm_db = 72.5 - 27.7 * lf;
      break;
    case 'C':
      fm_db = 67.2 - 27.7 * lf;
      break;
    default:
      fm_db = 53.6 - 28.6 * lf;
      break;
  }
  // The floor takes over at high frequencies: category 'A' gives 49.1 dB at 10 MHz, while the
  // default law would give 25.0 there and returns 30.
  return std::max(fm_db, 30.0);
}

double bruitGalactique(double frequency_mhz) { return 52.0 - 23.0 * std::log10(frequency_mhz); }

// Maps 1 MHz to -0.75 and 10 MHz to 1.25. The -0.75 used for scaling in bruitAtmospheriqueMedianU
// comes from this formula, so the two must change together.
double variableFrequence(double frequency_mhz) { return (8.0 * std::pow(2.0, std::log10(frequency_mhz)) - 11.0) / 4.0; }

double bruitAtmospheriqueMedianU(const BruitAtmospherique& noise, int block, double u) {
  const double* c = noise.c[block];
  const double* d = noise.d[block];
  // The curves are scaled so that the noise at 1 MHz (u = -0.75) is the map's value.
  const double w = 2.0 * noise.fam_db[block] - (horner(c, 7, -0.75) * noise.fam_db[block] + horner(d, 7, -0.75));
  // Where the c polynomial equals 1 at u = -0.75, w is the map value less the d polynomial, and
  // adding d back here returns the map value exactly.
  return horner(c, 7, u) * w + horner(d, 7, u);
}

double bruitAtmospheriqueMedian(const BruitAtmospherique& noise, int block, double frequency_mhz) {
  return bruitAtmospheriqueMedianU(noise, block, variableFrequence(frequency_mhz));
}

SourcesBruit bruitIndustriel(char category, double frequency_mhz, const BruitAtmospherique& noise) {
  SourcesBruit sources;
  sources.fm_db = bruitArtificiel(category, frequency_mhz);
  sources.fg_db = bruitGalactique(frequency_mhz);
  for (int b = 0; b < kNoiseBlocks; ++b) sources.fa_db[b] = bruitAtmospheriqueMedian(noise, b, frequency_mhz);
  return sources;
}

double dispersionBloc(const BruitAtmospherique& noise, int block, int probability, double y) {
  // The spread curves take log10 of the frequency, not the variable u of the median curves.
  // Probability just picks the side, so one spread serves all probabilities on that side.
  return horner(probability < 50 ? noise.spreadBelow[block] : noise.spreadAbove[block], 5, y);
}

double ecartProbabilite(int probability) {
  if (probability == 50) return 0.0;
  // p = 10 lies one full lower spread below the median, p = 90 one full upper spread above.
  if (probability < 50) return 1.6989700 - std::log10(100.0 - probability);
  // This deviation is negative, like the one below 50 %; bruitAProbabilite divides it by a
  // negative constant to move the noise upwards.
  return std::log10(100.0 - probability) - 1.6989700;
}

double bruitAProbabilite(double fa_db, int probability, double spread_db, double ecart) {
  if (probability == 50) return fa_db;
  // At p = 10 the deviation is 1.69897 - log10(90) = -0.25527, so the quotient is -1 and one full
  // spread is subtracted.
  if (probability < 50) return fa_db + spread_db * ecart / 0.2552725;
  return fa_db + spread_db * ecart / -0.6989700;
}

void bruitAtmospheriqueFrequence(int probability, double frequency_mhz, const double fa_db[kNoiseBlocks],
                                 const BruitAtmospherique& noise, double faAtProbability_db[kNoiseBlocks]) {
  const double y = std::log10(frequency_mhz);
  const double ecart = ecartProbabilite(probability);
  for (int b = 0; b < kNoiseBlocks; ++b) {
    const double spread = probability == 50 ? 0.0 : dispersionBloc(noise, b, probability, y);
    faAtProbability_db[b] = bruitAProbabilite(fa_db[b], probability, spread, ecart);
  }
}

BlocsHeure blocsHeure(int hour, double longitude_rad) {
  BlocsHeure blocs;
  double t = std::fmod(longitude_rad / kDegToRad / 15.0 + hour, 24.0);
  if (t < 0.0) t += 24.0;
  // Adding 24 to a tiny negative value can round to 24.0; this keeps t within [0, 24).
  if (t >= 24.0) t = 0.0;
  // Block centres lie at 2, 6, ..., 22 h local time; interpolate between the two
  // centres around t, across midnight from block 6 to block 1.
  blocs.i1 = static_cast<int>((t - 2.0) / 4.0 + 6.0) % kNoiseBlocks;
  blocs.i2 = (blocs.i1 + 1) % kNoiseBlocks;
  blocs.t = t;
  // Before 2 h the earlier centre is written as -2, so that t - t0 stays between 0 and 4. At t = 0
  // the indices are 5 and 0 with weight 0.5; at t = 23, t0 is 22 and the weight 0.25.
  blocs.t0 = 4.0 * static_cast<int>((t + 2.0) / 4.0) - 2.0;
  return blocs;
}

double puissanceBruit(double factor_db, double largeurLog_db) {
  return std::pow(10.0, (factor_db - 204.0 + largeurLog_db) / 10.0);
}

double bruitTotal(double puissanceFm, double puissanceFg, double fa_db, double largeurLog_db, double lf) {
  // Sources add as powers, not in decibels, so all three must have been formed with the same
  // bandwidth. Two equal sources raise the level by about 3 dB.
  const double total = puissanceFm + puissanceFg + puissanceBruit(fa_db, largeurLog_db);
  const double n0_dbw = 10.0 * std::log10(total);
  return n0_dbw + 20.0 * lf + 107.2;
}

BruitHoraire bruitAtmospheriqueHoraire(int hour, double longitude_rad, double frequency_mhz, double bandwidth_hz,
                                       double fm_db, double fg_db, const double faAtProbability_db[kNoiseBlocks]) {
  const BlocsHeure b = blocsHeure(hour, longitude_rad);
  BruitHoraire result;
  // The interpolation is linear in decibels: at 3 h local time, blocks of 60 and 64 dB give 60 + 4
  // x 1 / 4 = 61 dB.
  result.fa_db = faAtProbability_db[b.i1] + (faAtProbability_db[b.i2] - faAtProbability_db[b.i1]) * (b.t - b.t0) / 4.0;
  const double largeurLog_db = 10.0 * std::log10(bandwidth_hz);
  result.noise_db = bruitTotal(puissanceBruit(fm_db, largeurLog_db), puissanceBruit(fg_db, largeurLog_db), result.fa_db,
                               largeurLog_db, std::log10(frequency_mhz));
  return result;
}

double bruitRecepteur(char category, int probability, int hour, double longitude_rad, double frequency_mhz,
                      double bandwidth_hz, const BruitAtmospherique& noise) {
  // The probability moves just the atmospheric part; man-made and galactic noise enter the sum at
  // the same level whatever the probability.
  const SourcesBruit sources = bruitIndustriel(category, frequency_mhz, noise);
  double fa[kNoiseBlocks];
  bruitAtmospheriqueFrequence(probability, frequency_mhz, sources.fa_db, noise, fa);
  return bruitAtmospheriqueHoraire(hour, longitude_rad, frequency_mhz, bandwidth_hz, sources.fm_db, sources.fg_db, fa)
      .noise_db;
}

}  // namespace kernel
