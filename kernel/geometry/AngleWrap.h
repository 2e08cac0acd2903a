#pragma once
// Bringing angles back into one turn, as every map and grid of the kernel is
// indexed with east longitudes from 0.

#include "kernel/run/KernelConstants.h"

namespace kernel {

constexpr double kRadToDeg = 180.0 / kPi;

// Angle brought into [0, 2 pi).
double wrapTwoPi(double angle_rad);

// Angle in degrees brought into [0, 360).
double wrapDegrees360(double angle_deg);

}  // namespace kernel
