#pragma once
// Reading the kernel's data directory made by the build (<build>/kernel/data) in tests.

#include <string>

namespace kerneldata {
namespace testing {

// <build>/kernel/data
std::string builtDataDirectory();

// Whole file as bytes; fails the test (and returns "") when it cannot be read.
std::string readBytes(const std::string& path);

}  // namespace testing
}  // namespace kerneldata
