#include "model/IniFile.h"

#include "model/WholeFile.h"
#include "platform/SafeSave.h"
#include "platform/Text.h"

#include <cstring>

namespace {

// One line of the file: its text without the line end, and the line end itself.
struct Line {
  std::string text;
  std::string end;
};

// A line ends with LF, CR LF or a lone CR (a file cut inside its last CR LF, or saved by
// an editor that ends lines with CR): the same lines are seen on reading and on writing.
std::vector<Line> splitLines(const std::string& content) {
  std::vector<Line> lines;
  size_t start = 0;
  while (start < content.size()) {
    const size_t end = content.find_first_of("\r\n", start);
    Line line;
    line.text = content.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end == std::string::npos) {
      start = content.size();
    } else {
      const bool crLf = content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n';
      line.end = content.substr(end, crLf ? 2 : 1);
      start = end + line.end.size();
    }
    lines.push_back(line);
  }
  return lines;
}

// The line end of the file's own lines (LF for a file without any).
std::string lineEndOf(const std::string& content) {
  if (content.find("\r\n") != std::string::npos) return "\r\n";
  if (content.find('\n') == std::string::npos && content.find('\r') != std::string::npos) return "\r";
  return "\n";
}

bool isSectionLine(const std::string& text) { return !text.empty() && text[0] == '['; }

// True when text is a "key=..." line of exactly this key.
bool isKeyLine(const std::string& text, const char* key) {
  const size_t keyLength = std::strlen(key);
  return text.size() > keyLength && text.compare(0, keyLength, key) == 0 && text[keyLength] == '=';
}

std::string sectionLine(const char* section) { return std::string("[") + section + "]"; }

// True when the line "key=value" under "[section]" would be read back as written: no part
// holds a line end, the key is a key (not empty, no "=", not taken for a section line),
// and the line is not one that lookups ignore.
bool readsBack(const char* value, const char* section, const char* key) {
  if (value == nullptr || section == nullptr || key == nullptr) return false;
  const size_t keyLength = std::strlen(key);
  return std::strpbrk(value, "\r\n") == nullptr && std::strpbrk(section, "\r\n") == nullptr && keyLength != 0 &&
         std::strpbrk(key, "\r\n=") == nullptr && key[0] != '[' &&
         keyLength + 1 + std::strlen(value) <= IniFile::kMaxLineLength;
}

}  // namespace

IniFile::IniFile(const plat::SystemPath& fileName) : path_(fileName) {
  std::string content;
  loaded_ = readWholeFile(path_, content);
  content.erase(0, plat::utf8ByteOrderMarkLength(content));
  for (const Line& line : splitLines(content)) {
    lines_.push_back(line.text);
  }
}

std::optional<std::string> IniFile::getValue(const char* section, const char* key) const {
  if (!loaded_ || section == nullptr || key == nullptr) {
    return std::nullopt;
  }
  const std::string header = sectionLine(section);
  size_t i = 0;
  while (i < lines_.size() && lines_[i] != header) {
    ++i;
  }
  for (++i; i < lines_.size() && !isSectionLine(lines_[i]); ++i) {
    if (lines_[i].size() <= kMaxLineLength && isKeyLine(lines_[i], key)) {
      return lines_[i].substr(std::strlen(key) + 1);
    }
  }
  return std::nullopt;
}

bool IniFile::setValue(const char* value, const char* section, const char* key) {
  if (!loaded_ || !readsBack(value, section, key)) {
    return false;
  }
  std::string content;
  if (!readWholeFile(path_, content)) {
    return false;
  }
  // A byte-order mark is written back before the first line, as it was.
  const std::string mark = content.substr(0, plat::utf8ByteOrderMarkLength(content));
  content.erase(0, mark.size());
  std::vector<Line> lines = splitLines(content);
  const std::string lineEnd = lineEndOf(content);
  const std::string header = sectionLine(section);
  const Line keyLine{std::string(key) + "=" + value, lineEnd};

  size_t i = 0;
  while (i < lines.size() && lines[i].text != header) {
    ++i;
  }
  if (!lines.empty() && lineEnd.compare(0, lines.back().end.size(), lines.back().end) == 0) {
    lines.back().end = lineEnd;  // a missing or cut line end is completed
  }
  if (i == lines.size()) {
    lines.push_back(Line{"", lineEnd});
    lines.push_back(Line{header, lineEnd});
    lines.push_back(keyLine);
  } else {
    size_t lastFilled = i;
    size_t j = i + 1;
    for (; j < lines.size() && !isSectionLine(lines[j].text); ++j) {
      if (isKeyLine(lines[j].text, key)) {
        break;
      }
      if (!lines[j].text.empty()) {
        lastFilled = j;
      }
    }
    if (j < lines.size() && isKeyLine(lines[j].text, key)) {
      lines[j].text = keyLine.text;
    } else {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastFilled) + 1, keyLine);
    }
  }

  std::string rewritten = mark;
  for (const Line& line : lines) {
    rewritten += line.text + line.end;
  }
  if (plat::saveFileSafely(path_, rewritten) != plat::SaveResult::ok) {
    return false;
  }
  lines_.clear();
  for (const Line& line : lines) {
    lines_.push_back(line.text);
  }
  return true;
}
