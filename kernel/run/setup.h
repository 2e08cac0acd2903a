#pragma once
// Start-up helpers of the kernel: the data directory from the settings file, and paths.

#include <functional>
#include <string>

namespace kernel {

// Reads the settings file: the first line beginning in column 1 with "noyauPath=" gives the
// kernel path ("$NAME" takes it from environment variable NAME). Returns the data directory
// "<kernel path>/data". Failures: 1300 cannot open, 1301 cannot read, no such line or a
// kernel path longer than the line's 265 characters hold (255 after the key), 1320 empty
// kernel path (routine "setup").
std::string setup(const std::string& settingsFile, const std::function<const char*(const char*)>& getenv);

// directory + "/" + file, without doubling a final "/" of the directory.
std::string concatChemin(const std::string& directory, const std::string& file);

}  // namespace kernel
