#include "platform/TemporaryFile.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plat {
namespace {

constexpr char kTemporaryPrefix[] = ".save-";

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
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

// True for the name mkstemp gives a temporary file of ours: ".save-" and six characters.
bool isTemporaryName(const char* name) {
  constexpr size_t kPrefix = sizeof kTemporaryPrefix - 1;
  if (std::strncmp(name, kTemporaryPrefix, kPrefix) != 0 || std::strlen(name) != kPrefix + 6) return false;
  for (const char* c = name + kPrefix; *c != '\0'; ++c)
    if (!std::isalnum(static_cast<unsigned char>(*c))) return false;
  return true;
}

// Removes the temporary files a killed program left in the folder. Only those untouched
// for kLeftoverAgeSeconds go: another copy of the program may be writing at this moment.
void removeLeftovers(const std::string& folder, const std::string& kept) {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  const int saved = errno;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(listing)) {
    if (!isTemporaryName(entry->d_name)) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat status {};
    if (path == kept || ::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (now - status.st_mtime >= kLeftoverAgeSeconds) ::unlink(path.c_str());
  }
  ::closedir(listing);
  errno = saved;
}

}  // namespace

TemporaryFile::TemporaryFile(const SystemPath& target) : target_(target.bytes()) {
  // Every call below names the file as the system does; the temporary's name is ASCII.
  std::string pattern = folderOf(target_) + "/" + kTemporaryPrefix + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  descriptor_ = ::mkstemp(name.data());
  if (descriptor_ < 0) return;
  name_ = name.data();
  copyPermissions(descriptor_, target_);
}

TemporaryFile::~TemporaryFile() { remove(); }

bool TemporaryFile::replaceTarget() {
  if (name_.empty()) {
    errno = EBADF;
    return false;
  }
  if (std::rename(name_.c_str(), target_.c_str()) != 0) {
    remove();
    return false;
  }
  name_.clear();
  removeLeftovers(folderOf(target_), target_);
  return true;
}

void TemporaryFile::remove() {
  if (name_.empty()) return;
  const int saved = errno;
  ::unlink(name_.c_str());
  name_.clear();
  errno = saved;
}

}  // namespace plat
