#pragma once
// The trace unit: progress lines the windowed program reads through a pipe while the kernel
// runs. Each line is written without trailing blanks, ends with CR LF and is flushed at once.

#include <ostream>
#include <string>

namespace kernel {

class TraceOutput {
 public:
  explicit TraceOutput(std::ostream& out) : out_(out) {}

  // Writes one progress line; a failed write raises code 4002 (routine "Trace").
  void Trace(const std::string& text);
  // Writes "#60", the separator of links; a failed write raises 4002 (routine "traceHeader").
  void traceHeader();

 private:
  std::ostream& out_;
};

}  // namespace kernel
