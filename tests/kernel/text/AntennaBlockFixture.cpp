/*
 * Builds antenna blocks as lists of lines without line ends, the gains laid out in fixed columns.
 * The tag becomes the first digit of the section markers, so 2 gives #20, #21 and #22. The closing
 * marker ignores it: #99 for a measured block, #93 for an ITU-R one.
 */
#include "kernel/text/AntennaBlockFixture.h"

#include <cstdio>

namespace kernel {
namespace testfiles {

double gainOf(int i, int j, int k) { return i * 20.0 + j + 0.1 * k; }

std::string gainLine(double frequency, double azimuth, const std::vector<double>& gains) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, "%4.1f %6.1f ", frequency, azimuth);
  std::string line = buffer;
  for (double g : gains) {
    std::snprintf(buffer, sizeof buffer, "%5.1f ", g);
    line += buffer;
  }
  return line;
}

std::vector<std::string> measuredBlock(int tag) {
  const std::string t = "#" + std::to_string(tag);
  std::vector<std::string> lines = {t + "0",          "S001", "M", t + "1", " 2.0 30.0 14.0", "-180.0  180.0   90.0",
                                    " 0.0 90.0 45.0", t + "2"};
  // The loop bounds must agree with the three range lines above: (30 - 2) / 14 + 1 = 3
  // frequencies, 360 / 90 + 1 = 5 azimuths.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 5; ++j)
      lines.push_back(gainLine(2.0 + 14.0 * i, -180.0 + 90.0 * j, {gainOf(i, j, 0), gainOf(i, j, 1), gainOf(i, j, 2)}));
  lines.push_back("#99");
  return lines;
}

std::vector<std::string> ituBlock(int tag) {
  const std::string t = "#" + std::to_string(tag);
  return {t + "0",       "S001",  "U",       t + "1", "Unipolaire_verticale_sans_plan_de_sol_artificiel",
          "texte libre", t + "2", "0.01000", "10",    t + "3",
          " 5.5",        " -3",   "#93"};
}

}  // namespace testfiles
}  // namespace kernel
