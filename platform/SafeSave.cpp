#include "platform/SafeSave.h"

#include "platform/FileSystem.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plat {
namespace {

constexpr char kTemporaryPrefix[] = ".save-";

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

// True for the name mkstemp gives a temporary file of ours: ".save-" and six characters.
bool isTemporaryName(const char* name) {
  constexpr size_t kPrefix = sizeof kTemporaryPrefix - 1;
  if (std::strncmp(name, kTemporaryPrefix, kPrefix) != 0 || std::strlen(name) != kPrefix + 6) return false;
  for (const char* c = name + kPrefix; *c != '\0'; ++c)
    if (!std::isalnum(static_cast<unsigned char>(*c))) return false;
  return true;
}

// Removes the temporary files a killed save left in the directory. Only those untouched
// for kLeftoverAgeSeconds go: another copy of the program may be saving at this moment.
void removeLeftovers(const std::string& directory, const std::string& kept) {
  DIR* listing = ::opendir(directory.c_str());
  if (listing == nullptr) return;
  const int saved = errno;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(listing)) {
    if (!isTemporaryName(entry->d_name)) continue;
    const std::string path = directory + "/" + entry->d_name;
    struct stat status {};
    if (path == kept || ::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (now - status.st_mtime >= kLeftoverAgeSeconds) ::unlink(path.c_str());
  }
  ::closedir(listing);
  errno = saved;
}

}  // namespace

SaveResult saveFileSafely(const SystemPath& systemPath, const std::string& bytes) {
  // Every call below names the file as the system does; the temporary's name is ASCII.
  const std::string& path = systemPath.bytes();
  const std::string directory = directoryOf(path);
  std::string pattern = directory + "/" + kTemporaryPrefix + "XXXXXX";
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
  removeLeftovers(directory, path);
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
