#pragma once
// The binary layouts of the three atmospheric-noise files, read by the noise model and
// written by the data converter and by test fixtures.
//
// Each is a direct-access file without framing: record m (month 1..12) starts at byte
// (m - 1) x L; every record begins with the 4-byte system tag, then 32-bit little-endian reals.
//  - "no1m3223.bin", L = 11188: A(b, k, j) for b = 1..6 time blocks, k = 1..16, j = 1..29
//    (j varying fastest, then k, then b), then P(b), Q(b) for b = 1..6 as 6 pairs.
//  - "nofr3223.bin", L = 676: 12 sets of C1..C7 then D1..D7.
//  - "nodp3223.bin", L = 484: 12 sets of 5 coefficients of the spread above the median, then
//    12 sets of 5 of the spread below it; in each set the coefficient of the highest power of
//    log10 f comes first (a4, a3, a2, a1, a0).
// Sets 1..6 serve the time blocks of a receiver north of the equator, 7..12 the same blocks
// south of it.

#include <array>
#include <string>

namespace kernel {

constexpr int kNoiseBlocks = 6;           // 4-hour blocks of local time
constexpr int kNoiseLongitudeTerms = 16;  // k: 15 sine terms in longitude, then the constant
constexpr int kNoiseLatitudeTerms = 29;   // j: sine terms in latitude
constexpr int kNoiseSets = 12;
constexpr int kNoiseCurveTerms = 7;   // C1..C7, D1..D7
constexpr int kNoiseSpreadTerms = 5;  // a4..a0
constexpr int kNo1mRecordBytes = 11188;
constexpr int kNofrRecordBytes = 676;
constexpr int kNodpRecordBytes = 484;

// One month of "no1m3223.bin": the atmospheric noise at 1 MHz, dB above kT0b.
struct carteBruit1MHz {
  double A[kNoiseBlocks][kNoiseLongitudeTerms][kNoiseLatitudeTerms] = {};  // A(b, k, j) at [b-1][k-1][j-1]
  double P[kNoiseBlocks] = {};
  double Q[kNoiseBlocks] = {};
};

// One month of "nofr3223.bin": the frequency curves of each set.
struct courbesBruitFrequence {
  double C[kNoiseSets][kNoiseCurveTerms] = {};  // C1..C7 of set s at [s-1][0..6]
  double D[kNoiseSets][kNoiseCurveTerms] = {};  // D1..D7
};

// One month of "nodp3223.bin": the decile spreads of the atmospheric noise, dB.
struct dispersionBruit {
  double dessus[kNoiseSets][kNoiseSpreadTerms] = {};   // above the median; [s-1][0] is a4
  double dessous[kNoiseSets][kNoiseSpreadTerms] = {};  // below the median; [s-1][0] is a4
};

namespace layout {

// Record bodies, without the tag: 2796, 168 and 120 reals.
std::string encodeNoiseMap(const carteBruit1MHz& map);
void decodeNoiseMap(const std::string& bytes, carteBruit1MHz& map);
std::string encodeNoiseCurves(const courbesBruitFrequence& curves);
void decodeNoiseCurves(const std::string& bytes, courbesBruitFrequence& curves);
std::string encodeNoiseSpread(const dispersionBruit& spread);
void decodeNoiseSpread(const std::string& bytes, dispersionBruit& spread);

// Whole files of 12 month records, each record the tag (4 characters) then the body.
// Each returns false when the file cannot be written completely.
bool writeNoiseMapFile(const std::string& path, const std::array<carteBruit1MHz, 12>& months, const std::string& tag);
bool writeNoiseCurvesFile(const std::string& path, const std::array<courbesBruitFrequence, 12>& months,
                          const std::string& tag);
bool writeNoiseSpreadFile(const std::string& path, const std::array<dispersionBruit, 12>& months,
                          const std::string& tag);

}  // namespace layout
}  // namespace kernel
