#include "GUI/results/KernelOutputLines.h"

#include <utility>

void KernelOutputLines::append(const std::string& bytes) {
  pending_ += bytes;
  // Only a lone unfinished line is cut here: whole lines are taken by the reader first,
  // and what follows them may be read otherwise (the result text). The carriage return
  // that may end the line is still to come: one byte more is kept.
  if (pending_.size() > kLongestLine + 1 && pending_.find('\n') == std::string::npos) {
    pending_.resize(kLongestLine + 1);
  }
}

bool KernelOutputLines::next(std::string& line) {
  const std::size_t end = pending_.find('\n');
  if (end == std::string::npos) return false;
  line = pending_.substr(0, end);
  pending_.erase(0, end + 1);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kLongestLine) line.resize(kLongestLine);
  return true;
}

std::string KernelOutputLines::takeRest() { return std::exchange(pending_, std::string()); }
