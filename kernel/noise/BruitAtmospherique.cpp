#include "kernel/noise/BruitAtmospherique.h"

#include <cmath>

namespace kernel {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// The noise series is a sine series in half the east longitude taken on [0, 2 pi):
// it is not periodic in longitude, so a western longitude must first be wrapped.
double eastLongitude(double longitude_rad) {
  double east = std::fmod(longitude_rad, kTwoPi);
  if (east < 0.0) east += kTwoPi;
  return east;
}

double noiseAtOneMhz(const carteBruit1MHz& carte, int block, const double sx[15], const double sy[kNoiseLatitudeTerms],
                     double y) {
  double sum = 0.0;
  for (int j = 0; j < kNoiseLatitudeTerms; ++j) {
    double v = carte.A[block][15][j];
    for (int k = 0; k < 15; ++k) v += carte.A[block][k][j] * sx[k];
    sum += sy[j] * v;
  }
  return sum + carte.P[block] + y * carte.Q[block];
}

}  // namespace

BruitAtmospherique bruitAtmospheriqueRecepteur(const carteBruit1MHz& carte, const courbesBruitFrequence& courbes,
                                               const dispersionBruit& dispersion, double longitude_rad,
                                               double latitude_rad) {
  const double x = eastLongitude(longitude_rad) / 2.0;
  const double y = kTwoPi / 4.0 + latitude_rad;
  double sx[15];
  double sy[kNoiseLatitudeTerms];
  for (int k = 0; k < 15; ++k) sx[k] = std::sin((k + 1) * x);
  for (int j = 0; j < kNoiseLatitudeTerms; ++j) sy[j] = std::sin((j + 1) * y);

  // The frequency and spread curves come in two halves: blocks 1..6 of the
  // northern hemisphere, then the same blocks south of the equator.
  const int firstSet = latitude_rad < 0.0 ? kNoiseBlocks : 0;
  BruitAtmospherique noise;
  for (int b = 0; b < kNoiseBlocks; ++b) {
    noise.fam_db[b] = noiseAtOneMhz(carte, b, sx, sy, y);
    const int s = firstSet + b;
    for (int i = 0; i < 7; ++i) {
      noise.c[b][i] = courbes.C[s][i];
      noise.d[b][i] = courbes.D[s][i];
    }
    for (int i = 0; i < 5; ++i) {
      noise.spreadAbove[b][i] = dispersion.dessus[s][i];
      noise.spreadBelow[b][i] = dispersion.dessous[s][i];
    }
  }
  return noise;
}

}  // namespace kernel
