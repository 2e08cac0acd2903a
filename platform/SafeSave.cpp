#include "platform/SafeSave.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plat {
namespace {

std::string directoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    done += static_cast<size_t>(written);
  }
  return true;
}

// Gives the new file the permissions of the file it replaces (mkstemp makes it 0600);
// a new file gets the usual 0666 less the umask.
void copyPermissions(int fd, const std::string& path) {
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) {
    ::fchmod(fd, old.st_mode & 07777);
    return;
  }
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
}

void discard(const std::vector<char>& temporary) {
  const int saved = errno;
  std::remove(temporary.data());
  errno = saved;
}

}  // namespace

SaveResult saveFileSafely(const std::string& path, const std::string& bytes) {
  std::string pattern = directoryOf(path) + "/.save-XXXXXX";
  std::vector<char> temporary(pattern.begin(), pattern.end());
  temporary.push_back('\0');
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    return SaveResult::cannotCreate;
  }
  copyPermissions(fd, path);
  const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  if (!written) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
    discard(temporary);
    return SaveResult::writeFailed;
  }
  if (::close(fd) != 0) {
    discard(temporary);
    return SaveResult::writeFailed;
  }
  if (std::rename(temporary.data(), path.c_str()) != 0) {
    discard(temporary);
    return SaveResult::cannotReplace;
  }
  return SaveResult::ok;
}

int saveResultCode(SaveResult result, int cannotCreateCode, int writeFailedCode, int cannotReplaceCode) {
  switch (result) {
    case SaveResult::ok:
      return 0;
    case SaveResult::cannotCreate:
      return cannotCreateCode;
    case SaveResult::writeFailed:
      return writeFailedCode;
    case SaveResult::cannotReplace:
      break;
  }
  return cannotReplaceCode;
}

}  // namespace plat
