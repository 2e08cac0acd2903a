#pragma once
// Gains of the sample measured-style antennas, computed from simple physical formulas.
// These are examples for trying the program, not measurements of real antennas.

#include <string>

// Gain in dBi of formula `name` ("monopole" or "cardioid") at a frequency, an azimuth
// from the beam and an elevation; false for an unknown formula. Gains are floored at
// -30 dB, the kernel's own floor, and rounded to 0.1 dB like the kernel texts.
bool sampleGain(const std::string& name, double frequency_mhz, double azimuth_deg, double elevation_deg,
                float& gain_db);
