// The file chooser's directory listing on a directory the input makes: its first line is
// the pattern (an empty line: none), each further line an entry named by the rest of the
// line. Its first character says what the entry is: "d" a sub-directory and any other a
// file, named by the program's text (made on disk in the system's form, as the
// program makes its files); "D" a sub-directory and "F" a file named on disk by the bytes
// as they stand, as another program may have made them. The listing must hold the parent,
// every sub-directory, the files the pattern keeps (all of them without a pattern), each
// entry once by its own bytes, shown under the program's name that leads back to it, or,
// when its bytes are no UTF-8 form of such a name, under its stand-in form (several entries
// may then show alike); each list in byte order of the shown names. The chooser's lists
// must show the same.
#include "FuzzDisplay.h"
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "platform/FileSystem.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/gadgets/lists/ZamDirectoryListing.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"
#include "zamvistra/menus/choosers/ZamFileSelector.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iconv.h>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

constexpr std::size_t kMostEntries = 64;
constexpr std::size_t kLongestName = 255;  // a file system's limit, in bytes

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

// A name the file system takes: no separator, no NUL, not "." or "..", at most its length.
std::string usableName(std::string name) {
  std::replace(name.begin(), name.end(), '/', '_');
  std::replace(name.begin(), name.end(), '\0', '_');
  if (name.size() > kLongestName) name.resize(kLongestName);
  return name == "." || name == ".." ? std::string() : name;
}

// The Windows-1252 text whose UTF-8 form the bytes are, by the C library's own converter,
// or nothing when they are not UTF-8 or hold a character Windows-1252 lacks.
std::optional<std::string> windows1252Of(const std::string& bytes) {
  static const iconv_t converter = iconv_open("CP1252", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) std::abort();
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  std::string in = bytes, out(bytes.size(), '\0');
  char* from = in.data();
  char* to = out.data();
  std::size_t left = in.size(), room = out.size();
  if (iconv(converter, &from, &left, &to, &room) == static_cast<std::size_t>(-1) || left != 0) return std::nullopt;
  out.resize(out.size() - room);
  return out;
}

// The program's text whose UTF-8 form the bytes are: Windows-1252's, where the five
// bytes the converter leaves undefined stand for the control characters of their value.
std::optional<std::string> textOf(const std::string& bytes) {
  std::string text;
  std::size_t start = 0;
  for (std::size_t at = 0; at + 1 < bytes.size(); ++at) {
    const unsigned char next = static_cast<unsigned char>(bytes[at + 1]);
    const bool undefined = next == 0x81 || next == 0x8D || next == 0x8F || next == 0x90 || next == 0x9D;
    if (static_cast<unsigned char>(bytes[at]) != 0xC2 || !undefined) continue;
    const std::optional<std::string> before = windows1252Of(bytes.substr(start, at - start));
    if (!before) return std::nullopt;
    text += *before + char(next);
    start = at + 2;
    ++at;
  }
  const std::optional<std::string> rest = windows1252Of(bytes.substr(start));
  if (!rest) return std::nullopt;
  return text + *rest;
}

// One entry of the input: its bytes on disk, and the program's name that leads to it
// (none when there is none: the entry shows with stand-ins).
struct Entry {
  bool isDirectory = false;
  std::string onDisk;
  std::optional<std::string> shown;
};

// The name the listing must show for an entry on disk.
std::string labelOf(const std::string& onDisk) {
  return textOf(onDisk).value_or(plat::SystemPath::fromBytes(onDisk).shown());
}

Entry entryOf(const std::string& line) {
  Entry entry;
  const char kind = line.empty() ? 'f' : line[0];
  entry.isDirectory = kind == 'd' || kind == 'D';
  std::string name = line.empty() ? line : line.substr(1);
  if (kind == 'D' || kind == 'F') {
    entry.onDisk = usableName(name);
    entry.shown = textOf(entry.onDisk);
    return entry;
  }
  // The program's name, cut until its system form fits.
  name = usableName(name);
  while (plat::SystemPath::fromText(name).bytes().size() > kLongestName) name.pop_back();
  entry.onDisk = plat::SystemPath::fromText(name).bytes();
  entry.shown = name;
  return entry;
}

Names labels(ZamStringList* list) {
  Names names;
  for (std::uint16_t i = 0; list != nullptr && i < list->count(); ++i) names.emplace_back(list->getLabel(i));
  return names;
}

bool inByteOrder(const Names& names) { return std::is_sorted(names.begin(), names.end()); }

// Each listed entry once by its bytes, each shown by its label at its row.
bool listedOnce(const Names& labels, const std::vector<plat::SystemPath>& names, std::set<std::string>& bytes) {
  if (labels.size() != names.size() || !inByteOrder(labels)) return false;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (!bytes.insert(names[i].bytes()).second || labels[i] != labelOf(names[i].bytes())) return false;
  return true;
}

}  // namespace

HLV_FUZZ_TARGET(DirectoryListing) {
  std::istringstream in(fuzz::text(data, size));
  std::string pattern;
  std::getline(in, pattern);
  const fs::path& directory = scratch();
  std::set<std::string> directories{".."}, files, onDisk;
  for (std::string line; onDisk.size() < kMostEntries && std::getline(in, line);) {
    const Entry entry = entryOf(line);
    if (entry.onDisk.empty() || entry.onDisk == "." || entry.onDisk == ".." || onDisk.count(entry.onDisk) != 0)
      continue;
    if (entry.isDirectory ? !fs::create_directory(directory / entry.onDisk)
                          : !std::ofstream(directory / entry.onDisk).good())
      continue;
    onDisk.insert(entry.onDisk);
    (entry.isDirectory ? directories : files).insert(entry.onDisk);
    if (entry.shown && labelOf(entry.onDisk) != *entry.shown) std::abort();
  }
  ZamDirectoryListing listing;
  const char* wanted = pattern.empty() ? nullptr : pattern.c_str();
  if (!listing.read(plat::SystemPath::fromText(directory.string()), wanted)) std::abort();
  std::set<std::string> listedDirectories, listedFiles;
  if (!listedOnce(listing.directories(), listing.directoryNames(), listedDirectories) ||
      !listedOnce(listing.files(), listing.fileNames(), listedFiles))
    std::abort();
  if (listedDirectories != directories) std::abort();
  for (const std::string& file : listedFiles)
    if (files.count(file) == 0) std::abort();
  if (wanted == nullptr && listedFiles != files) std::abort();

  ZamFileSelector chooser(fuzz::display(), (directory.string() + "/").c_str(), wanted);
  if (labels(chooser.directoryList()) != listing.directories() || labels(chooser.fileList()) != listing.files())
    std::abort();
  return 0;
}
