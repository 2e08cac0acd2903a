/*
 * Runs a program with its standard input and output joined to two pipes. After start, the caller
 * alternates exchange, which moves bytes without blocking, with waitForPipes, which sleeps until a
 * pipe is ready, and reaps the child at the end. A descriptor of -1 marks a closed end, and run_
 * gathers the failure, exit status or signal. runChildProcess drives this whole sequence under a
 * time limit.
 */
#include "platform/ChildProcess.h"

#include "platform/FileSystem.h"
#include "platform/IgnoredSigpipe.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace plat {
namespace {

// Both ends close when the program starts another one; the child gets its own copies.
bool openPipe(int& readEnd, int& writeEnd) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  readEnd = fds[0];
  writeEnd = fds[1];
  return true;
}

void closeDescriptor(int& fd) {
  if (fd >= 0) ::close(fd);
  // The -1 makes a second close do nothing, so the destructor may close ends that are closed
  // already.
  fd = -1;
}

int spawn(const SystemPath& program, const std::vector<std::string>& arguments, const SystemPath& workingDirectory,
          int input, int output, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  int rc = ::posix_spawn_file_actions_init(&actions);
  if (rc != 0) return rc;
  // The copies made by dup2 stay open across exec, while the original pipe ends close there.
  rc = ::posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  if (rc == 0) rc = ::posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  if (rc == 0 && !workingDirectory.empty()) {
    // The directory changes in the child only, before the program is executed, so a relative
    // program path is looked up from the new directory.
    rc = ::posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.bytes().c_str());
  }
  std::vector<std::string> copies;
  if (arguments.empty()) copies.push_back(program.bytes());
  for (const std::string& argument : arguments) copies.push_back(SystemPath::fromText(argument).bytes());
  std::vector<char*> argv;
  // argv points into the strings of copies, so it is filled only once copies is complete; a later
  // push_back could move them.
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  if (rc == 0) rc = ::posix_spawn(&pid, program.bytes().c_str(), &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  return rc;
}

}  // namespace

ChildProcess::~ChildProcess() {
  closeInput();
  closeOutput();
  if (running()) {
    // Without the kill, the wait would block until the child ended by itself.
    terminate();
    wait();
  }
}

bool ChildProcess::start(const SystemPath& program, const std::vector<std::string>& arguments,
                         const SystemPath& workingDirectory) {
  int childInput = -1;
  int childOutput = -1;
  if (!openPipe(fromChild_, childOutput)) {
    run_.failure = ChildRun::Failure::outputPipe;
    run_.errorNumber = errno;
    return false;
  }
  if (!openPipe(childInput, toChild_)) {
    run_.failure = ChildRun::Failure::inputPipe;
    // errno is kept before the closes below, which could change it.
    run_.errorNumber = errno;
    closeDescriptor(childOutput);
    closeOutput();
    return false;
  }
  pid_t pid = -1;
  const int rc = spawn(program, arguments, workingDirectory, childInput, childOutput, pid);
  // Only the child keeps these ends: the output reaches its end when the child ends.
  closeDescriptor(childInput);
  closeDescriptor(childOutput);
  if (rc != 0) {
    run_.failure = ChildRun::Failure::spawn;
    run_.errorNumber = rc;
    closeInput();
    closeOutput();
    return false;
  }
  pid_ = pid;
  ::fcntl(toChild_, F_SETFL, O_NONBLOCK);
  ::fcntl(fromChild_, F_SETFL, O_NONBLOCK);
  if (input_.empty()) closeInput();
  return true;
}

void ChildProcess::setInput(std::string input) {
  input_ = std::move(input);
  written_ = 0;
  // Before start there is no pipe to close; start then does it for an empty input.
  if (input_.empty() && pid_ > 0) closeInput();
}

