// The file chooser's directory listing on a directory the input makes: its first line is
// the pattern (an empty line: none), each further line an entry, a sub-directory when it
// starts with "d", else a file, named by the rest of the line. The listing must show the
// parent, every sub-directory, the files the pattern keeps (all of them without a
// pattern), each list once in byte order; the chooser's lists must show the same.
#include "FuzzDisplay.h"
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/gadgets/ZamDirectoryListing.h"
#include "zamvistra/gadgets/ZamStringList.h"
#include "zamvistra/menus/ZamFileSelector.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

constexpr std::size_t kMostEntries = 64;
constexpr std::size_t kLongestName = 255;  // a file system's limit

// A directory of this process, emptied for each input.
const fs::path& scratch() {
  static const fs::path path = [] {
    std::random_device seed;
    return fs::temp_directory_path() / ("hlv-fuzz-listing-" + std::to_string(seed()) + std::to_string(seed()));
  }();
  static const struct Remover {
    ~Remover() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  } remover;
  std::error_code ignored;
  fs::remove_all(path, ignored);
  fs::create_directory(path);
  return path;
}

// A name the file system takes: no separator, no NUL, not "." or "..".
std::string usableName(std::string name) {
  std::replace(name.begin(), name.end(), '/', '_');
  std::replace(name.begin(), name.end(), '\0', '_');
  if (name.size() > kLongestName) name.resize(kLongestName);
  return name == "." || name == ".." ? std::string() : name;
}

Names labels(ZamStringList* list) {
  Names names;
  for (std::uint16_t i = 0; list != nullptr && i < list->count(); ++i) names.emplace_back(list->getLabel(i));
  return names;
}

bool inByteOrderOnce(const Names& names) {
  for (std::size_t i = 1; i < names.size(); ++i)
    if (!(names[i - 1] < names[i])) return false;
  return true;
}

}  // namespace

HLV_FUZZ_TARGET(DirectoryListing) {
  std::istringstream in(fuzz::text(data, size));
  std::string pattern;
  std::getline(in, pattern);
  const fs::path& directory = scratch();
  std::set<std::string> directories{".."}, files;
  for (std::string line; files.size() + directories.size() <= kMostEntries && std::getline(in, line);) {
    const bool isDirectory = !line.empty() && line[0] == 'd';
    const std::string name = usableName(line.empty() ? line : line.substr(1));
    if (name.empty() || directories.count(name) != 0 || files.count(name) != 0) continue;
    if (isDirectory) {
      if (fs::create_directory(directory / name)) directories.insert(name);
    } else if (std::ofstream(directory / name).good()) {
      files.insert(name);
    }
  }
  ZamDirectoryListing listing;
  const char* wanted = pattern.empty() ? nullptr : pattern.c_str();
  if (!listing.read(directory.string(), wanted)) std::abort();
  if (!inByteOrderOnce(listing.directories()) || !inByteOrderOnce(listing.files())) std::abort();
  if (listing.directories() != Names(directories.begin(), directories.end())) std::abort();
  for (const std::string& file : listing.files())
    if (files.count(file) == 0) std::abort();
  if (wanted == nullptr && listing.files() != Names(files.begin(), files.end())) std::abort();

  ZamFileSelector chooser(fuzz::display(), (directory.string() + "/").c_str(), wanted);
  if (labels(chooser.directoryList()) != listing.directories() || labels(chooser.fileList()) != listing.files())
    std::abort();
  return 0;
}
