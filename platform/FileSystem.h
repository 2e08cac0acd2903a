// Files and directories. Every path given or returned here is a text of the program
// (Windows-1252, Text.h) with "/" separators; the conversion to the system's UTF-8 names
// happens inside.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace plat {

// The program's path to the UTF-8 bytes the system expects, and back. A name whose
// bytes are not valid UTF-8 is taken as it stands; characters the program's texts
// lack become "?".
std::string toSystemPath(const std::string& path);
std::string fromSystemPath(const std::string& utf8);

// The longest start of an 8-bit file name that a directory entry holds (255 bytes of
// the system's form) with the extension after it, cut between characters.
std::string fittedBaseName(const std::string& baseName, const std::string& extension);

struct FileStatus {
  bool isDirectory = false;
  bool isReadable = false;  // the owner, group or other read bit is set
};

// What stat says of a path, or nothing when it does not exist.
std::optional<FileStatus> fileStatus(const std::string& path);

// The file's bytes as they stand (no line-end translation), or none when it cannot be
// opened; errno then tells why.
std::unique_ptr<std::istream> openFileForReading(const std::string& path);

// Removes the file; false, with errno set, when it cannot.
bool removeFile(const std::string& path);

// The path made absolute from the current directory, "." and ".." taken away.
std::string absolutePath(const std::string& path);

// The process's current directory (empty when unknown), and changing it.
std::string currentDirectory();
bool changeDirectory(const std::string& path);

// The path itself when it exists; else an entry of its directory whose name
// equals the file name without regard to case; else nothing.
std::optional<std::string> findFileIgnoringCase(const std::string& path);

// Reads the entries of one directory in the system's order, "." and ".."
// included. An entry whose name has no form in the program's texts (not UTF-8, or
// a character they lack) is left out: no path of the program can name it.
class DirectoryReader {
 public:
  explicit DirectoryReader(const std::string& directory);
  ~DirectoryReader();
  DirectoryReader(const DirectoryReader&) = delete;
  DirectoryReader& operator=(const DirectoryReader&) = delete;

  bool isOpen() const;
  // The next entry's name, or nothing at the end.
  std::optional<std::string> next();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace plat
