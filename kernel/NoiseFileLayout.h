#pragma once
// The binary layouts of the three atmospheric-noise files, read by the noise model's loader
// and written by the data converter and by test fixtures; the records fill and come from
// NoiseCoefficients.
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

#include "kernel/NoiseCoefficients.h"

#include <array>
#include <cstdint>
#include <string>

namespace kernel {

constexpr int kNo1mRecordBytes = 11188;  // "no1m3223.bin"
constexpr int kNofrRecordBytes = 676;    // "nofr3223.bin"
constexpr int kNodpRecordBytes = 484;    // "nodp3223.bin"

namespace layout {

// Byte offset of month m's record (1..12) in a file of records of recordBytes.
inline std::uint64_t noiseRecordOffset(int month, int recordBytes) {
    return static_cast<std::uint64_t>(month - 1) * static_cast<std::uint64_t>(recordBytes);
}

// Record bodies, without the tag: 2796, 168 and 120 reals. Each decoder reads exactly the
// body's size (recordBytes - 4) and fills its part of the coefficients.
std::string encodeNoiseMap(const NoiseCoefficients& coefficients);
void decodeNoiseMap(const std::string& bytes, NoiseCoefficients& coefficients);
std::string encodeNoiseCurves(const NoiseCoefficients& coefficients);
void decodeNoiseCurves(const std::string& bytes, NoiseCoefficients& coefficients);
std::string encodeNoiseSpread(const NoiseCoefficients& coefficients);
void decodeNoiseSpread(const std::string& bytes, NoiseCoefficients& coefficients);

// The three whole files of 12 month records, each record the tag (4 characters) then the
// body. Each returns false when the file cannot be written completely.
bool writeNoiseMapFile(const std::string& path, const std::array<NoiseCoefficients, 12>& months,
                       const std::string& tag);
bool writeNoiseCurvesFile(const std::string& path, const std::array<NoiseCoefficients, 12>& months,
                          const std::string& tag);
bool writeNoiseSpreadFile(const std::string& path, const std::array<NoiseCoefficients, 12>& months,
                          const std::string& tag);

}  // namespace layout
}  // namespace kernel
