// A directory in which a process cannot create a file, for the tests of saves that must
// fail cleanly: its write right is taken away. The super-user (as in CI) writes there all
// the same, so the tests check in an UnprivilegedChild (UnprivilegedChild.h), where the
// missing right stops it too. The right is put back when the object goes, or on unlock().
#pragma once

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>

class LockedDirectory {
 public:
  explicit LockedDirectory(std::string directory) : directory_(std::move(directory)) {
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  }
  ~LockedDirectory() { unlock(); }
  LockedDirectory(const LockedDirectory&) = delete;
  LockedDirectory& operator=(const LockedDirectory&) = delete;

  // The error number a file made there by this process fails with; 0 when it is made.
  int error() const {
    const std::string path = directory_ + "/probe";
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return errno;
    ::close(fd);
    ::unlink(path.c_str());
    return 0;
  }

  void unlock() { std::filesystem::permissions(directory_, std::filesystem::perms::owner_all); }

 private:
  std::string directory_;
};
