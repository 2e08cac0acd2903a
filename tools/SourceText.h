#pragma once
// A source text file read whole and split into lines (LF or CR LF), for the parsers of the
// coefficient sources. A missing or unreadable file is a SourceError naming it.

#include <string>
#include <vector>

namespace kerneldata {

class SourceText {
 public:
  // Reads the file at path; throws SourceError as readSource does.
  static SourceText read(const std::string& path);
  // Wraps text already in memory (tests); name is used in messages.
  SourceText(std::string name, const std::string& text);

  const std::string& name() const { return name_; }
  size_t lineCount() const { return lines_.size(); }
  const std::string& line(size_t index) const { return lines_[index]; }  // 0-based

  // Throws SourceError at 1-based line number lineNumber.
  [[noreturn]] void fail(size_t lineNumber, const std::string& what) const;

 private:
  std::string name_;
  std::vector<std::string> lines_;
};

// The bytes of a source file; throws SourceError naming it when it cannot be opened or
// read, or holds more than kMaxWholeFileBytes bytes.
std::string readSource(const std::string& path);

// Whitespace-separated fields of a line.
std::vector<std::string> splitFields(const std::string& line);

// Parses a whole field as a real; false when it is not one (or not finite).
bool parseReal(const std::string& field, double& value);

}  // namespace kerneldata
