#include "model/WholeFile.h"

#include "platform/FileSystem.h"

#include <cerrno>
#include <istream>

bool readWholeFile(const plat::SystemPath& path, std::string& bytes, std::size_t maxBytes) {
  std::unique_ptr<std::istream> opened = plat::openFileForReading(path);
  if (!opened) {
    return false;
  }
  return readWholeStream(*opened, bytes, maxBytes);
}

bool readWholeStream(std::istream& file, std::string& bytes, std::size_t maxBytes) {
  bytes.clear();
  // A read error (a directory in the file's place, a failing disk) is thrown from inside
  // the stream buffer, past the stream's own state.
  try {
    char chunk[1 << 16];
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
      const std::size_t count = static_cast<std::size_t>(file.gcount());
      if (count > maxBytes - bytes.size()) {
        bytes.clear();
        errno = EFBIG;
        return false;
      }
      bytes.append(chunk, count);
    }
  } catch (const std::ios_base::failure&) {
    bytes.clear();
    return false;
  }
  if (file.bad()) {
    bytes.clear();
    return false;
  }
  return true;
}
