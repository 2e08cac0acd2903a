/*
 * Reads a whole source file into memory and words the reason when it cannot.
 */
#include "tools/SourceFile.h"

#include "model/WholeFile.h"
#include "platform/InputFile.h"

#include <cerrno>

bool readSourceFile(const std::string& path, std::string& bytes, std::string& reason) {
  plat::InputFile in(plat::SystemPath::fromBytes(path));
  if (!in.isOpen()) {
    reason = "cannot be opened (missing source file?)";
    return false;
  }
  // Cleared so that an EFBIG left by an earlier call is not taken for this file's size.
  errno = 0;
  if (!readWholeStream(in, bytes)) {
    reason = errno == EFBIG
                 ? "holds more than " + std::to_string(kMaxWholeFileBytes >> 20) + " MiB: no source is as large"
                 : "cannot be read";
    return false;
  }
  return true;
}
