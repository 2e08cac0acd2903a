/*
 * Turns semicolon-separated text into numbered records. load takes the whole file into memory and
 * hands it to read, which passes each line through the length check, the skipping of ignored
 * lines, the conversion and the splitting. The records gather in a local list that replaces lines_
 * only at the very end, so a failed read leaves the entries of an earlier one in place.
 */
#include "tools/CatalogueSource.h"

#include "model/TextLine.h"
#include "platform/Text.h"
#include "tools/SourceFile.h"

#include <istream>
#include <sstream>

namespace {

// Empty fields are kept, a trailing one included: "a;;b;" gives "a", "", "b" and "", and an empty
// line would give one empty field.
std::vector<std::string> splitFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t end = line.find(';', start);
    fields.push_back(line.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) {
      return fields;
    }
    start = end + 1;
  }
}

bool isIgnored(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t");
  return first == std::string::npos || line[first] == '#';
}

}  // namespace

bool CatalogueSource::load(const std::string& path, size_t fieldCount, std::string& error) {
  std::string bytes;
  if (!readSourceFile(path, bytes, error)) {
    return false;
  }
  std::istringstream in(bytes);
  return read(in, fieldCount, error);
}

bool CatalogueSource::read(std::istream& in, size_t fieldCount, std::string& error) {
  std::vector<SourceLine> lines;
  std::string text;
  TextLines textLines(in);
  while (textLines.next(text)) {
    const int lineNumber = textLines.number();
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (textLines.tooLong()) {
      error = where + "longer than " + std::to_string(kMaxTextLineLength) + " bytes";
      return false;
    }
    // Skipped before the conversion, so a comment line may hold characters beyond Windows-1252;
    // the length limit still applies to it.
    if (isIgnored(text)) {
      continue;
    }
    const std::optional<std::string> converted = plat::fromUtf8(text);
    if (!converted) {
      error = where + "not UTF-8, or a character that Windows-1252 cannot hold";
      return false;
    }
    SourceLine line;
    line.lineNumber = lineNumber;
    line.fields = splitFields(*converted);
    if (line.fields.size() != fieldCount) {
      error = where + std::to_string(fieldCount) + " fields separated by ';' expected";
      return false;
    }
    lines.push_back(std::move(line));
  }
  lines_ = std::move(lines);
  return true;
}
