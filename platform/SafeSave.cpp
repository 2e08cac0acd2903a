/*
 * Writes the bytes to a temporary file, has them flushed to the disk and only then puts that file
 * in the target's place.
 */
#include "platform/SafeSave.h"

#include "platform/TemporaryFile.h"

#include <cerrno>
#include <unistd.h>

namespace plat {
namespace {

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      // A signal came before any byte was taken, so the same range is tried again.
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    // A write may take only part: after 4096 of 10000 bytes the next starts at offset 4096 with
    // 5904 left.
    done += static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

SaveResult saveFileSafely(const SystemPath& path, const std::string& bytes) {
  TemporaryFile temporary(path);
  const int fd = temporary.descriptor();
  if (fd < 0) return temporary.refused() ? SaveResult::cannotReplace : SaveResult::cannotCreate;
  if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
    // close may overwrite errno, which must still tell why the write or fsync failed.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return SaveResult::writeFailed;
  }
  // close can report a late write error, so it is checked before the target is replaced.
  if (::close(fd) != 0) return SaveResult::writeFailed;
  return temporary.replaceTarget() ? SaveResult::ok : SaveResult::cannotReplace;
}

int saveResultCode(SaveResult result, int cannotCreateCode, int writeFailedCode, int cannotReplaceCode) {
  switch (result) {
    case SaveResult::ok:
      return 0;
    case SaveResult::cannotCreate:
      return cannotCreateCode;
    case SaveResult::writeFailed:
      return writeFailedCode;
    case SaveResult::cannotReplace:
      break;
  }
  return cannotReplaceCode;
}

}  // namespace plat
