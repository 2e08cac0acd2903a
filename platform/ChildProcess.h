#pragma once
// A program run as a child process with pipes to its standard input and output. No
// shell: the program is started from its path with an argument vector of its own name.
// The input is written while the output is read (through poll), so that neither side
// can wait for the other with a full pipe.

#include <cstddef>
#include <string>

namespace plat {

struct ChildRun {
  // What kept the child from starting, if anything.
  enum class Failure { none, outputPipe, inputPipe, spawn };
  Failure failure = Failure::none;
  int errorNumber = 0;     // the system's error number of the failure
  int exitStatus = -1;     // the child's exit status, -1 when it did not exit normally
  int signalNumber = 0;    // the signal that ended it, if one did
  std::string output;      // the first outputLimit bytes of its standard output
  bool outputCut = false;  // the child wrote more than that (the rest was read and dropped)

  bool started() const { return failure == Failure::none; }
};

// Starts program in workingDirectory (empty: this process's own), writes input to it
// while reading its output, and waits for that child to end: it is always reaped, and
// nothing else is. SIGPIPE is ignored while writing, so a child that stops reading early
// only ends the writing.
ChildRun runChildProcess(const std::string& program, const std::string& workingDirectory, const std::string& input,
                         size_t outputLimit);

}  // namespace plat
