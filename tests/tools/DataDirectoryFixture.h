#pragma once
// Reading the kernel's data directory made by the build (<build>/kernel/data) in tests.

#include "kernel/NoiseCoefficients.h"

#include <string>

namespace kerneldata {
namespace testing {

// <build>/kernel/data
std::string builtDataDirectory();

// Whole file as bytes; fails the test (and returns "") when it cannot be read.
std::string readBytes(const std::string& path);

// The month's three noise records, through the kernel's noise-file layout; fails the test
// when a record cannot be read or does not begin with the tag.
kernel::NoiseCoefficients loadNoise(const std::string& directory, int month);

}  // namespace testing
}  // namespace kerneldata
