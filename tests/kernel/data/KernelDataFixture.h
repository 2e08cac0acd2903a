#pragma once
// Fixture data directories for kernel tests: every data file written through the kernel's
// own layout module, with a chosen tag and chosen values, so no real data is needed.

#include "kernel/data/DataFileLayout.h"
#include "kernel/run/Ombrel.h"

#include <string>
#include <vector>

namespace kernel {
namespace testfiles {

// A fresh empty directory under the system's temporary directory.
std::string makeTemporaryDirectory();

// Writes the fifteen data files of the kernel into dir. Every map value is value (the foF2
// and M3 elements as a constant law in IR5); the tag is written as given.
void writeDataDirectory(const std::string& dir, const std::string& tag = kSystemTag, double value = 1.0);

// One ".tsi" file whose every month block holds value everywhere (constant in IR5).
void writeUskFile(const std::string& path, const UskDimensions& dims, const std::string& tag, double value);

// Writes dir/brak.ini with the line "noyauPath=" + kernelPath (after the other lines given).
std::string writeSettings(const std::string& dir, const std::string& kernelPath,
                          const std::vector<std::string>& linesBefore = {});

// A run environment with a fixed clock and date, reading dir/brak.ini, with the given
// environment variables ("NAME=value").
RunEnvironment fixedEnvironment(const std::string& dir, std::vector<std::string> variables = {});

constexpr const char* kFixedDate = "Sat Dec 12 18:04:16 2026";

// Joins lines with CR LF (or LF), each line ended.
std::string joinLines(const std::vector<std::string>& lines, const char* end = "\r\n");

// Splits a text on CR LF into lines (the last line ended).
std::vector<std::string> splitLines(const std::string& text);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

}  // namespace testfiles
}  // namespace kernel
