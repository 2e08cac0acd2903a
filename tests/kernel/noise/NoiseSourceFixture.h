#pragma once

#include "kernel/noise/NoiseFileLayout.h"

#include <string>

// One month of the three noise records.
struct NoiseSource {
  kernel::carteBruit1MHz carte;
  kernel::courbesBruitFrequence courbes;
  kernel::dispersionBruit dispersion;
};

// Reads one month of the public atmospheric-noise coefficients (the COEFFmmW.txt
// text of the shared data) into the in-memory form of the noise records.
// Fails the calling test (and returns false) when an array is missing or short.
bool readNoiseSource(const std::string& path, NoiseSource& source);

// Path of the public coefficient text of a month.
std::string noiseSourcePath(int month);
