#include "tools/CatalogueSource.h"

#include "model/TextLine.h"

#include <istream>

bool utf8ToLatin1(const std::string& utf8, std::string& latin1) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      out += static_cast<char>(byte);
      continue;
    }
    // Only the two-byte forms C2 and C3 encode U+0080 to U+00FF.
    if ((byte != 0xC2 && byte != 0xC3) || i + 1 >= utf8.size()) {
      return false;
    }
    const unsigned char next = static_cast<unsigned char>(utf8[i + 1]);
    if ((next & 0xC0) != 0x80) {
      return false;
    }
    out += static_cast<char>(((byte & 0x03) << 6) | (next & 0x3F));
    ++i;
  }
  latin1 = out;
  return true;
}

namespace {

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

bool CatalogueSource::read(std::istream& in, size_t fieldCount, std::string& error) {
  std::vector<SourceLine> lines;
  std::string text;
  int lineNumber = 0;
  while (readTextLine(in, text)) {
    ++lineNumber;
    if (isIgnored(text)) {
      continue;
    }
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    std::string latin1;
    if (!utf8ToLatin1(text, latin1)) {
      error = where + "not UTF-8, or a character that Latin-1 cannot hold";
      return false;
    }
    SourceLine line;
    line.lineNumber = lineNumber;
    line.fields = splitFields(latin1);
    if (line.fields.size() != fieldCount) {
      error = where + std::to_string(fieldCount) + " fields separated by ';' expected";
      return false;
    }
    lines.push_back(std::move(line));
  }
  lines_ = std::move(lines);
  return true;
}
