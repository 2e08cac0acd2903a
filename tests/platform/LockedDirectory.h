// A directory in which this process cannot create a file, for the tests of
// saves that must fail cleanly. Taking away the write right is enough for an
// ordinary user; the super-user (as in CI) writes there all the same, so the
// directory is then also made immutable, which stops the super-user too.
// Everything is put back when the object goes, or on unlock().
#pragma once

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utility>

class LockedDirectory {
 public:
  explicit LockedDirectory(std::string directory) : directory_(std::move(directory)) {
    namespace fs = std::filesystem;
    fs::permissions(directory_, fs::perms::owner_read | fs::perms::owner_exec);
    error_ = probe();
    if (error_ == 0 && setImmutable(true)) error_ = probe();
    if (error_ == 0) unlock();
  }
  ~LockedDirectory() { unlock(); }
  LockedDirectory(const LockedDirectory&) = delete;
  LockedDirectory& operator=(const LockedDirectory&) = delete;

  // The error number a file made there fails with; 0 when it could not be
  // locked against this process (the test then says why it skips).
  int error() const { return error_; }
  static const char* whyNot() {
    return "neither the rights nor the immutable flag keep this process from writing into a directory "
           "(a super-user without the right to set the flag, or a file system without it)";
  }

  void unlock() {
    if (immutable_) setImmutable(false);
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_all);
  }

 private:
  int probe() const {
    const std::string path = directory_ + "/probe";
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return errno;
    ::close(fd);
    ::unlink(path.c_str());
    return 0;
  }
  bool setImmutable(bool on) {
    int fd = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    if (done) immutable_ = on;
    return done;
  }

  std::string directory_;
  int error_ = 0;
  bool immutable_ = false;
};
