#pragma once
// What may stand where a reader expects a file, other than a regular file: a named pipe,
// a UNIX socket, a directory and character devices (one that reads empty, one that never
// ends). A test plants each kind in turn in the file's place and hands it to a reader.
//
// A reader that waited in the opening of the pipe would hold the test program for ever, and
// so would a writer. While a pipe is planted, a watcher lets such a reader go after a
// generous delay: it opens the pipe for writing and closes it, so that the reader's opening
// returns on an empty file; readerWaited() then fails the test instead of the test hanging.
// With no reader there, it opens the pipe for reading and keeps it open, taking what a
// writer let go by it sends; writerWaited() then fails the test.
#include "platform/InputFile.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

enum class SpecialKind { namedPipe, socket, directory, emptyDevice, endlessDevice };

struct SpecialKindCase {
  SpecialKind kind;
  const char* name;
  int error;  // the reason (errno) a reader is refused it with
};

inline constexpr SpecialKindCase kSpecialKinds[] = {
    {SpecialKind::namedPipe, "a named pipe", plat::kNotRegularFileError},
    {SpecialKind::socket, "a UNIX socket", ENXIO},
    {SpecialKind::directory, "a directory", EISDIR},
    {SpecialKind::emptyDevice, "/dev/null", plat::kNotRegularFileError},
    {SpecialKind::endlessDevice, "/dev/zero", plat::kNotRegularFileError},
};

class PlantedSpecialFile {
 public:
  // How long a reader may stay in the pipe's opening before it is let go: far beyond what
  // any reader takes to refuse it, even on a loaded machine.
  static constexpr std::chrono::seconds kPatience{20};

  // The watcher is asleep in its wait before the constructor returns: a test that forks next
  // (to run a check without the rights over files) must not copy a thread still starting,
  // which may hold the allocator's lock the child then waits on for ever.
  PlantedSpecialFile(SpecialKind kind, std::string path) : kind_(kind), path_(std::move(path)) {
    made_ = make();
    if (!made_ || kind_ != SpecialKind::namedPipe) return;
    std::unique_lock<std::mutex> lock(mutex_);
    watcher_ = std::thread([this] { watch(); });
    started_.wait(lock, [this] { return watching_; });
  }
  ~PlantedSpecialFile() {
    if (watcher_.joinable()) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
      }
      woken_.notify_all();
      watcher_.join();
    }
    if (kind_ == SpecialKind::directory)
      ::rmdir(path_.c_str());
    else
      ::unlink(path_.c_str());
  }
  PlantedSpecialFile(const PlantedSpecialFile&) = delete;
  PlantedSpecialFile& operator=(const PlantedSpecialFile&) = delete;

  bool made() const { return made_; }
  const std::string& path() const { return path_; }
  // True when a reader stayed in the pipe's opening and had to be let go.
  bool readerWaited() const { return readerWaited_; }
  // True when a writer stayed in the pipe's opening and had to be let go (it then wrote).
  bool writerWaited() const { return writerWaited_; }

 private:
  bool make() {
    switch (kind_) {
      case SpecialKind::namedPipe:
        return ::mkfifo(path_.c_str(), 0600) == 0;
      case SpecialKind::socket:
        return makeSocket();
      case SpecialKind::directory:
        return ::mkdir(path_.c_str(), 0700) == 0;
      case SpecialKind::emptyDevice:
        return ::symlink("/dev/null", path_.c_str()) == 0;
      case SpecialKind::endlessDevice:
        return ::symlink("/dev/zero", path_.c_str()) == 0;
    }
    return false;
  }

  // A bound socket leaves its node behind it once closed.
  bool makeSocket() {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path_.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return bound;
  }

  // After the delay, lets go every reader found in the pipe's opening until the test ends:
  // a writer's opening that does not wait succeeds only while a reader holds the pipe. Once
  // none does, the watcher holds the pipe open to read, which lets a waiting writer go, and
  // takes what it writes (from then on its own reading end would answer the writer's test).
  void watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    watching_ = true;
    started_.notify_all();  // the constructor takes the lock once this wait has let it go
    if (woken_.wait_for(lock, kPatience, [this] { return stopping_; })) return;
    int drain = -1;
    while (!woken_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopping_; })) {
      if (drain >= 0) {
        char bytes[4096];
        while (::read(drain, bytes, sizeof bytes) > 0) writerWaited_ = true;
        continue;
      }
      const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer >= 0) {
        ::close(writer);
        readerWaited_ = true;
      } else {
        drain = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      }
    }
    if (drain >= 0) ::close(drain);
  }

  SpecialKind kind_;
  std::string path_;
  bool made_ = false;
  std::thread watcher_;
  std::mutex mutex_;
  std::condition_variable woken_;
  std::condition_variable started_;
  bool watching_ = false;
  bool stopping_ = false;
  std::atomic<bool> readerWaited_{false};
  std::atomic<bool> writerWaited_{false};
};
