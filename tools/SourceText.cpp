/*
 * Turns the bytes of a source into lines, fields and numbers. SourceText::read passes what
 * readSource returns to the constructor, which does the splitting, and name_ keeps the path so
 * that fail can put it in a SourceError beside the line number.
 */
#include "tools/SourceText.h"

#include "tools/SourceError.h"
#include "tools/SourceFile.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace kerneldata {

SourceText SourceText::read(const std::string& path) { return SourceText(path, readSource(path)); }

std::string readSource(const std::string& path) {
  std::string bytes;
  std::string reason;
  if (!readSourceFile(path, bytes, reason)) throw SourceError(path, reason);
  return bytes;
}

SourceText::SourceText(std::string name, const std::string& text) : name_(std::move(name)) {
  size_t start = 0;
  // A closing newline adds no empty line: "a\nb\n" gives two lines, while "a\n\nb" gives three.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(std::move(line));
    start = end + 1;
  }
}

void SourceText::fail(size_t lineNumber, const std::string& what) const {
  throw SourceError(name_, static_cast<int>(lineNumber), what);
}

std::vector<std::string> splitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  std::string field;
  while (in >> field) fields.push_back(field);
  return fields;
}

bool parseReal(const std::string& field, double& value) {
  if (field.empty()) return false;
  const char* begin = field.c_str();
  char* end = nullptr;
  errno = 0;
  value = std::strtod(begin, &end);
  // The end test refuses trailing text as in "1.5x", errno a value out of range, and isfinite a
  // spelled-out "inf" or "nan".
  return end == begin + field.size() && errno == 0 && std::isfinite(value);
}

}  // namespace kerneldata
