/*
 * Splits path texts into directory, base name and extension, joins them again, matches them
 * against wildcard patterns and reads directories through the platform layer. Whatever the input
 * syntax, directories are stored with forward slashes, and setPortableDirectory keeps directory_
 * either empty or normalized with a trailing slash, which lets the getters and merge join parts by
 * plain concatenation. The getters return either a fresh copy or a pointer into one of two buffers
 * shared by all path names, so an uncopied result is short-lived. Reading needs openDirectory
 * first, then readDirectory until it returns false.
 */
#include "zamvistra/display/resources/ZamPathName.h"

#include "platform/FileSystem.h"
#include "zamvistra/display/internal/ZamText.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Counts the living objects: the first one creates the shared buffers and the last one frees them.
int livePathNames = 0;
std::string* sharedBuffers = nullptr;  // two buffers, alive while a path name exists

// Buffer 0 serves devices and directories, buffer 1 file names and whole paths. An uncopied result
// holds until the next call that uses the same buffer, on any path name, or until the last path
// name is destroyed.
const char* result(int buffer, const std::string& text, bool copy) {
  if (copy) return ZamStrDup(text.c_str());
  sharedBuffers[buffer] = text;
  return sharedBuffers[buffer].c_str();
}

bool isSystemSyntax(int syntax) { return syntax == 0 || syntax == 2; }

std::string takeText(const char* text, int length) {
  if (text == nullptr) return std::string();
  // The text must be zero-terminated even when a length is given. A negative length takes it all,
  // and one beyond the end is cut to the real size.
  std::size_t size = std::strlen(text);
  if (length >= 0 && static_cast<std::size_t>(length) < size) size = static_cast<std::size_t>(length);
  return std::string(text, size);
}

