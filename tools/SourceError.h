#pragma once
// The one error of the kernel data converter: a source file that is missing, short or
// malformed, or a target that cannot be written. The message names the file and, where
// there is one, the line.

#include <stdexcept>
#include <string>

namespace kerneldata {

class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, int line, const std::string& what);
  SourceError(const std::string& file, const std::string& what);

  const std::string& file() const { return file_; }
  int line() const { return line_; }  // 0 when the error is not tied to a line

 private:
  std::string file_;
  int line_ = 0;
};

}  // namespace kerneldata
