#pragma once
// A program run as a child process with pipes to its standard input and output. No
// shell: the program is started from its path with an argument vector. The path and
// the working directory are system paths (SystemPath.h); the arguments are program
// texts, given to the system in their UTF-8 form. The input is written while the
// output is read, both pipes non-blocking on this side, so that neither side can wait
// for the other with a full pipe. The child is reaped by its own pid only,
// and a child still running when its object goes is ended and reaped: no zombie and no
// descriptor is left behind.

#include "platform/SystemPath.h"

#include <cstddef>
#include <string>
#include <vector>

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
  bool timedOut = false;   // the child was still running at its time limit and was ended

  bool started() const { return failure == Failure::none; }
};

class ChildProcess {
 public:
  ChildProcess() = default;
  // A child still running is ended (SIGKILL) and reaped; the pipes are closed.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts program with its argument vector (the first being its own name; none: the
  // program's path alone) in
  // workingDirectory (empty: this process's own); standard error is this process's.
  // False, with the failure and the system's error number kept, when it cannot start.
  bool start(const SystemPath& program, const std::vector<std::string>& arguments, const SystemPath& workingDirectory);
  // The text the child reads; its standard input is closed once all of it is written
  // (at once for an empty text).
  void setInput(std::string input);
  // Writes what the input pipe takes and reads what the output pipe holds, without
  // waiting. The output is appended up to limit bytes in all (more is read and dropped,
  // and counted as cut). False once the output is at its end.
  bool exchange(std::string& output, std::size_t limit);
  // Waits until the input can be written or the output read, at most timeoutMs (-1: no
  // limit); at once when there is nothing to wait for.
  void waitForPipes(int timeoutMs);
  // Ends the child (SIGKILL, to its own pid only); wait() reaps it.
  void terminate();
  // Waits for the child's end and reaps it; true when it was reaped (now or before).
  bool wait();
  // Reaps the child if it has ended, without waiting; true when it was reaped (now or
  // before).
  bool reapIfEnded();

  bool running() const { return pid_ > 0 && !reaped_; }
  bool outputEnded() const { return fromChild_ < 0; }
  int processId() const { return pid_; }
  const ChildRun& state() const { return run_; }

 private:
  void closeInput();
  void closeOutput();

  int pid_ = -1;
  bool reaped_ = false;
  int toChild_ = -1;
  int fromChild_ = -1;
  std::string input_;
  std::size_t written_ = 0;
  ChildRun run_;
};

// Starts program in workingDirectory, writes input to it while reading its output, and
// waits for that child to end: it is always reaped, and nothing else is. SIGPIPE is
// ignored while writing, so a child that stops reading early only ends the writing. A
// child still running after timeLimitMs milliseconds (0: no limit) is ended (SIGKILL)
// and the run marked timedOut.
ChildRun runChildProcess(const SystemPath& program, const SystemPath& workingDirectory, const std::string& input,
                         size_t outputLimit, long timeLimitMs = 0);

}  // namespace plat