bool ChildProcess::exchange(std::string& output, std::size_t limit) {
  if (toChild_ >= 0) {
    IgnoredSigpipe ignored;
    // written_ keeps its place between calls, so a full pipe (EAGAIN) leaves the rest for the next
    // exchange.
    while (written_ < input_.size()) {
      const ssize_t n = ::write(toChild_, input_.data() + written_, input_.size() - written_);
      if (n > 0) {
        written_ += static_cast<std::size_t>(n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        break;
      }
    }
    // All sent, or the child no longer reads.
    if (written_ == input_.size() || (errno != EAGAIN && errno != EINTR)) closeInput();
  }
  char buffer[4096];
  while (fromChild_ >= 0) {
    const ssize_t n = ::read(fromChild_, buffer, sizeof buffer);
    if (n > 0) {
      // Reading goes on past the limit, so the child cannot get stuck on a full pipe. With a limit
      // of 5000, 4096 bytes held and 2000 read, room is 904: the other 1096 are dropped and
      // outputCut is set.
      const std::size_t room = limit > output.size() ? limit - output.size() : 0;
      output.append(buffer, std::min(room, static_cast<std::size_t>(n)));
      run_.outputCut = run_.outputCut || static_cast<std::size_t>(n) > room;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // Zero bytes is the end of the output and EAGAIN only an empty pipe; another error is
      // treated as the end.
      if (n == 0 || errno != EAGAIN) closeOutput();
      break;
    }
  }
  return fromChild_ >= 0;
}

void ChildProcess::waitForPipes(int timeoutMs) {
  pollfd fds[2];
  nfds_t count = 0;
  if (fromChild_ >= 0) fds[count++] = {fromChild_, POLLIN, 0};
  if (toChild_ >= 0) fds[count++] = {toChild_, POLLOUT, 0};
  if (count > 0) ::poll(fds, count, timeoutMs);
}

void ChildProcess::terminate() {
  // Once the child is reaped the system may give its pid to another process, so running() guards
  // the signal.
  if (running()) ::kill(pid_, SIGKILL);
}

bool ChildProcess::wait() {
  if (pid_ <= 0) return false;
  if (reaped_) return true;
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  reaped_ = true;
  if (WIFEXITED(status)) run_.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run_.signalNumber = WTERMSIG(status);
  return true;
}

void ChildProcess::closeInput() { closeDescriptor(toChild_); }

void ChildProcess::closeOutput() { closeDescriptor(fromChild_); }

bool ChildProcess::reapIfEnded() {
  if (pid_ <= 0) return false;
  if (reaped_) return true;
  int status = 0;
  pid_t ended = ::waitpid(pid_, &status, WNOHANG);
  // waitpid gives 0 while the child runs and -1 on an error; both answer false.
  if (ended != pid_) return false;
  reaped_ = true;
  if (WIFEXITED(status)) run_.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run_.signalNumber = WTERMSIG(status);
  return true;
}

ChildRun runChildProcess(const SystemPath& program, const SystemPath& workingDirectory, const std::string& input,
                         size_t outputLimit, long timeLimitMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline =
      timeLimitMs > 0 ? Clock::now() + std::chrono::milliseconds(timeLimitMs) : Clock::time_point::max();
  // Milliseconds left before the deadline, for poll (-1: no limit).
  auto left = [&]() -> int {
    if (timeLimitMs <= 0) return -1;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // The lower bound matters because poll takes a negative timeout as no limit. 2500 ms left
    // gives 1000, so the deadline is looked at again after a second, and a deadline passed by 5 ms
    // gives 0.
    return int(std::clamp<long long>(ms, 0, 1000));
  };
  ChildProcess child;
  child.setInput(input);
  ChildRun run;
  if (!child.start(program, {}, workingDirectory)) return child.state();
  bool late = false;
  while (child.exchange(run.output, outputLimit)) {
    if (Clock::now() >= deadline) {
      late = true;
      break;
    }
    child.waitForPipes(left());
  }
  // A child may close its output and still not end.
  while (!late && timeLimitMs > 0 && !child.reapIfEnded()) {
    if (Clock::now() >= deadline) {
      late = true;
      break;
    }
    // No pipe is left to wake this loop, so it looks every 10 ms, or sooner when the deadline is
    // nearer.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(left(), 10)));
  }
  if (late) child.terminate();
  child.wait();
  // The assignment from state() replaces the whole run, output included, so the text is set aside
  // and put back.
  std::string output = std::move(run.output);
  run = child.state();
  run.output = std::move(output);
  run.timedOut = late;
  return run;
}

}  // namespace plat
