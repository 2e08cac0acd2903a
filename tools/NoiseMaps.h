#pragma once
// The month records of the three atmospheric-noise files from the CCIR Report 322-3
// numerical representation carried in the monthly ITU-R coefficient files. The source arrays
// are already in the kernel's order and are copied value for value:
//  - fakp(29,16,6) (latitude term j fastest, then longitude term k, then time block b) and
//    fakabp(2,6) (P(b), Q(b) pairs) give "no1m3223.bin";
//  - fam(14,12) (C1..C7, D1..D7 of each of the 12 sets) gives "nofr3223.bin";
//  - the first two quantities of dud(5,12,5), the spreads above and below the median (5
//    coefficients per set, highest power of log10 f first), give "nodp3223.bin".
// The series of "no1m3223.bin" takes x = east longitude / 2 with the longitude in 0..2 pi.

#include "kernel/noise/NoiseFileLayout.h"
#include "tools/CoefficientFile.h"

namespace kerneldata {

void noiseMapFromSource(const CoefficientFile& source, kernel::carteBruit1MHz& map);
void noiseCurvesFromSource(const CoefficientFile& source, kernel::courbesBruitFrequence& curves);
void noiseSpreadFromSource(const CoefficientFile& source, kernel::dispersionBruit& spread);

}  // namespace kerneldata
