#pragma once
// The kernel's output cut into lines as it comes: bytes are added as they are read, and
// whole lines (up to a line feed) are taken out without their line end. A line longer
// than the reader keeps is cut, and the reading stays in step with the line feeds.

#include <cstddef>
#include <string>
#include <string_view>

class KernelOutputLines {
 public:
  // The longest line kept, in bytes.
  static constexpr std::size_t kLongestLine = 275;

  // Output without any line feed keeps only what next() would give of it, so that it
  // cannot grow without bound.
  void append(const std::string& bytes);
  // The next whole line, without its CR LF (or LF), cut to kLongestLine bytes; false
  // while no whole line is there.
  bool next(std::string& line);
  // What came after the last whole line.
  std::string_view rest() const { return std::string_view(pending_).substr(start_); }
  // Takes what came after the last whole line.
  std::string takeRest();

 private:
  std::string pending_;
  // Where the first line not yet taken starts: lines are taken without moving the rest,
  // which is moved down only when new bytes come, so that a long text is cut in one pass.
  std::size_t start_ = 0;
};
