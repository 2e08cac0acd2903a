#pragma once
// A file's next contents, written whole under a hidden name of their own in the file's
// folder (".save-" and six characters) before they take the file's place by a rename: a
// failure on the way leaves the file as it was, and removes only the temporary file. A
// temporary file that a killed program left behind is removed once another has taken its
// place in the same folder and it is kLeftoverAgeSeconds old. The path is a system path
// (SystemPath.h).
//
// Only a regular file the user may write is replaced (a symbolic link to one is replaced by
// the new file, and its target left alone): anything else the path names is refused before
// anything is made, so that a save never turns a device, a named pipe or a socket into a
// file, nor replaces a file the user may not write.
//
// The folder is held from the start: the temporary file is made, renamed and removed in
// it wherever it goes meanwhile (renamed or moved while a print is written), so that it is
// never left behind, and the file takes its place in the folder it was made in.

#include "platform/SystemPath.h"

#include <string>

namespace plat {

// Younger temporary files may belong to another copy of the program writing at this moment.
constexpr long kLeftoverAgeSeconds = 300;

class TemporaryFile {
 public:
  // Creates the temporary file beside the target, with the permissions of the file it is to
  // replace (a new file gets the usual 0666 less the umask). Nothing is made when the target
  // is refused: a directory (EISDIR), a socket (ENXIO), another file that is no regular one
  // (kNotRegularFileError, InputFile.h), or a file the user may not write (the system's
  // reason, EACCES).
  explicit TemporaryFile(const SystemPath& target);
  // Removes the temporary file unless it has taken the target's place.
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // The file open for writing, which the caller closes; -1, with errno set, when it could
  // not be made or the target was refused.
  int descriptor() const { return descriptor_; }
  // True when nothing was made because the target may not be replaced.
  bool refused() const { return refused_; }
  // Renames the written and closed file over the target, in the folder it was made in;
  // false, with errno set, when it cannot: the temporary file is then removed.
  bool replaceTarget();
  // Removes the temporary file now; errno is kept.
  void remove();

 private:
  int folder_ = -1;     // the target's folder, held to make, rename and remove in
  std::string target_;  // the target's name in its folder
  std::string name_;    // the temporary file's name there; empty once gone or renamed
  int descriptor_ = -1;
  bool refused_ = false;
};

}  // namespace plat
