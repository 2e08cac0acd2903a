#pragma once
// The month's record of "rs.bin": decile ratios of the F-layer MUF by class of modified dip
// and local hour, in whole percent.

namespace kernel {

constexpr int kRsDipClasses = 10;  // modified-dip classes, breakpoints -2.0, -1.5, ..., 2.5
constexpr int kRsHours = 24;       // local hour rows (row h covers local time h to h+1, 0-based)
constexpr int kRsValues = 4;       // [0] p>=50 at IR5 0, [1] p>=50 at IR5 200, [2] p<50 at IR5 0, [3] p<50 at IR5 200

struct tableRS {
  int mois = 0;                                            // month loaded, 1..12 (0: none yet)
  double valeur[kRsDipClasses][kRsHours][kRsValues] = {};  // ratio in percent (e.g. 85.0)
};

}  // namespace kernel
