// Files and directories. Every path is a SystemPath with "/" separators: a program
// text given here names its UTF-8 form, and what the system answers is kept as its
// own bytes (SystemPath.h).
#pragma once

#include "platform/SystemPath.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace plat {

// The longest start of an 8-bit file name that a directory entry holds (255 bytes of
// the system's form) with the extension after it, cut between characters.
std::string fittedBaseName(const std::string& baseName, const std::string& extension);

struct FileStatus {
  bool isDirectory = false;
  bool isRegularFile = false;  // else a directory, a device, a named pipe or a socket
  bool isReadable = false;     // the owner, group or other read bit is set
};

// What stat says of a path, or nothing when it does not exist.
std::optional<FileStatus> fileStatus(const SystemPath& path);

// The file's bytes as they stand (no line-end translation), or none when it cannot be
// opened or is no regular file (a named pipe, a socket, a device or a directory, refused at
// once: InputFile.h); errno then tells why.
std::unique_ptr<std::istream> openFileForReading(const SystemPath& path);

// Whether the process may write the file the path names, as opening it to write would be
// asked; false, with errno set to the system's reason (EACCES, EROFS), when not.
bool mayWrite(const SystemPath& path);

// Removes the file; false, with errno set, when it cannot.
bool removeFile(const SystemPath& path);

// The path made absolute from the current directory, "." and ".." taken away.
SystemPath absolutePath(const SystemPath& path);

// The process's current directory (empty when unknown), and changing it.
SystemPath currentDirectory();
bool changeDirectory(const SystemPath& path);

// The path itself when it exists; else an entry of its directory whose name
// equals the file name without regard to case; else nothing.
std::optional<SystemPath> findFileIgnoringCase(const SystemPath& path);

// Reads the entries of one directory in the system's order, "." and ".."
// included, each named by its own bytes, whether or not the program can spell it.
class DirectoryReader {
 public:
  explicit DirectoryReader(const SystemPath& directory);
  ~DirectoryReader();
  DirectoryReader(const DirectoryReader&) = delete;
  DirectoryReader& operator=(const DirectoryReader&) = delete;

  bool isOpen() const;
  // The next entry's name, or nothing at the end.
  std::optional<SystemPath> next();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace plat
