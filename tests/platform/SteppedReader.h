// The reader of a named pipe and the clock of the print that writes to it, both stepped by
// the test: no thread and no real time has a part in what the print sees, so that it sees
// the same on a busy machine as on an idle one.
//
// The reader holds the pipe from its making, in a pipe as small as the system makes one, and
// acts only in the print's waits for room (a print that does not wait for room gets nothing
// through): once per pace of the clock it takes up to 4 KiB, up to a number of bytes, and
// past them nothing more (a reader that stopped reading). A wait that ends before the next
// take runs the clock to its bound. Told to, its waits fail at once with an error, as a wait
// the system could not make does.
#pragma once

#include "platform/ReaderWait.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>

class SteppedReader : public plat::ReaderWait {
 public:
  static constexpr std::size_t kAll = std::string::npos;
  // How often a print may ask the time without waiting before it is taken to spin: far more
  // than it asks between two waits.
  static constexpr int kMostLooksWithoutWaiting = 100000;

  SteppedReader(const std::string& path, std::chrono::milliseconds pace, std::size_t most = kAll)
      : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), pace_(pace), most_(most) {
    if (fd_ >= 0) ::fcntl(fd_, F_SETPIPE_SZ, 4096);
  }
  ~SteppedReader() override {
    if (fd_ >= 0) ::close(fd_);
  }
  SteppedReader(const SteppedReader&) = delete;
  SteppedReader& operator=(const SteppedReader&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  // Each wait for room from now on fails at once, errno set to the error, and takes nothing.
  void failWaits(int error) { failWith_ = error; }
  // The waits that failed so.
  int failedWaits() const { return failedWaits_; }
  // Reads on at another pace, up to another number of bytes from now: the next print's reader.
  void readOn(std::chrono::milliseconds pace, std::size_t most = kAll) {
    pace_ = pace;
    most_ = most;
    taken_.clear();
    lastTake_ = elapsed_;
  }

  std::chrono::steady_clock::time_point now() override {
    if (++looksWithoutWaiting_ == kMostLooksWithoutWaiting) {
      ADD_FAILURE() << "the print asked the time " << kMostLooksWithoutWaiting
                    << " times without waiting for room: it spins";
      elapsed_ += std::chrono::hours(1);  // past any limit: the print ends
    }
    return std::chrono::steady_clock::time_point() + elapsed_;
  }
  bool forRoom(int, std::chrono::milliseconds bound) override {
    if (failWith_ != 0) {
      ++failedWaits_;
      errno = failWith_;
      return false;  // no wait: the looks at the clock go on counting
    }
    looksWithoutWaiting_ = 0;
    const std::chrono::milliseconds take = lastTake_ + pace_;
    if (taken_.size() >= most_ || take > elapsed_ + bound) {
      elapsed_ += bound;
      return true;
    }
    elapsed_ = std::max(elapsed_, take);
    lastTake_ = elapsed_;
    char chunk[4096];
    const ssize_t n = ::read(fd_, chunk, std::min(sizeof chunk, most_ - taken_.size()));
    if (n > 0) taken_.append(chunk, std::size_t(n));
    return true;
  }

  // The clock's time since the reader was made.
  std::chrono::milliseconds elapsed() const { return elapsed_; }
  // What it took in its takes since it was made or last read on.
  const std::string& taken() const { return taken_; }
  // What it took, and what the print left in the pipe as it closed it, which the reader
  // takes now.
  std::string all() {
    char chunk[4096];
    ssize_t n;
    while ((n = ::read(fd_, chunk, sizeof chunk)) > 0 || (n < 0 && errno == EINTR))
      if (n > 0) taken_.append(chunk, std::size_t(n));
    return taken_;
  }

 private:
  int fd_;
  std::chrono::milliseconds pace_;
  std::size_t most_;
  std::chrono::milliseconds elapsed_{0};
  std::chrono::milliseconds lastTake_{0};
  std::string taken_;
  int looksWithoutWaiting_ = 0;
  int failWith_ = 0;
  int failedWaits_ = 0;
};
