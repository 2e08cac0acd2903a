#include "model/IniFile.h"

#include "model/WholeFile.h"
#include "platform/SafeSave.h"

#include <cstring>

namespace {

// One line of the file: its text without the line end, and the line end itself.
struct Line {
  std::string text;
  std::string end;
};

std::vector<Line> splitLines(const std::string& content) {
  std::vector<Line> lines;
  size_t start = 0;
  while (start < content.size()) {
    size_t newline = content.find('\n', start);
    Line line;
    if (newline == std::string::npos) {
      line.text = content.substr(start);
      start = content.size();
    } else {
      line.text = content.substr(start, newline - start);
      line.end = "\n";
      start = newline + 1;
    }
    if (!line.text.empty() && line.text.back() == '\r') {
      line.text.pop_back();
      line.end = "\r" + line.end;
    }
    lines.push_back(line);
  }
  return lines;
}

bool isSectionLine(const std::string& text) { return !text.empty() && text[0] == '['; }

// True when text is a "key=..." line of exactly this key.
bool isKeyLine(const std::string& text, const char* key) {
  const size_t keyLength = std::strlen(key);
  return text.size() > keyLength && text.compare(0, keyLength, key) == 0 && text[keyLength] == '=';
}

std::string sectionLine(const char* section) { return std::string("[") + section + "]"; }

}  // namespace

IniFile::IniFile(const char* fileName) : FilePath(fileName) {
  std::string content;
  loaded_ = readWholeFile(fullPath().str(), content);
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
  if (!loaded_ || value == nullptr || section == nullptr || key == nullptr || std::strpbrk(value, "\r\n") != nullptr) {
    return false;
  }
  const std::string path = fullPath().str();
  std::string content;
  if (!readWholeFile(path, content)) {
    return false;
  }
  std::vector<Line> lines = splitLines(content);
  const std::string lineEnd = content.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  const std::string header = sectionLine(section);
  const Line keyLine{std::string(key) + "=" + value, lineEnd};

  size_t i = 0;
  while (i < lines.size() && lines[i].text != header) {
    ++i;
  }
  if (!lines.empty() && lines.back().end.empty()) {
    lines.back().end = lineEnd;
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

  std::string rewritten;
  for (const Line& line : lines) {
    rewritten += line.text + line.end;
  }
  if (plat::saveFileSafely(path, rewritten) != plat::SaveResult::ok) {
    return false;
  }
  lines_.clear();
  for (const Line& line : lines) {
    lines_.push_back(line.text);
  }
  return true;
}
