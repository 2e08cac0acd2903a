/*
 * Holds the mode list and answers questions about a mode from its row. tableModes is the single
 * way into the list and checks the number, so modeCandidat and compterCouches throw
 * std::out_of_range for a bad mode too. The counts from compterCouches then feed nombreSauts.
 */
#include "kernel/geometry/TableModes.h"

#include <stdexcept>

namespace kernel {

namespace {

// A row's position is its mode number less one, so inserting or reordering rows renumbers modes
// and upsets the header's mode constants. Modes 24 and 25 repeat the letters and windows of 6 and
// 7.
const ModeCiel kModes[kNombreModes] = {
    {"1F     ", "FXXXXXXX", 0, 3500},      {"2F     ", "FFXXXXXX", 1500, 7000},  {"3F     ", "FFFXXXXX", 2500, 10500},
    {"4F     ", "FFFFXXXX", 4000, 14000},  {"5F     ", "FFFFFXXX", 7000, 17500}, {"6F     ", "FFFFFFXX", 15000, 21000},
    {"7F     ", "FFFFFFFX", 17500, 24000}, {"1E     ", "EXXXXXXX", 0, 2250},     {"2E     ", "EEXXXXXX", 1000, 4500},
    {"3E     ", "EEEXXXXX", 3000, 6750},   {"E+F    ", "EFXXXXXX", 2500, 5750},  {"F+E    ", "FEXXXXXX", 2500, 5750},
    {"2E+F   ", "EEFXXXXX", 4500, 8000},   {"F+2E   ", "FEEXXXXX", 4500, 8000},  {"E+2F   ", "EFFXXXXX", 5750, 9250},
    {"F+E+F  ", "FEFXXXXX", 5750, 9250},   {"2F+E   ", "FFEXXXXX", 5750, 9250},  {"E+3F   ", "EFFFXXXX", 6850, 10500},
    {"3F+E   ", "FFFEXXXX", 6850, 10500},  {"F-E+F  ", "MXXXXXXX", 3250, 4750},  {"2F-E+F ", "FMXXXXXX", 5750, 8250},
    {"F-E+2F ", "MFXXXXXX", 5750, 8250},   {"2F-E+2F", "FMFXXXXX", 7250, 10500}, {"6F     ", "FFFFFFXX", 15000, 21000},
    {"7F     ", "FFFFFFFX", 17500, 24000}, {"1ES    ", "SXXXXXXX", 0, 2500},     {"2ES    ", "SSXXXXXX", 2500, 4500},
    {"3ES    ", "SSSXXXXX", 3000, 6750},   {"ES+F   ", "SFXXXXXX", 2500, 5750},  {"F+ES   ", "FSXXXXXX", 2500, 5750},
    {"2ES+F  ", "SSFXXXXX", 4750, 8000},   {"F+2ES  ", "FSSXXXXX", 4750, 8000},  {"ES+2F  ", "SFFXXXXX", 5750, 9250},
    {"F+ES+F ", "FSFXXXXX", 5750, 9250},   {"2F+ES  ", "FFSXXXXX", 5750, 9250},  {"ES+3F  ", "SFFFXXXX", 6850, 10500},
    {"3F+ES  ", "FFFSXXXX", 6850, 10500},
};

}  // namespace

const ModeCiel& tableModes(int mode) {
  if (mode < 1 || mode > kNombreModes) throw std::out_of_range("mode number");
  return kModes[mode - 1];
}

bool modeCandidat(int mode, double distance_km) {
  const ModeCiel& row = tableModes(mode);
  // Windows overlap, so several modes can hold one distance; at exactly 7000 km mode 2 is out and
  // mode 5 is in.
  return row.minimum_km <= distance_km && distance_km < row.maximum_km;
}

ComptesCouches compterCouches(int mode) {
  ComptesCouches c;
  // The padding letter 'X' falls to the default case and counts for nothing.
  for (const char* p = tableModes(mode).couches; *p; ++p) {
    switch (*p) {
      case 'E':
        ++c.nE;
        break;
      case 'F':
        ++c.nF;
        break;
      case 'M':
        ++c.nM;
        break;
      case 'S':
        ++c.nS;
        break;
      default:
        break;
    }
  }
  return c;
}

// Mode 21, "FMXXXXXX", has nF = 1 and nM = 1, which makes 1 + 2 = 3 hops.
int nombreSauts(const ComptesCouches& comptes) { return comptes.nE + comptes.nF + comptes.nS + 2 * comptes.nM; }

}  // namespace kernel
