#include "kernel/skywave/FrequencyGrid.h"

#include <cmath>

namespace kernel {
namespace {

constexpr double kNarrowest_mhz = 0.01;
constexpr double kCloseEnough_db = 0.3;
constexpr int kMaxPasses = 64;  // halving from 12 MHz reaches 0.01 MHz in 11 passes

// Halves the grid interval from low to high, which brackets the threshold, keeping the half
// across which the criterion changes side; the end nearer the threshold once narrow enough.
double narrow(const GridCriterion& criterion, double threshold_db, double low, double high, double atLow,
              double atHigh) {
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    if (pass > 0) {
      const double middle = (low + high) / 2.0;
      const double atMiddle = criterion(middle);
      if ((atLow - threshold_db) * (atMiddle - threshold_db) <= 0.0) {
        high = middle;
        atHigh = atMiddle;
      } else {
        low = middle;
        atLow = atMiddle;
      }
    }
    const double gapLow = std::fabs(atLow - threshold_db);
    const double gapHigh = std::fabs(atHigh - threshold_db);
    if (high - low < kNarrowest_mhz) return gapLow <= gapHigh ? high : low;
    if (gapLow <= kCloseEnough_db) return low;
    if (gapHigh <= kCloseEnough_db) return high;
  }
  return (low + high) / 2.0;
}

}  // namespace

double searchFrequencyGrid(const GridCriterion& criterion, double threshold_db, const GridBracket& brackets,
                           const GridWithoutBracket& withoutBracket) {
  double values[kFrequencyGridPoints];
  for (int i = 0; i < kFrequencyGridPoints; ++i) values[i] = criterion(kFrequencyGrid_mhz[i]);
  int bracket = -1;
  for (int i = 0; i + 1 < kFrequencyGridPoints; ++i) {
    if (brackets(values[i], values[i + 1])) bracket = i;
  }
  if (bracket < 0) return withoutBracket(values);
  return narrow(criterion, threshold_db, kFrequencyGrid_mhz[bracket], kFrequencyGrid_mhz[bracket + 1], values[bracket],
                values[bracket + 1]);
}

}  // namespace kernel
