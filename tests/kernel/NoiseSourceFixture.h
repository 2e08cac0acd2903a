#pragma once

#include "kernel/NoiseCoefficients.h"

#include <string>

// Reads one month of the public atmospheric-noise coefficients (the COEFFmmW.txt
// text of the shared data) into the in-memory form of the noise records.
// Fails the calling test (and returns false) when an array is missing or short.
bool readNoiseSource(const std::string& path, kernel::NoiseCoefficients& coefficients);

// Path of the public coefficient text of a month.
std::string noiseSourcePath(int month);
