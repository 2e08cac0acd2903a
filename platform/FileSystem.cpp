/*
 * Wraps the system's file calls for paths held as raw bytes. Failures come back as empty or false
 * results rather than exceptions from the system calls. The search that ignores case first tries
 * the exact path through fileStatus, then walks the directory with DirectoryReader, which holds
 * its handle open for its lifetime.
 */
#include "platform/FileSystem.h"

#include "platform/InputFile.h"
#include "platform/Text.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace plat {

std::string fittedBaseName(const std::string& baseName, const std::string& extension) {
  constexpr std::size_t kMaxNameBytes = 255;
  // The inner min stops the unsigned subtraction from wrapping when the extension alone exceeds
  // the limit; room is then 0. An extension of 4 bytes leaves 251.
  const std::size_t room = kMaxNameBytes - std::min(kMaxNameBytes, SystemPath::fromText(extension).bytes().size());
  std::size_t used = 0, kept = 0;
  for (char c : baseName) {
    // A character can take several bytes once converted, so each is measured whole and never cut
    // in the middle.
    const std::size_t bytes = SystemPath::fromText(std::string(1, c)).bytes().size();
    if (used + bytes > room) break;
    used += bytes;
    ++kept;
  }
  return baseName.substr(0, kept);
}

std::optional<FileStatus> fileStatus(const SystemPath& path) {
  struct stat info;
  if (path.empty() || ::stat(path.bytes().c_str(), &info) != 0) return std::nullopt;
  FileStatus status;
  status.isDirectory = S_ISDIR(info.st_mode);
  status.isRegularFile = S_ISREG(info.st_mode);
  // True when any read bit is set, whoever it applies to; mayWrite instead asks the system about
  // this process's effective user.
  status.isReadable = (info.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) != 0;
  return status;
}

std::unique_ptr<std::istream> openFileForReading(const SystemPath& path) {
  auto file = std::make_unique<InputFile>(path);
  if (file->isOpen()) return file;
  // Destroying the file may change errno, so the reason for the failure is saved and put back for
  // the caller.
  const int reason = errno;
  file.reset();
  errno = reason;
  return nullptr;
}

bool mayWrite(const SystemPath& path) {
  return !path.empty() && ::faccessat(AT_FDCWD, path.bytes().c_str(), W_OK, AT_EACCESS) == 0;
}

bool removeFile(const SystemPath& path) { return !path.empty() && std::remove(path.bytes().c_str()) == 0; }

SystemPath absolutePath(const SystemPath& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path.bytes(), error);
  // Dots are resolved in the text alone, without following links: "/a/b/../c" becomes "/a/c".
  return error ? path : SystemPath::fromBytes(absolute.lexically_normal().string());
}

SystemPath currentDirectory() {
  std::vector<char> buffer(4096);
  if (::getcwd(buffer.data(), buffer.size()) == nullptr) return SystemPath();
  return SystemPath::fromBytes(buffer.data());
}

bool changeDirectory(const SystemPath& path) { return !path.empty() && ::chdir(path.bytes().c_str()) == 0; }

std::optional<SystemPath> findFileIgnoringCase(const SystemPath& path) {
  if (fileStatus(path)) return path;
  const std::string& bytes = path.bytes();
  size_t slash = bytes.rfind('/');
  // Only the last component is matched without regard to case; the directory must exist as
  // spelled.
  const SystemPath directory = SystemPath::fromBytes(slash == std::string::npos ? "." : bytes.substr(0, slash + 1));
  const std::string name = slash == std::string::npos ? bytes : bytes.substr(slash + 1);
  if (name.empty()) return std::nullopt;
  DirectoryReader reader(directory);
  while (auto entry = reader.next()) {
    // The first match in directory order wins, and a path without a slash gets an answer without
    // one.
    if (equalIgnoringCase(entry->bytes(), name)) return slash == std::string::npos ? *entry : directory.joined(*entry);
  }
  return std::nullopt;
}

struct DirectoryReader::State {
  DIR* handle = nullptr;
};

DirectoryReader::DirectoryReader(const SystemPath& directory) : state_(new State) {
  state_->handle = ::opendir(directory.empty() ? "." : directory.bytes().c_str());
}

DirectoryReader::~DirectoryReader() {
  if (state_->handle != nullptr) ::closedir(state_->handle);
}

bool DirectoryReader::isOpen() const { return state_->handle != nullptr; }

std::optional<SystemPath> DirectoryReader::next() {
  if (state_->handle == nullptr) return std::nullopt;
  // The end of the directory and a read error both end the walk.
  if (struct dirent* entry = ::readdir(state_->handle)) return SystemPath::fromBytes(entry->d_name);
  return std::nullopt;
}

}  // namespace plat
