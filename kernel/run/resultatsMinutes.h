#pragma once
// Smoothed MUF and LUF curves by probability slot (0-based) and minute of the day (0..1441);
// only the minutes 0, step, 2 x step, ... are filled.

#include "kernel/run/KernelConstants.h"

namespace kernel {

struct resultatsMinutes {
  double luf_mhz[kMaxProbabilities][kMinuteSlots];  // LUF, MHz; 0 = cleared
  double muf_mhz[kMaxProbabilities][kMinuteSlots];  // MUF, MHz; 0 = cleared
};

}  // namespace kernel
