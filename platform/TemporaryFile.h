#pragma once
// A file's next contents, written whole under a hidden name of their own in the file's
// folder (".save-" and six characters) before they take the file's place by a rename: a
// failure on the way leaves the file as it was, and removes only the temporary file. A
// temporary file that a killed program left behind is removed once another has taken its
// place in the same folder and it is kLeftoverAgeSeconds old. The path is a system path
// (SystemPath.h).

#include "platform/SystemPath.h"

#include <string>

namespace plat {

// Younger temporary files may belong to another copy of the program writing at this moment.
constexpr long kLeftoverAgeSeconds = 300;

class TemporaryFile {
 public:
  // Creates the temporary file beside the target, with the permissions of the file it is to
  // replace (a new file gets the usual 0666 less the umask).
  explicit TemporaryFile(const SystemPath& target);
  // Removes the temporary file unless it has taken the target's place.
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // The file open for writing, which the caller closes; -1, with errno set, when it could
  // not be made.
  int descriptor() const { return descriptor_; }
  // Renames the written and closed file over the target; false, with errno set, when it
  // cannot: the temporary file is then removed.
  bool replaceTarget();
  // Removes the temporary file now; errno is kept.
  void remove();

 private:
  std::string target_;
  std::string name_;
  int descriptor_ = -1;
};

}  // namespace plat
