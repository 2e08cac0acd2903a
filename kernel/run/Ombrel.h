#pragma once
// The kernel program as a library call: main only gathers its arguments and the process's
// environment and calls runOmbrel, so a whole run can be tested in process.

#include <cstddef>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace kernel {

// What a run takes from its process: time, environment and the settings file's name.
struct RunEnvironment {
  std::string settingsFile = "brak.ini";           // read from the working directory
  std::function<long()> seconds;                   // wall clock, whole seconds
  std::function<std::string()> localDate;          // local date and time, 24 characters
  std::function<const char*(const char*)> getenv;  // environment lookup (nullptr: not set)
  // Zero memory of kernelStateBytes() for the run's state, taken by one run and never given back
  // (nullptr: the run takes and clears memory of its own).
  void* zeroedState = nullptr;

  static RunEnvironment system();  // the real clock and environment
};

// The size of the memory a run keeps its state in.
std::size_t kernelStateBytes();

// The code of a run that ran out of memory (routine "main"): it still ends with its record.
constexpr int kCodeMemoireInsuffisante = 9000;

// Runs the kernel: arguments (without the program name), standard input and output.
// Returns the exit status: 0 when the end record carries code 0, else 1.
int runOmbrel(const std::vector<std::string>& args, std::istream& standardInput, std::ostream& standardOutput,
              const RunEnvironment& environment);

}  // namespace kernel
