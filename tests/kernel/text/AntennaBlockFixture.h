#pragma once
// Antenna blocks for kernel tests: a good measured diagram and a good ITU-R antenna.

#include <string>
#include <vector>

namespace kernel {
namespace testfiles {

// Gain of the test diagrams at frequency i, azimuth j, elevation k, dB.
double gainOf(int i, int j, int k);

// One gain line: frequency, azimuth and the gains in their columns.
std::string gainLine(double frequency, double azimuth, const std::vector<double>& gains);

// A measured diagram block of session "S001": frequencies 2, 16, 30 MHz; azimuths -180..180
// by 90; elevations 0, 45, 90 degrees. tag is 2 for the transmitter, 3 for the receiver.
std::vector<std::string> measuredBlock(int tag = 2);

// An ITU-R antenna block of session "S001".
std::vector<std::string> ituBlock(int tag = 2);

}  // namespace testfiles
}  // namespace kernel
