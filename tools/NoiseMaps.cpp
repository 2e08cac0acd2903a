/*
 * Copies the three noise arrays of a coefficient source into the kernel's records without changing
 * a value. Source indices start at 1 and the records' at 0, with the order of the subscripts
 * reversed.
 */
#include "tools/NoiseMaps.h"

namespace kerneldata {

using namespace kernel;

void noiseMapFromSource(const CoefficientFile& source, carteBruit1MHz& map) {
  const CoefficientArray& a = source.array("fakp", {kNoiseLatitudeTerms, kNoiseLongitudeTerms, kNoiseBlocks});
  const CoefficientArray& pq = source.array("fakabp", {2, kNoiseBlocks});
  for (int b = 1; b <= kNoiseBlocks; ++b) {
    // For example, a(29, 16, 6) goes to A[5][15][28].
    for (int k = 1; k <= kNoiseLongitudeTerms; ++k)
      for (int j = 1; j <= kNoiseLatitudeTerms; ++j) map.A[b - 1][k - 1][j - 1] = a.at({j, k, b});
    map.P[b - 1] = pq.at({1, b});
    map.Q[b - 1] = pq.at({2, b});
  }
}

void noiseCurvesFromSource(const CoefficientFile& source, courbesBruitFrequence& curves) {
  const CoefficientArray& fam = source.array("fam", {2 * kNoiseCurveTerms, kNoiseSets});
  for (int s = 1; s <= kNoiseSets; ++s) {
    for (int t = 1; t <= kNoiseCurveTerms; ++t) {
      curves.C[s - 1][t - 1] = fam.at({t, s});
      // The D terms follow the C terms in the same column: with 7 terms, D1 is read at row 8.
      curves.D[s - 1][t - 1] = fam.at({kNoiseCurveTerms + t, s});
    }
  }
}

void noiseSpreadFromSource(const CoefficientFile& source, dispersionBruit& spread) {
  // The array is asked for with its full third dimension of 5, though just quantities 1 and 2 are
  // copied.
  const CoefficientArray& dud = source.array("dud", {kNoiseSpreadTerms, kNoiseSets, 5});
  for (int s = 1; s <= kNoiseSets; ++s) {
    for (int i = 1; i <= kNoiseSpreadTerms; ++i) {
      spread.dessus[s - 1][i - 1] = dud.at({i, s, 1});
      spread.dessous[s - 1][i - 1] = dud.at({i, s, 2});
    }
  }
}

}  // namespace kerneldata
