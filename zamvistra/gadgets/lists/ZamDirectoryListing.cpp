#include "zamvistra/gadgets/lists/ZamDirectoryListing.h"

#include "platform/FileSystem.h"
#include "zamvistra/display/resources/ZamPathName.h"

#include <algorithm>

namespace {

// The chooser's lists hold 16-bit counts; a directory with more entries
// shows the first ones.
constexpr std::size_t kMostEntries = 65534;

}  // namespace

bool ZamDirectoryListing::isRoot(const std::string& directory) {
  return !directory.empty() && directory.find_first_not_of('/') == std::string::npos;
}

bool ZamDirectoryListing::read(const std::string& directory, const char* pattern) {
  directories_.clear();
  files_.clear();
  std::string base = directory.empty() ? "./" : directory;
  if (base.back() != '/') base += '/';
  plat::DirectoryReader reader(base);
  if (!reader.isOpen()) return false;
  ZamPathName wanted;
  wanted.setFileName(pattern != nullptr && pattern[0] != '\0' ? pattern : "*.*");
  bool root = isRoot(base);
  while (std::optional<plat::SystemPath> systemName = reader.next()) {
    // A name without an exact text form would name another file once given back.
    std::optional<std::string> name = systemName->text();
    if (!name) continue;
    // "." would only show the directory again.
    if (*name == "." || (*name == ".." && root)) continue;
    std::optional<plat::FileStatus> status = plat::fileStatus(base + *name);
    if (status && status->isDirectory) {
      if (directories_.size() < kMostEntries) directories_.push_back(*name);
      continue;
    }
    ZamPathName entry;
    entry.setFileName(name->c_str());
    if (files_.size() < kMostEntries && entry.match(wanted)) files_.push_back(*name);
  }
  std::sort(directories_.begin(), directories_.end());
  std::sort(files_.begin(), files_.end());
  return true;
}
