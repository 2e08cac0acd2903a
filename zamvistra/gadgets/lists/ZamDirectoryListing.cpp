/*
 * Reads a directory in one pass, pairing the text shown for each entry with its system name and
 * sorting sub-directories and files apart. Each read first empties all four vectors, so a failed
 * open leaves nothing from the last one. The pairs are sorted whole and split afterwards, which
 * keeps a row of a shown list and the same row of its name list on one entry.
 */
#include "zamvistra/gadgets/lists/ZamDirectoryListing.h"

#include "platform/FileSystem.h"
#include "zamvistra/display/resources/ZamPathName.h"

#include <algorithm>
#include <utility>

namespace {

// The chooser's lists hold 16-bit counts; a directory with more entries
// shows the first ones.
constexpr std::size_t kMostEntries = 65534;

using Entries = std::vector<std::pair<std::string, plat::SystemPath>>;

// Sorted by the shown names, entries that show alike by their bytes.
void split(Entries entries, std::vector<std::string>& shown, std::vector<plat::SystemPath>& names) {
  std::sort(entries.begin(), entries.end());
  for (auto& entry : entries) {
    shown.push_back(std::move(entry.first));
    names.push_back(std::move(entry.second));
  }
}

}  // namespace

bool ZamDirectoryListing::isRoot(const std::string& directory) {
  // Any run of slashes counts, so "//" is the root too; an empty path is not, as read takes it for
  // "./".
  return !directory.empty() && directory.find_first_not_of('/') == std::string::npos;
}

bool ZamDirectoryListing::read(const plat::SystemPath& directory, const char* pattern) {
  directories_.clear();
  files_.clear();
  directoryNames_.clear();
  fileNames_.clear();
  plat::SystemPath base = directory.empty() ? plat::SystemPath::fromBytes("./") : directory;
  if (base.bytes().back() != '/') base = plat::SystemPath::fromBytes(base.bytes() + '/');
  plat::DirectoryReader reader(base);
  if (!reader.isOpen()) return false;
  ZamPathName wanted;
  wanted.setFileName(pattern != nullptr && pattern[0] != '\0' ? pattern : "*.*");
  bool root = isRoot(base.bytes());
  Entries directories, files;
  while (std::optional<plat::SystemPath> name = reader.next()) {
    // "." would only show the directory again.
    if (name->bytes() == "." || (name->bytes() == ".." && root)) continue;
    std::string shown = name->shown();
    // The status is asked by system name, since the shown one may hold "?". An entry without a
    // status is treated as a file.
    std::optional<plat::FileStatus> status = plat::fileStatus(base.joined(*name));
    if (status && status->isDirectory) {
      if (directories.size() < kMostEntries) directories.emplace_back(std::move(shown), *name);
      continue;
    }
    ZamPathName entry;
    entry.setFileName(shown.c_str());
    // The limit counts entries in the reader's order, before sorting.
    if (files.size() < kMostEntries && entry.match(wanted)) files.emplace_back(std::move(shown), *name);
  }
  split(std::move(directories), directories_, directoryNames_);
  split(std::move(files), files_, fileNames_);
  return true;
}
