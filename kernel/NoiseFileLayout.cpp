/*
 * Turns a month of noise coefficients into the bodies of three kinds of fixed-length records and
 * back, and writes whole files of twelve such records. An encoder and its decoder walk the arrays
 * in the same nested order, so a change to one needs the same change in the other. The file
 * writers share one template that puts the tag before each body, while the decoders expect a body
 * with the tag already removed.
 */
#include "kernel/NoiseFileLayout.h"

#include "kernel/DataFileLayout.h"

#include <fstream>

namespace kernel {
namespace layout {

namespace {

constexpr int kBlocks = 6;
constexpr int kLongitudeTerms = 16;
constexpr int kLatitudeTerms = 29;
constexpr int kSets = 12;
constexpr int kCurveValues = 14;
constexpr int kSpreadValues = 5;

// Cut or blank-padded to a fixed width, so that the body starts at the same byte of every record.
std::string tagBytes(const std::string& tag) {
    std::string t = tag.substr(0, kTagBytes);
    t.resize(kTagBytes, ' ');
    return t;
}

template <typename Encode>
bool writeMonthlyFile(const std::string& path, const std::array<NoiseCoefficients, 12>& months,
                      const std::string& tag, Encode encode) {
    // The twelve records are built before the file is opened: opening truncates it, so a failure
    // while encoding leaves the former contents in place.
    std::string bytes;
    for (const NoiseCoefficients& month : months) bytes += tagBytes(tag) + encode(month);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    // Read after the flush, which brings out errors of buffered bytes; the close can fail on its
    // own and is tested after it.
    bool good = static_cast<bool>(out);
    out.close();
    return good && !out.fail();
}

}  // namespace

std::string encodeNoiseMap(const NoiseCoefficients& coefficients) {
    std::string bytes;
    for (int b = 0; b < kBlocks; ++b)
        for (int k = 0; k < kLongitudeTerms; ++k)
            for (int j = 0; j < kLatitudeTerms; ++j) appendReal(bytes, coefficients.a[b][k][j]);
    // P and Q alternate, block by block, behind the 6 x 16 x 29 = 2784 reals of the map.
    for (int b = 0; b < kBlocks; ++b) {
        appendReal(bytes, coefficients.p[b]);
        appendReal(bytes, coefficients.q[b]);
    }
    return bytes;
}

void decodeNoiseMap(const std::string& bytes, NoiseCoefficients& coefficients) {
    std::size_t offset = 0;
    for (int b = 0; b < kBlocks; ++b)
        for (int k = 0; k < kLongitudeTerms; ++k)
            for (int j = 0; j < kLatitudeTerms; ++j, offset += 4)
                coefficients.a[b][k][j] = static_cast<float>(realAt(bytes, offset));
    // Here offset is 2784 x 4 = 11136, and a pair takes 8 bytes: the last Q is read at 11136 + 5 x
    // 8 + 4 = 11180.
    for (int b = 0; b < kBlocks; ++b, offset += 8) {
        coefficients.p[b] = static_cast<float>(realAt(bytes, offset));
        coefficients.q[b] = static_cast<float>(realAt(bytes, offset + 4));
    }
}

std::string encodeNoiseCurves(const NoiseCoefficients& coefficients) {
    std::string bytes;
    for (int s = 0; s < kSets; ++s)
        for (int t = 0; t < kCurveValues; ++t) appendReal(bytes, coefficients.frequencySets[s][t]);
    return bytes;
}

// Value t of set s lies at byte 4 x (14 s + t): D1 of set 6 (t = 7) is at 364.
void decodeNoiseCurves(const std::string& bytes, NoiseCoefficients& coefficients) {
    std::size_t offset = 0;
    for (int s = 0; s < kSets; ++s)
        for (int t = 0; t < kCurveValues; ++t, offset += 4)
            coefficients.frequencySets[s][t] = static_cast<float>(realAt(bytes, offset));
}

std::string encodeNoiseSpread(const NoiseCoefficients& coefficients) {
    std::string bytes;
    for (int s = 0; s < kSets; ++s)
        for (int t = 0; t < kSpreadValues; ++t) appendReal(bytes, coefficients.spreadAbove[s][t]);
    for (int s = 0; s < kSets; ++s)
        for (int t = 0; t < kSpreadValues; ++t) appendReal(bytes, coefficients.spreadBelow[s][t]);
    return bytes;
}

void decodeNoiseSpread(const std::string& bytes, NoiseCoefficients& coefficients) {
    std::size_t offset = 0;
    for (int s = 0; s < kSets; ++s)
        for (int t = 0; t < kSpreadValues; ++t, offset += 4)
            coefficients.spreadAbove[s][t] = static_cast<float>(realAt(bytes, offset));
    // The sets below the median start at byte 12 x 5 x 4 = 240, where the first loop leaves
    // offset.
    for (int s = 0; s < kSets; ++s)
        for (int t = 0; t < kSpreadValues; ++t, offset += 4)
            coefficients.spreadBelow[s][t] = static_cast<float>(realAt(bytes, offset));
}

bool writeNoiseMapFile(const std::string& path, const std::array<NoiseCoefficients, 12>& months,
                       const std::string& tag) {
    return writeMonthlyFile(path, months, tag, encodeNoiseMap);
}

bool writeNoiseCurvesFile(const std::string& path, const std::array<NoiseCoefficients, 12>& months,
                          const std::string& tag) {
    return writeMonthlyFile(path, months, tag, encodeNoiseCurves);
}

bool writeNoiseSpreadFile(const std::string& path, const std::array<NoiseCoefficients, 12>& months,
                          const std::string& tag) {
    return writeMonthlyFile(path, months, tag, encodeNoiseSpread);
}

}  // namespace layout
}  // namespace kernel
