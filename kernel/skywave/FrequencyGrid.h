#pragma once
// The grid the kernel's threshold searches start from: a criterion in dB is read at five
// frequencies from 2 to 50 MHz, the last interval where it crosses the threshold (as the
// caller means crossing) is narrowed by halving to 0.01 MHz, or until one end lies within
// 0.3 dB of the threshold.

#include <functional>

namespace kernel {

constexpr int kFrequencyGridPoints = 5;
constexpr double kFrequencyGrid_mhz[kFrequencyGridPoints] = {2.0, 14.0, 26.0, 38.0, 50.0};

// A criterion in dB at a frequency in MHz.
using GridCriterion = std::function<double(double frequency_mhz)>;

// Whether the threshold lies between the criterion's values at the low and high ends of a
// grid interval, in the caller's sense.
using GridBracket = std::function<bool(double atLow, double atHigh)>;

// The answer when no grid interval brackets the threshold, from the values at the grid points.
using GridWithoutBracket = std::function<double(const double values[kFrequencyGridPoints])>;

// The frequency where criterion meets threshold_db.
double searchFrequencyGrid(const GridCriterion& criterion, double threshold_db, const GridBracket& brackets,
                           const GridWithoutBracket& withoutBracket);

}  // namespace kernel
