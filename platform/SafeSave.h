#pragma once
// Replacing a file without ever destroying the previous good one: the new bytes go to a
// temporary file in the same directory, which is flushed to disk and then renamed over
// the old file. On any failure the temporary file is removed, the old file is left as it
// was, and errno keeps the failing call's error number. A path that names anything but a
// regular file the user may write (a device, a named pipe, a socket, a folder, a read-only
// file) is refused with its reason before anything is made (TemporaryFile.h). The path is
// a system path (SystemPath.h).

#include "platform/SystemPath.h"
#include "platform/TemporaryFile.h"

#include <string>

namespace plat {

enum class SaveResult {
  ok,
  cannotCreate,  // the temporary file could not be made
  writeFailed,   // writing, flushing or closing the temporary file failed
  cannotReplace  // the target may not be replaced (TemporaryFile.h), or the temporary file
                 // could not be renamed over it
};

// A temporary file left by a save that was killed is removed by a later successful save
// in the same directory, once it is kLeftoverAgeSeconds old (TemporaryFile.h).
SaveResult saveFileSafely(const SystemPath& path, const std::string& bytes);

// 0 for ok, else the caller's own code for the way the save failed. Each file keeps its
// own codes; errno is left as the save set it.
int saveResultCode(SaveResult result, int cannotCreateCode, int writeFailedCode, int cannotReplaceCode);

}  // namespace plat
