#include "platform/FileSystem.h"

#include "platform/Text.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace plat {

std::string toSystemPath(const std::string& path) { return toUtf8(path); }

std::string fittedBaseName(const std::string& baseName, const std::string& extension) {
  constexpr std::size_t kMaxNameBytes = 255;
  const std::size_t room = kMaxNameBytes - std::min(kMaxNameBytes, toSystemPath(extension).size());
  std::size_t used = 0, kept = 0;
  for (char c : baseName) {
    const std::size_t bytes = toSystemPath(std::string(1, c)).size();
    if (used + bytes > room) break;
    used += bytes;
    ++kept;
  }
  return baseName.substr(0, kept);
}

// Length of the UTF-8 sequence starting at index i, 0 when it is not valid.
static size_t utf8SequenceLength(const std::string& text, size_t i) {
  unsigned char lead = static_cast<unsigned char>(text[i]);
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || i + length > text.size() || lead > 0xF4) return 0;
  for (size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  return length;
}

std::string fromSystemPath(const std::string& utf8) {
  for (size_t i = 0; i < utf8.size();) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      ++i;
      continue;
    }
    size_t length = utf8SequenceLength(utf8, i);
    if (length == 0) return utf8;  // not UTF-8: keep the bytes
    i += length;
  }
  return fromUtf8Or(utf8, '?');
}

std::optional<FileStatus> fileStatus(const std::string& path) {
  struct stat info;
  if (path.empty() || ::stat(toSystemPath(path).c_str(), &info) != 0) return std::nullopt;
  FileStatus status;
  status.isDirectory = S_ISDIR(info.st_mode);
  status.isReadable = (info.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) != 0;
  return status;
}

std::unique_ptr<std::istream> openFileForReading(const std::string& path) {
  auto file = std::make_unique<std::ifstream>(toSystemPath(path), std::ios::in | std::ios::binary);
  if (!file->is_open()) return nullptr;
  return file;
}

bool removeFile(const std::string& path) { return !path.empty() && std::remove(toSystemPath(path).c_str()) == 0; }

std::string absolutePath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(toSystemPath(path), error);
  return error ? path : fromSystemPath(absolute.lexically_normal().string());
}

std::string currentDirectory() {
  std::vector<char> buffer(4096);
  if (::getcwd(buffer.data(), buffer.size()) == nullptr) return std::string();
  return fromSystemPath(buffer.data());
}

bool changeDirectory(const std::string& path) { return !path.empty() && ::chdir(toSystemPath(path).c_str()) == 0; }

std::optional<std::string> findFileIgnoringCase(const std::string& path) {
  if (fileStatus(path)) return path;
  size_t slash = path.rfind('/');
  std::string directory = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) return std::nullopt;
  DirectoryReader reader(directory);
  while (auto entry = reader.next()) {
    if (equalIgnoringCase(*entry, name)) return slash == std::string::npos ? *entry : directory + *entry;
  }
  return std::nullopt;
}

struct DirectoryReader::State {
  DIR* handle = nullptr;
};

DirectoryReader::DirectoryReader(const std::string& directory) : state_(new State) {
  state_->handle = ::opendir(toSystemPath(directory.empty() ? "." : directory).c_str());
}

DirectoryReader::~DirectoryReader() {
  if (state_->handle != nullptr) ::closedir(state_->handle);
}

bool DirectoryReader::isOpen() const { return state_->handle != nullptr; }

std::optional<std::string> DirectoryReader::next() {
  if (state_->handle == nullptr) return std::nullopt;
  while (struct dirent* entry = ::readdir(state_->handle)) {
    // A name is only given when it leads back to its entry once converted again: the bytes
    // of a name that is not UTF-8, or holds a character the program's texts lack, would
    // name another file, or none, when opened.
    std::string name = fromSystemPath(entry->d_name);
    if (toSystemPath(name) == entry->d_name) return name;
  }
  return std::nullopt;
}

}  // namespace plat
