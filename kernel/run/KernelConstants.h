#pragma once
// Sizes and constants shared by every unit of the kernel.

#include <cmath>

namespace kernel {

constexpr double kPi = 3.1415927;               // the kernel's value of pi
constexpr double kDegToRad = kPi / 180.0;       // degrees to radians
constexpr double kEarthRadius_km = 6371.2;      // Earth radius used throughout the kernel
constexpr double kVersion = 2.6;                // program version shown in the error record and result text
constexpr const char* kProgramName = "ombrel";  // program name shown in the error record

// R / (R + 80 km): where a ray's absorption is taken. Kept as written, not computed from the
// radius, as the kernel's results were always reckoned with this value.
constexpr double kRatio80km = 0.98759919;

constexpr int kMaxLinkFrequencies = 39;  // frequencies of a link (section "#16")
constexpr int kFrequencySlots = 40;      // per-frequency arrays: 39 link frequencies + one extra slot
constexpr int kMaxProbabilities = 7;     // probabilities of a link (section "#13")
constexpr int kHours = 24;               // hours 0 to 23 (universal time)
constexpr int kMinuteSlots = 1442;       // minute curves: minutes 0 to 1441

// The probabilities at which the spread of a mode's MUF over the days of the
// month is kept, whatever the link's probabilities: its deciles and median.
constexpr int kNombreDecilesMuf = 3;
inline constexpr int kProbabilitesDecilesMuf[kNombreDecilesMuf] = {10, 50, 90};

// A value above 2^32 in magnitude, or not a number, counts as missing and is written as 0.
inline bool valeurManquante(double value) { return std::isnan(value) || std::fabs(value) > 4294967296.0; }

}  // namespace kernel
