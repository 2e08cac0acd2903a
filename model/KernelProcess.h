#pragma once
// Runs the kernel program as a child process: the input text goes to its standard input,
// its standard output comes back, up to a bound. No shell: the program is started from
// its path with an argument vector of its own name.

#include "model/KernelOutputReader.h"
#include "platform/SystemPath.h"

#include <cstddef>
#include <string>

namespace plat {
struct ChildRun;
}

struct KernelRun {
  bool started = false;    // false: error says why nothing ran
  int exitStatus = -1;     // the child's exit status, -1 when it did not exit normally
  int signalNumber = 0;    // the signal that ended it, if one did
  std::string output;      // the first outputLimit bytes of its standard output
  bool outputCut = false;  // the child wrote more than that (the rest was read and dropped)
  bool timedOut = false;   // still running at its time limit, and ended
  std::string error;
};

// Starts program in workingDirectory, writes input to it while reading its output, and
// waits for that child to end (it is always reaped). A child that stops reading early
// only ends the writing; one still running after timeLimitSeconds (0: no limit) is ended.
KernelRun runKernel(const plat::SystemPath& program, const plat::SystemPath& workingDirectory, const std::string& input,
                    size_t outputLimit = kKernelOutputLimit, int timeLimitSeconds = 0);

// Why the kernel could not be started, for the user: what failed with the system's error
// number, then the program and the system's reason in words, then, when namedBy is not
// empty, where the program's path comes from (the settings).
std::string kernelStartText(const plat::ChildRun& child, const plat::SystemPath& program, const std::string& namedBy);
