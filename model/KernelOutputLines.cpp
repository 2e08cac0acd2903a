#include "model/KernelOutputLines.h"

#include <utility>

void KernelOutputLines::append(const std::string& bytes) {
  pending_.erase(0, start_);
  start_ = 0;
  pending_ += bytes;
  // Only a lone unfinished line is cut here: whole lines are taken by the reader first,
  // and what follows them may be read otherwise (the result text). The carriage return
  // that may end the line is still to come: one byte more is kept.
  if (pending_.size() > kLongestLine + 1 && pending_.find('\n') == std::string::npos) {
    pending_.resize(kLongestLine + 1);
  }
}

bool KernelOutputLines::next(std::string& line) {
  const std::size_t end = pending_.find('\n', start_);
  if (end == std::string::npos) return false;
  line.assign(pending_, start_, end - start_);
  start_ = end + 1;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kLongestLine) line.resize(kLongestLine);
  return true;
}

std::string KernelOutputLines::takeRest() {
  std::string rest = pending_.substr(start_);
  pending_.clear();
  start_ = 0;
  return rest;
}