std::string withSlashes(std::string text, int syntax) {
  if (isSystemSyntax(syntax)) std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

// The alternatives of the first "(a|b)" group, each joined with its context.
std::vector<std::string> expandAlternatives(const std::string& pattern) {
  // "a(b|c)d" becomes "abd" and "acd". The first ")" after the "(" closes the group, so groups do
  // not nest; a pattern without a complete group is returned unchanged.
  std::size_t open = pattern.find('(');
  std::size_t close = open == std::string::npos ? open : pattern.find(')', open);
  if (close == std::string::npos) return {pattern};
  std::vector<std::string> expanded;
  std::string inside = pattern.substr(open + 1, close - open - 1);
  std::size_t start = 0;
  for (;;) {
    std::size_t bar = inside.find('|', start);
    std::string choice = inside.substr(start, bar == std::string::npos ? bar : bar - start);
    // The recursion expands later groups, so "(a|b)(c|d)" yields ac, ad, bc and bd. The number of
    // candidates is the product of the group sizes.
    for (const std::string& rest : expandAlternatives(pattern.substr(close + 1)))
      expanded.push_back(pattern.substr(0, open) + choice + rest);
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return expanded;
}

bool matchWithAlternatives(const std::string& text, const std::string& pattern) {
  for (const std::string& candidate : expandAlternatives(pattern))
    if (ZamWildcardMatch(text.c_str(), candidate.c_str())) return true;
  return false;
}

}  // namespace

bool ZamWildcardMatch(const char* text, const char* pattern) {
  for (; *pattern != '\0'; ++pattern, ++text) {
    if (*pattern == '*') {
      while (pattern[1] == '*') ++pattern;
      // Tries the rest of the pattern at each remaining position, including the end of the text,
      // so "a*" matches "a". A slash is not special, and a star can therefore span several
      // directories.
      for (const char* rest = text;; ++rest) {
        if (ZamWildcardMatch(rest, pattern + 1)) return true;
        if (*rest == '\0') return false;
      }
    }
    // "?" needs a character to stand for, so it fails at the end of the text.
    if (*text == '\0' || (*pattern != '?' && *pattern != *text)) return false;
  }
  return *text == '\0';
}

bool ZamFileExists(const char* path) {
  if (path == nullptr || *path == '\0') return false;
  std::string text = path;
  // One trailing separator is removed before asking the system; a lone "/" is kept, since it would
  // otherwise become an empty path.
  if (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
  return plat::fileStatus(plat::SystemPath::fromText(text)).has_value();
}

ZamPathName::ZamPathName() {
  // The other constructors delegate here, so each object is counted once, matching the one
  // decrement in the destructor.
  if (livePathNames++ == 0) sharedBuffers = new std::string[2];
}

ZamPathName::ZamPathName(const char* systemPath) : ZamPathName() { setString(systemPath); }

ZamPathName::ZamPathName(const ZamPathName& other) : ZamPathName() { *this = other; }

// Only the name parts are copied; a directory being read stays with its own object.
ZamPathName& ZamPathName::operator=(const ZamPathName& other) {
  if (&other == this) return *this;
  device_ = other.device_;
  directory_ = other.directory_;
  baseName_ = other.baseName_;
  extension_ = other.extension_;
  return *this;
}

ZamPathName::~ZamPathName() {
  closeDirectory();
  if (--livePathNames == 0) {
    delete[] sharedBuffers;
    sharedBuffers = nullptr;
  }
}

bool ZamPathName::sharedBuffersExist() { return sharedBuffers != nullptr; }

const char* ZamPathName::getDevice(bool copy) const { return result(0, device_, copy); }

const char* ZamPathName::getPortableDirectory(bool trailingSeparator, bool copy) const {
  // An empty directory is written as the current one here, while getDirectory with a system syntax
  // returns an empty text for it.
  if (directory_.empty()) return result(0, trailingSeparator ? "./" : ".", copy);
  std::string text = directory_;
  if (!trailingSeparator && text.size() > 1) text.pop_back();
  return result(0, text, copy);
}

const char* ZamPathName::getDirectory(int syntax, bool trailingSeparator, bool copy) const {
  if (!isSystemSyntax(syntax)) return getPortableDirectory(trailingSeparator, copy);
  std::string text = directory_;
  // The size check keeps the root as "/" instead of turning it into an empty, relative path.
  if (!trailingSeparator && text.size() > 1) text.pop_back();
  return result(0, text, copy);
}

const char* ZamPathName::getDirName(int syntax, bool copy) const { return getDirectory(syntax, true, copy); }

const char* ZamPathName::getFileName(bool copy) const {
  return result(1, extension_.empty() ? baseName_ : baseName_ + "." + extension_, copy);
}

const char* ZamPathName::getString(int syntax, bool copy) const {
  // Overwrites shared buffer 0, so an uncopied directory or device fetched earlier is lost. The
  // string takes its own copy at once.
  std::string directory = getDirectory(syntax, true, false);
  std::string file = extension_.empty() ? baseName_ : baseName_ + "." + extension_;
  return result(1, directory + file, copy);
}

void ZamPathName::setBaseName(const char* text, int length) { baseName_ = takeText(text, length); }

void ZamPathName::setExtension(const char* text, int length) { extension_ = takeText(text, length); }

void ZamPathName::setFileName(const char* text) {
  std::string name = takeText(text, -1);
  // The split is at the first dot: "a.tar.gz" gives base name "a" and extension "tar.gz", and
  // ".rc" gives an empty base name. For "file." the extension is empty, so the dot is missing when
  // the name is joined again.
  std::size_t dot = name.find('.');
  if (name == "." || name == ".." || dot == std::string::npos) {
    baseName_ = name;
    extension_.clear();
    return;
  }
  baseName_ = name.substr(0, dot);
  extension_ = name.substr(dot + 1);
}

void ZamPathName::setDevice(const char* text, int length) { device_ = takeText(text, length); }

void ZamPathName::setPortableDirectory(const std::string& text) {
  if (text.empty()) {
    directory_.clear();
    return;
  }
  directory_ = text.back() == '/' ? text : text + "/";
  normalize();
}

void ZamPathName::setDirectory(const char* text, int length, int syntax) {
  device_.clear();
  setPortableDirectory(withSlashes(takeText(text, length), syntax));
}

void ZamPathName::addDirectory(const char* text, int length, int syntax) {
  std::string added = withSlashes(takeText(text, length), syntax);
  if (added.empty()) return;
  // A text starting with "/" replaces the directory instead of extending it. Unlike setDirectory,
  // this keeps the device.
  setPortableDirectory(added[0] == '/' ? added : directory_ + added);
}

void ZamPathName::setString(const char* text, int length, int syntax) {
  std::string path = withSlashes(takeText(text, length), syntax);
  device_.clear();
  // Everything after the last slash is the file name: "/usr/lib/a.txt" gives "/usr/lib/", "a" and
  // "txt". A final ".." without a slash is therefore stored as a base name and not resolved.
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    directory_.clear();
    setFileName(path.c_str());
    return;
  }
  setPortableDirectory(path.substr(0, slash + 1));
  setFileName(path.substr(slash + 1).c_str());
}

bool ZamPathName::equals(const ZamPathName& other) const {
  return device_ == other.device_ && directory_ == other.directory_ && baseName_ == other.baseName_ &&
         extension_ == other.extension_;
}

// The device is not compared, and a pattern without a directory accepts any directory.
bool ZamPathName::match(const ZamPathName& pattern) const {
  // This system's volumes tell letter case apart: nothing is lowercased.
  if (!pattern.directory_.empty() && !matchWithAlternatives(directory_, pattern.directory_)) return false;
  std::string name = extension_.empty() ? baseName_ : baseName_ + "." + extension_;
  std::string wanted = pattern.extension_.empty() ? pattern.baseName_ : pattern.baseName_ + "." + pattern.extension_;
  // Without this case "*.*" would reject names that have no dot.
  if (wanted == "*.*") return true;
  return matchWithAlternatives(name, wanted);
}

// Works on the text alone, without looking at the disk, so symbolic links are not followed:
// "/a/./b/../c/" becomes "/a/c/". A path that cancels out, such as "a/../", ends up empty.
void ZamPathName::normalize() {
  if (directory_.empty()) return;
  bool absolute = directory_[0] == '/';
  std::vector<std::string> parts;
  std::size_t start = absolute ? 1 : 0;
  while (start < directory_.size()) {
    std::size_t slash = directory_.find('/', start);
    std::string part = directory_.substr(start, slash - start);
    start = slash == std::string::npos ? directory_.size() : slash + 1;
    if (part.empty() || part == ".") continue;
    // ".." removes the part before it unless that is itself a kept "..", so "../../a/" stays
    // whole. In an absolute path a ".." at the root is dropped: "/../a/" becomes "/a/".
    if (part == ".." && !parts.empty() && parts.back() != "..") {
      parts.pop_back();
    } else if (part != ".." || !absolute) {
      parts.push_back(part);  // a leading ".." of a relative path stays
    }
  }
  std::string text = absolute ? "/" : "";
  for (const std::string& part : parts) text += part + "/";
  directory_ = text;
}

void ZamPathName::merge(const ZamPathName& other) {
  // An absolute path replaces everything, including the device, and ends any directory reading.
  if (!other.directory_.empty() && other.directory_[0] == '/') {
    closeDirectory();
    *this = other;
    return;
  }
  // "/a/b/" merged with "../c/d.txt" gives "/a/c/d.txt". The file name is taken over even when the
  // other one is empty.
  if (!other.directory_.empty()) setPortableDirectory(directory_ + other.directory_);
  baseName_ = other.baseName_;
  extension_ = other.extension_;
}

bool ZamPathName::isEmpty() const {
  return device_.empty() && directory_.empty() && baseName_.empty() && extension_.empty();
}

bool ZamPathName::isDirectory() const {
  std::string path = getString(kSystemSyntax, false);
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  auto status = plat::fileStatus(plat::SystemPath::fromText(path));
  return status && status->isDirectory;
}

bool ZamPathName::isReadable() const {
  std::string path = getString(kSystemSyntax, false);
  // An empty path name stands for the current directory.
  if (path.empty()) path = ".";
  auto status = plat::fileStatus(plat::SystemPath::fromText(path));
  return status && status->isReadable;
}

bool ZamPathName::setCurrentDirectory() {
  // A path name is a text: a directory without an exact text form would be another one.
  std::optional<std::string> current = plat::currentDirectory().text();
  if (!current || current->empty()) return false;
  // Base name and extension stay; only the directory is replaced and the device cleared.
  setDirectory(current->c_str());
  return true;
}

bool ZamPathName::changeCurrentDirectory() const {
  // Only the directory part counts: for "/tmp/x" the process moves to "/tmp/", even if x is a
  // directory.
  return plat::changeDirectory(plat::SystemPath::fromText(directory_.empty() ? "." : directory_));
}

bool ZamPathName::openDirectory() {
  closeDirectory();
  // Kept apart from directory_, so that entries are still checked in the opened directory if the
  // path name changes during reading.
  readingDirectory_ = directory_.empty() ? "." : directory_;
  reading_ = std::make_unique<plat::DirectoryReader>(plat::SystemPath::fromText(readingDirectory_));
  if (reading_->isOpen()) return true;
  // The root counts as opened even when its reader is not open.
  return readingDirectory_ == "/";
}

bool ZamPathName::readDirectory(ZamPathName& entry) {
  if (!reading_) return false;
  // An entry without an exact text form is passed over: as a text it would name another.
  std::optional<std::string> name;
  while (!name) {
    std::optional<plat::SystemPath> next = reading_->next();
    if (!next) return false;
    name = next->text();
  }
  entry.device_ = device_;
  entry.directory_ = directory_;
  entry.baseName_ = baseName_;
  entry.extension_ = extension_;
  auto status = plat::fileStatus(
      plat::SystemPath::fromText(readingDirectory_ + (readingDirectory_.back() == '/' ? "" : "/") + *name));
  // A subdirectory is returned as a directory with an empty file name. An entry whose status
  // cannot be read is treated like a file.
  if (status && status->isDirectory) {
    entry.addDirectory(name->c_str(), -1, kPortableSyntax);
    entry.setFileName(nullptr);
  } else {
    entry.setFileName(name->c_str());
  }
  return true;
}

// Does nothing harmful when no directory is open, so the destructor, merge and openDirectory call
// it without checking.
void ZamPathName::closeDirectory() {
  reading_.reset();
  readingDirectory_.clear();
}
