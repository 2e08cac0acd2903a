#include "platform/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace plat {
namespace {

// A file descriptor closed when it goes out of scope.
class Descriptor {
 public:
  Descriptor() = default;
  ~Descriptor() { close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  void reset(int fd) {
    close();
    fd_ = fd;
  }
  int get() const { return fd_; }
  bool open() const { return fd_ >= 0; }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

// Both ends close when the program starts another one; the child gets its own copies.
bool openPipe(Descriptor& readEnd, Descriptor& writeEnd) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  readEnd.reset(fds[0]);
  writeEnd.reset(fds[1]);
  return true;
}

// SIGPIPE ignored while the object lives, the previous action restored afterwards: a
// child that stops reading its input must not end this program.
class IgnoredSigpipe {
 public:
  IgnoredSigpipe() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &previous_);
  }
  ~IgnoredSigpipe() { ::sigaction(SIGPIPE, &previous_, nullptr); }
  IgnoredSigpipe(const IgnoredSigpipe&) = delete;
  IgnoredSigpipe& operator=(const IgnoredSigpipe&) = delete;

 private:
  struct sigaction previous_ {};
};

int spawn(const std::string& program, const std::string& workingDirectory, int input, int output, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  int rc = ::posix_spawn_file_actions_init(&actions);
  if (rc != 0) return rc;
  rc = ::posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  if (rc == 0) rc = ::posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  if (rc == 0 && !workingDirectory.empty()) {
    rc = ::posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
  }
  std::string name = program;
  char* argv[] = {name.data(), nullptr};
  if (rc == 0) rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  ::posix_spawn_file_actions_destroy(&actions);
  return rc;
}

// Writes input and reads the output at the same time, so that neither side can wait
// for the other with a full pipe. Ends when the output is at its end.
void exchange(Descriptor& toChild, Descriptor& fromChild, const std::string& input, size_t outputLimit, ChildRun& run) {
  IgnoredSigpipe ignored;
  size_t written = 0;
  if (input.empty()) toChild.close();
  if (toChild.open()) ::fcntl(toChild.get(), F_SETFL, O_NONBLOCK);
  char buffer[4096];
  while (fromChild.open()) {
    pollfd fds[2] = {{fromChild.get(), POLLIN, 0}, {toChild.get(), POLLOUT, 0}};
    if (::poll(fds, toChild.open() ? 2 : 1, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (toChild.open() && fds[1].revents != 0) {
      const ssize_t n = ::write(toChild.get(), input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<size_t>(n);
      if ((n < 0 && errno != EINTR && errno != EAGAIN) || written == input.size()) {
        toChild.close();  // all sent, or the child no longer reads
      }
    }
    if (fds[0].revents != 0) {
      const ssize_t n = ::read(fromChild.get(), buffer, sizeof buffer);
      if (n > 0) {
        const size_t room = outputLimit - run.output.size();
        run.output.append(buffer, std::min(room, static_cast<size_t>(n)));
        run.outputCut = run.outputCut || static_cast<size_t>(n) > room;
      } else if (n == 0 || errno != EINTR) {
        fromChild.close();
      }
    }
  }
  toChild.close();
}

void reap(pid_t pid, ChildRun& run) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return;
  }
  if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signalNumber = WTERMSIG(status);
}

}  // namespace

ChildRun runChildProcess(const std::string& program, const std::string& workingDirectory, const std::string& input,
                         size_t outputLimit) {
  ChildRun run;
  Descriptor childInput;
  Descriptor toChild;
  Descriptor fromChild;
  Descriptor childOutput;
  if (!openPipe(fromChild, childOutput)) {
    run.failure = ChildRun::Failure::outputPipe;
    run.errorNumber = errno;
    return run;
  }
  if (!openPipe(childInput, toChild)) {
    run.failure = ChildRun::Failure::inputPipe;
    run.errorNumber = errno;
    return run;
  }
  pid_t pid = 0;
  const int rc = spawn(program, workingDirectory, childInput.get(), childOutput.get(), pid);
  if (rc != 0) {
    run.failure = ChildRun::Failure::spawn;
    run.errorNumber = rc;
    return run;
  }
  // Only the child keeps these ends: the output reaches its end when the child ends.
  childInput.close();
  childOutput.close();
  exchange(toChild, fromChild, input, outputLimit, run);
  reap(pid, run);
  return run;
}

}  // namespace plat
