// A file read as it stands (no line-end translation), as std::ifstream reads one, except
// that only a regular file opens. A named pipe, a socket, a device or a directory in a
// file's place is refused at once: a pipe with no writer would hold the program in its
// opening for ever, and a device such as /dev/zero would be read without end.
#pragma once

#include "platform/SystemPath.h"

#include <cerrno>
#include <istream>
#include <memory>

namespace plat {

// The reason (errno) given when a path names neither a regular file nor a directory
// (EISDIR): a pipe or a device. The system itself refuses to open a socket (ENXIO).
constexpr int kNotRegularFileError = ENOTSUP;

class InputFile : public std::istream {
 public:
  InputFile();
  explicit InputFile(const SystemPath& path);
  ~InputFile() override;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Opens the file, its state cleared; failbit when it cannot be opened or is no regular
  // file, errno then telling why. A file open before is closed first.
  void open(const SystemPath& path);
  bool isOpen() const;
  // failbit when nothing was open or the system could not close the file.
  void close();

 private:
  class Buffer;
  std::unique_ptr<Buffer> buffer_;
};

}  // namespace plat
