#include "platform/TemporaryFile.h"

#include "platform/InputFile.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

constexpr char kTemporaryPrefix[] = ".save-";
constexpr int kNameAttempts = 100;

// The folder part of a path and the name after its last "/".
std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Why the file named in the folder may not be replaced, 0 when it may: it is not there (a
// link that leads nowhere included), or it is a regular file, reached through any links,
// that the user may write.
int replacementRefusal(int folder, const std::string& name) {
  if (name.empty()) return EISDIR;  // the path ends with "/": it names a folder
  struct stat status {};
  if (::fstatat(folder, name.c_str(), &status, 0) != 0) return errno == ENOENT ? 0 : errno;
  if (S_ISDIR(status.st_mode)) return EISDIR;
  if (S_ISSOCK(status.st_mode)) return ENXIO;  // as the system refuses to open one
  if (!S_ISREG(status.st_mode)) return kNotRegularFileError;
  // Asked with the rights the process has, as opening the file to write would be.
  if (::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  return 0;
}

// Six letters or digits, drawn anew for each name tried.
std::string randomSuffix() {
  static const char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 draw{std::random_device{}()};
  std::uniform_int_distribution<int> pick(0, int(sizeof kCharacters) - 2);
  std::string suffix;
  for (int i = 0; i < 6; ++i) suffix += kCharacters[pick(draw)];
  return suffix;
}

// Gives the new file the permissions of the file it replaces (it is made 0600); a new file
// gets the usual 0666 less the umask.
void copyPermissions(int fd, int folder, const std::string& target) {
  struct stat old {};
  if (::fstatat(folder, target.c_str(), &old, 0) == 0) {
    ::fchmod(fd, old.st_mode & 07777);
    return;
  }
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
}

// True for the name a temporary file of ours gets: ".save-" and six characters.
bool isTemporaryName(const char* name) {
  constexpr size_t kPrefix = sizeof kTemporaryPrefix - 1;
  if (std::strncmp(name, kTemporaryPrefix, kPrefix) != 0 || std::strlen(name) != kPrefix + 6) return false;
  for (const char* c = name + kPrefix; *c != '\0'; ++c)
    if (!std::isalnum(static_cast<unsigned char>(*c))) return false;
  return true;
}

// Removes the temporary files a killed program left in the folder. Only those untouched
// for kLeftoverAgeSeconds go: another copy of the program may be writing at this moment.
void removeLeftovers(int folder, const std::string& kept) {
  const int saved = errno;
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* listing = listed < 0 ? nullptr : ::fdopendir(listed);
  if (listing == nullptr) {
    if (listed >= 0) ::close(listed);
    errno = saved;
    return;
  }
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(listing)) {
    if (!isTemporaryName(entry->d_name) || kept == entry->d_name) continue;
    struct stat status {};
    if (::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)) continue;
    if (now - status.st_mtime >= kLeftoverAgeSeconds) ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(listing);
  errno = saved;
}

}  // namespace

TemporaryFile::TemporaryFile(const SystemPath& target) : target_(nameOf(target.bytes())) {
  // Every call below names the file as the system does; the temporary's name is ASCII.
  if (target.empty()) {
    errno = ENOENT;
    return;
  }
  folder_ = ::open(folderOf(target.bytes()).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) return;
  if (const int refusal = replacementRefusal(folder_, target_)) {
    refused_ = true;
    errno = refusal;
    return;
  }
  for (int attempt = 0; attempt < kNameAttempts && descriptor_ < 0; ++attempt) {
    const std::string name = kTemporaryPrefix + randomSuffix();
    descriptor_ = ::openat(folder_, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor_ >= 0)
      name_ = name;
    else if (errno != EEXIST)
      return;
  }
  if (descriptor_ >= 0) copyPermissions(descriptor_, folder_, target_);
}

TemporaryFile::~TemporaryFile() {
  remove();
  if (folder_ >= 0) ::close(folder_);
}

bool TemporaryFile::replaceTarget() {
  if (name_.empty()) {
    errno = EBADF;
    return false;
  }
  if (::renameat(folder_, name_.c_str(), folder_, target_.c_str()) != 0) {
    remove();
    return false;
  }
  name_.clear();
  removeLeftovers(folder_, target_);
  return true;
}

void TemporaryFile::remove() {
  if (name_.empty()) return;
  const int saved = errno;
  ::unlinkat(folder_, name_.c_str(), 0);
  name_.clear();
  errno = saved;
}

}  // namespace plat
