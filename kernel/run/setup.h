#pragma once
// Start-up helpers of the kernel: the data directory from the settings file, and paths.

#include <functional>
#include <string>

namespace kernel {

// Reads the settings file: the first line beginning in column 1 with "noyauPath=" gives the
// kernel path ("$NAME" takes it from environment variable NAME). Returns the data directory
// "<kernel path>/data". Failures: 1300 cannot open, 1301 cannot read or no such line,
// 1320 empty kernel path (routine "setup").
std::string setup(const std::string& settingsFile, const std::function<const char*(const char*)>& getenv);

// directory + "/" + file, without doubling a final "/" of the directory.
std::string concatChemin(const std::string& directory, const std::string& file);

}  // namespace kernel
