#include "platform/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <streambuf>
#include <system_error>
#include <vector>

namespace plat {
namespace {

constexpr std::streamsize kBufferBytes = std::streamsize{1} << 14;

// Why an opened descriptor is no file to read, or 0 when it is a regular one. Asked of
// the descriptor itself, so that nothing can take the path's place between the test and
// the opening.
int refusalOf(int descriptor) {
  struct stat info;
  if (::fstat(descriptor, &info) != 0) return errno;
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (!S_ISREG(info.st_mode)) return kNotRegularFileError;
  return 0;
}

// A regular file never makes a read wait, but it is read as the blocking file it is.
int clearNonBlocking(int descriptor) {
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) return errno;
  return 0;
}

}  // namespace

// The file's bytes through its descriptor, a buffer's worth at a time; a read larger than
// the buffer goes straight to the caller's memory.
class InputFile::Buffer : public std::streambuf {
 public:
  Buffer() = default;
  ~Buffer() override { close(); }
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

  bool open(const SystemPath& path);
  bool isOpen() const { return descriptor_ >= 0; }
  bool close();

 protected:
  int_type underflow() override;
  std::streamsize xsgetn(char_type* to, std::streamsize count) override;
  pos_type seekoff(off_type offset, std::ios_base::seekdir way, std::ios_base::openmode which) override;
  pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

 private:
  std::streamsize readSome(char* to, std::streamsize count);

  int descriptor_ = -1;
  off_t position_ = 0;  // the descriptor's offset: just past the bytes buffered
  std::vector<char> bytes_;
};

bool InputFile::Buffer::open(const SystemPath& path) {
  close();
  // Without O_NONBLOCK, opening a named pipe waits for a writer; O_NOCTTY keeps a terminal
  // from becoming the program's own.
  const int descriptor = ::open(path.bytes().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return false;
  int refusal = refusalOf(descriptor);
  if (refusal == 0) refusal = clearNonBlocking(descriptor);
  if (refusal != 0) {
    ::close(descriptor);
    errno = refusal;
    return false;
  }
  descriptor_ = descriptor;
  position_ = 0;
  setg(nullptr, nullptr, nullptr);
  return true;
}

bool InputFile::Buffer::close() {
  if (descriptor_ < 0) return false;
  const bool closed = ::close(descriptor_) == 0;
  descriptor_ = -1;
  setg(nullptr, nullptr, nullptr);
  return closed;
}

// A failing read (a failing disk) is thrown, as the standard file buffer throws it: the
// stream reading through the buffer takes it as its bad state.
std::streamsize InputFile::Buffer::readSome(char* to, std::streamsize count) {
  for (;;) {
    const ssize_t got = ::read(descriptor_, to, static_cast<std::size_t>(count));
    if (got >= 0) {
      position_ += got;
      return got;
    }
    if (errno != EINTR) {
      const int reason = errno;
      std::ios_base::failure failure("the file cannot be read", std::error_code(reason, std::generic_category()));
      errno = reason;
      throw failure;
    }
  }
}

InputFile::Buffer::int_type InputFile::Buffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (descriptor_ < 0) return traits_type::eof();
  bytes_.resize(static_cast<std::size_t>(kBufferBytes));
  const std::streamsize got = readSome(bytes_.data(), kBufferBytes);
  setg(bytes_.data(), bytes_.data(), bytes_.data() + got);
  return got > 0 ? traits_type::to_int_type(*gptr()) : traits_type::eof();
}

std::streamsize InputFile::Buffer::xsgetn(char_type* to, std::streamsize count) {
  std::streamsize done = 0;
  while (done < count) {
    const std::streamsize ready = egptr() - gptr();
    if (ready > 0) {
      const std::streamsize taken = std::min(ready, count - done);
      std::memcpy(to + done, gptr(), static_cast<std::size_t>(taken));
      gbump(static_cast<int>(taken));
      done += taken;
    } else if (descriptor_ >= 0 && count - done >= kBufferBytes) {
      const std::streamsize got = readSome(to + done, count - done);
      if (got == 0) break;
      done += got;
    } else if (traits_type::eq_int_type(underflow(), traits_type::eof())) {
      break;
    }
  }
  return done;
}

InputFile::Buffer::pos_type InputFile::Buffer::seekoff(off_type offset, std::ios_base::seekdir way,
                                                       std::ios_base::openmode which) {
  const pos_type failed(off_type(-1));
  if (descriptor_ < 0 || (which & std::ios_base::in) == 0) return failed;
  const off_type here = position_ - (egptr() - gptr());
  if (way == std::ios_base::cur && offset == 0) return pos_type(here);
  off_t reached = -1;
  if (way == std::ios_base::end)
    reached = ::lseek(descriptor_, offset, SEEK_END);
  else
    reached = ::lseek(descriptor_, way == std::ios_base::cur ? here + offset : offset, SEEK_SET);
  if (reached < 0) return failed;
  position_ = reached;
  setg(nullptr, nullptr, nullptr);
  return pos_type(off_type(reached));
}

InputFile::Buffer::pos_type InputFile::Buffer::seekpos(pos_type position, std::ios_base::openmode which) {
  return seekoff(off_type(position), std::ios_base::beg, which);
}

InputFile::InputFile() : std::istream(nullptr), buffer_(std::make_unique<Buffer>()) { rdbuf(buffer_.get()); }

InputFile::InputFile(const SystemPath& path) : InputFile() { open(path); }

InputFile::~InputFile() = default;

void InputFile::open(const SystemPath& path) {
  if (buffer_->open(path))
    clear();
  else
    setstate(std::ios_base::failbit);
}

bool InputFile::isOpen() const { return buffer_->isOpen(); }

void InputFile::close() {
  if (!buffer_->close()) setstate(std::ios_base::failbit);
}

}  // namespace plat
