#pragma once
// The readable sources of the sample catalogues: UTF-8 text, one entry a line with its
// fields separated by ";", blank lines and lines starting with "#" ignored. The fields
// come out in Windows-1252, the encoding of every text the programs read.

#include <iosfwd>
#include <string>
#include <vector>

struct SourceLine {
  int lineNumber = 0;
  std::vector<std::string> fields;  // Windows-1252
};

class CatalogueSource {
 public:
  // Reads every entry line, each with exactly fieldCount fields. False with a message
  // naming the line on another field count, on text that is not UTF-8 or has a
  // character beyond Windows-1252, or on a line longer than kMaxTextLineLength.
  bool read(std::istream& in, size_t fieldCount, std::string& error);
  // Reads the file at path as read does; false with the reason too when it cannot be
  // opened or read, or is larger than any source (readSourceFile).
  bool load(const std::string& path, size_t fieldCount, std::string& error);

  const std::vector<SourceLine>& lines() const { return lines_; }

 private:
  std::vector<SourceLine> lines_;
};
