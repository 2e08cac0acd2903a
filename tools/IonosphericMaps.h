#pragma once
// The nine ionospheric map files of the kernel (".tsi") made from the ITU-R numerical maps
// of the monthly coefficient files.
//
// A source map x(nT, nG, 2) with its index vector i(10) holds, for each geographic function
// g and solar level l, a time series c(1) + sum_j [c(2j) sin(jT) + c(2j+1) cos(jT)]. The
// kernel evaluates a(0) + sum_j [a(2j-1) cos(jT) + a(2j) sin(jT)], so each harmonic pair is
// swapped on the way: target column 2h takes source term 2h + 1 (cosine) and column 2h + 1
// takes term 2h (sine). Rows (geographic functions) keep their order, and the ten leading
// values of a month block are the month's index vector, from which the kernel builds the
// functions.
//
// Solar levels: foF2 and M(3000)F2 are given at R12 0 (level 1) and 100 (level 2) and are
// linear in between; the kernel's quadratic a R^2 + b R + c gets a = 0, b = (L2 - L1) / 100,
// c = L1, with IR5 taken as the maps' index. The h'F,F2 map is given for solar minimum and
// maximum, which the kernel's two-value form places at IR5 10 and 180. The sporadic-E maps
// keep one level per file: level 1 (low activity) for the "i" files used below IR5 95,
// level 2 for the "s" files. The "10" files hold the upper decile (exceeded on 10 % of days),
// the "90" files the lower decile.

#include "tools/CoefficientFile.h"

#include <vector>

namespace kerneldata {

enum class SolarForm {
  Quadratic,  // three values a, b, c per element
  TwoLevels,  // two values p (IR5 10), q (IR5 180) per element
  LowLevel,   // one value: the source's level 1
  HighLevel,  // one value: the source's level 2
};

struct TsiTarget {
  const char* fileName;    // kernel file name
  const char* vectorName;  // source index vector, e.g. "if2"
  const char* arrayName;   // source map, e.g. "xf2"
  int timeTerms;           // nT = 2H + 1, the kernel's nB
  int functions;           // nG, the kernel's nA
  SolarForm form;

  int valuesPerElement() const;  // k
  int blockSize() const;         // S = nA x nB x k + 10
};

// The nine target maps, in the order the kernel loads them.
const std::vector<TsiTarget>& tsiTargets();

// The month block of one target map from a month's coefficient file: 10 leading values,
// then for each row i and column j the element's k values. Throws SourceError when the
// source's index vector does not fit its map.
std::vector<double> tsiMonthBlock(const TsiTarget& target, const CoefficientFile& source);

}  // namespace kerneldata
