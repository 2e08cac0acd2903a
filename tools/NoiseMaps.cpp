#include "tools/NoiseMaps.h"

namespace kerneldata {

namespace {

constexpr int kBlocks = 6;
constexpr int kLongitudeTerms = 16;
constexpr int kLatitudeTerms = 29;
constexpr int kSets = 12;
constexpr int kCurveTerms = 7;
constexpr int kSpreadTerms = 5;

}  // namespace

void noiseCoefficientsFromSource(const CoefficientFile& source, kernel::NoiseCoefficients& coefficients) {
    const CoefficientArray& a = source.array("fakp", {kLatitudeTerms, kLongitudeTerms, kBlocks});
    const CoefficientArray& pq = source.array("fakabp", {2, kBlocks});
    const CoefficientArray& fam = source.array("fam", {2 * kCurveTerms, kSets});
    const CoefficientArray& dud = source.array("dud", {kSpreadTerms, kSets, 5});
    for (int b = 1; b <= kBlocks; ++b) {
        for (int k = 1; k <= kLongitudeTerms; ++k)
            for (int j = 1; j <= kLatitudeTerms; ++j)
                coefficients.a[b - 1][k - 1][j - 1] = static_cast<float>(a.at({j, k, b}));
        coefficients.p[b - 1] = static_cast<float>(pq.at({1, b}));
        coefficients.q[b - 1] = static_cast<float>(pq.at({2, b}));
    }
    for (int s = 1; s <= kSets; ++s) {
        for (int t = 1; t <= 2 * kCurveTerms; ++t) coefficients.frequencySets[s - 1][t - 1] = static_cast<float>(fam.at({t, s}));
        for (int i = 1; i <= kSpreadTerms; ++i) {
            coefficients.spreadAbove[s - 1][i - 1] = static_cast<float>(dud.at({i, s, 1}));
            coefficients.spreadBelow[s - 1][i - 1] = static_cast<float>(dud.at({i, s, 2}));
        }
    }
}

}  // namespace kerneldata
