/*
 * Turns one month of each noise table into the packed reals of its record body and back, and
 * writes twelve bodies, each behind its tag, as one file. Each encoder and its decoder walk the
 * arrays in the same loop order, and that order is the file layout, so the two must change
 * together and with the record lengths. The three write functions differ only in the encoder they
 * hand to a shared template. Reading a file is left to the caller: CALBR1 picks the month, checks
 * the tag and strips it before decoding.
 */
#include "kernel/noise/NoiseFileLayout.h"

#include "kernel/data/DataFileLayout.h"

#include <fstream>

namespace kernel {
namespace layout {

namespace {

// Records carry no index, so month m is found by position alone: the bodies must all have one
// length and the tag its 4 characters, or the later months shift. The content is complete in
// memory before the old file is truncated.
template <typename Record, typename Encode>
bool writeMonthlyFile(const std::string& path, const std::array<Record, 12>& months, const std::string& tag,
                      Encode encode) {
  std::string bytes;
  for (const Record& month : months) bytes += tagBytes(tag) + encode(month);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return finishFile(out);
}

}  // namespace

std::string encodeNoiseMap(const carteBruit1MHz& map) {
  std::string bytes;
  for (int b = 0; b < kNoiseBlocks; ++b)
    for (int k = 0; k < kNoiseLongitudeTerms; ++k)
      for (int j = 0; j < kNoiseLatitudeTerms; ++j) appendReal(bytes, map.A[b][k][j]);
  for (int b = 0; b < kNoiseBlocks; ++b) {
    appendReal(bytes, map.P[b]);
    appendReal(bytes, map.Q[b]);
  }
  return bytes;
}

void decodeNoiseMap(const std::string& bytes, carteBruit1MHz& map) {
  std::size_t offset = 0;
  for (int b = 0; b < kNoiseBlocks; ++b)
    for (int k = 0; k < kNoiseLongitudeTerms; ++k)
      for (int j = 0; j < kNoiseLatitudeTerms; ++j, offset += 4) map.A[b][k][j] = realAt(bytes, offset);
  // The pairs follow the 6 x 16 x 29 = 2784 reals of A, so P(1) lies at byte 11136 of the body and
  // Q(1) at 11140.
  for (int b = 0; b < kNoiseBlocks; ++b, offset += 8) {
    map.P[b] = realAt(bytes, offset);
    map.Q[b] = realAt(bytes, offset + 4);
  }
}

std::string encodeNoiseCurves(const courbesBruitFrequence& curves) {
  std::string bytes;
  for (int s = 0; s < kNoiseSets; ++s) {
    for (int t = 0; t < kNoiseCurveTerms; ++t) appendReal(bytes, curves.C[s][t]);
    for (int t = 0; t < kNoiseCurveTerms; ++t) appendReal(bytes, curves.D[s][t]);
  }
  return bytes;
}

void decodeNoiseCurves(const std::string& bytes, courbesBruitFrequence& curves) {
  std::size_t offset = 0;
  // A set takes 14 reals, 56 bytes: set 7, the first one south of the equator, has C1 at byte 336
  // and D1 at 364.
  for (int s = 0; s < kNoiseSets; ++s) {
    for (int t = 0; t < kNoiseCurveTerms; ++t, offset += 4) curves.C[s][t] = realAt(bytes, offset);
    for (int t = 0; t < kNoiseCurveTerms; ++t, offset += 4) curves.D[s][t] = realAt(bytes, offset);
  }
}

std::string encodeNoiseSpread(const dispersionBruit& spread) {
  std::string bytes;
  for (int s = 0; s < kNoiseSets; ++s)
    for (int t = 0; t < kNoiseSpreadTerms; ++t) appendReal(bytes, spread.dessus[s][t]);
  for (int s = 0; s < kNoiseSets; ++s)
    for (int t = 0; t < kNoiseSpreadTerms; ++t) appendReal(bytes, spread.dessous[s][t]);
  return bytes;
}

void decodeNoiseSpread(const std::string& bytes, dispersionBruit& spread) {
  std::size_t offset = 0;
  for (int s = 0; s < kNoiseSets; ++s)
    for (int t = 0; t < kNoiseSpreadTerms; ++t, offset += 4) spread.dessus[s][t] = realAt(bytes, offset);
  // The offset runs on from the first table, so these sets start at byte 12 x 5 x 4 = 240.
  for (int s = 0; s < kNoiseSets; ++s)
    for (int t = 0; t < kNoiseSpreadTerms; ++t, offset += 4) spread.dessous[s][t] = realAt(bytes, offset);
}

bool writeNoiseMapFile(const std::string& path, const std::array<carteBruit1MHz, 12>& months, const std::string& tag) {
  return writeMonthlyFile(path, months, tag, encodeNoiseMap);
}

bool writeNoiseCurvesFile(const std::string& path, const std::array<courbesBruitFrequence, 12>& months,
                          const std::string& tag) {
  return writeMonthlyFile(path, months, tag, encodeNoiseCurves);
}

bool writeNoiseSpreadFile(const std::string& path, const std::array<dispersionBruit, 12>& months,
                          const std::string& tag) {
  return writeMonthlyFile(path, months, tag, encodeNoiseSpread);
}

}  // namespace layout
}  // namespace kernel
