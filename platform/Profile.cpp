#include "platform/Profile.h"

#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/InputFile.h"
#include "platform/Text.h"

#include <cstring>
#include <sstream>

namespace plat {
namespace {

std::string trim(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::string unquote(const std::string& value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// Reads the next line (its end removed) into line, at most kMaxProfileLineLength bytes of
// it: a longer line is read to its end and set empty. False at the end of the file or once
// kMaxProfileBytes have been read (a file that large, or a device that never ends, is no
// settings file).
bool readBoundedLine(std::streambuf& in, std::string& line, std::size_t& total) {
  line.clear();
  bool any = false;
  bool overlong = false;
  for (int c; (c = in.sbumpc()) != std::char_traits<char>::eof();) {
    any = true;
    if (++total > kMaxProfileBytes) return false;
    if (c == '\n') break;
    if (line.size() < kMaxProfileLineLength)
      line.push_back(char(c));
    else
      overlong = true;
  }
  if (overlong) line.clear();
  return any;
}

// The entries of the wanted section, in file order.
void readSectionEntries(std::streambuf& in, const std::string& wanted, std::vector<ProfileEntry>& entries) {
  std::string line;
  std::size_t total = 0;
  bool inSection = false;
  bool first = true;
  while (readBoundedLine(in, line, total)) {
    // An editor may have put a byte-order mark before the first line: no part of it.
    if (first) line.erase(0, utf8ByteOrderMarkLength(line));
    first = false;
    std::string text = trim(line);
    if (text.empty() || text[0] == ';') continue;
    if (text[0] == '[') {
      size_t close = text.find(']');
      std::string name = trim(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      inSection = equalIgnoringCase(name, wanted);
      continue;
    }
    if (!inSection) continue;
    size_t equals = text.find('=');
    if (equals == std::string::npos) continue;
    entries.push_back({trim(text.substr(0, equals)), unquote(trim(text.substr(equals + 1)))});
  }
}

}  // namespace

std::vector<ProfileEntry> readProfileSection(const SystemPath& fileName, const std::string& section) {
  auto path = findFileIgnoringCase(profilePath(fileName));
  if (!path) return {};
  // A pipe or a device in the file's place is refused rather than waited on or read on.
  InputFile in(*path);
  if (!in.isOpen()) return {};
  return readProfileSection(*in.rdbuf(), section);
}

std::vector<ProfileEntry> readProfileSection(std::streambuf& in, const std::string& section) {
  std::vector<ProfileEntry> entries;
  try {
    readSectionEntries(in, trim(section), entries);
  } catch (const std::ios_base::failure&) {
    // A file that fails part way is no settings file.
    entries.clear();
  }
  return entries;
}

SystemPath profilePath(const SystemPath& fileName) {
  if (fileName.bytes().find('/') != std::string::npos) return fileName;
  return systemDirectory().joined(fileName);
}

std::optional<std::string> readProfileString(const SystemPath& fileName, const std::string& section,
                                             const std::string& key) {
  for (const ProfileEntry& entry : readProfileSection(fileName, section))
    if (equalIgnoringCase(entry.key, trim(key)))
      return entry.value.empty() ? std::nullopt : std::optional<std::string>(entry.value);
  return std::nullopt;
}

std::vector<std::string> readProfileKeys(const SystemPath& fileName, const std::string& section) {
  std::vector<std::string> keys;
  for (const ProfileEntry& entry : readProfileSection(fileName, section)) keys.push_back(entry.key);
  return keys;
}

std::size_t getProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                             std::size_t size, const SystemPath& fileName) {
  if (buffer == nullptr || size == 0) return 0;
  if (key == nullptr) {
    std::vector<std::string> keys = section ? readProfileKeys(fileName, section) : std::vector<std::string>();
    size_t used = 0;
    for (const std::string& name : keys) {
      if (used + name.size() + 2 > size) {
        // Cut: copy what fits and end the list with two NULs.
        if (size < 2) {
          buffer[0] = '\0';
          return 0;
        }
        if (used < size - 2) std::memcpy(buffer + used, name.data(), std::min(size - 2 - used, name.size()));
        buffer[size - 2] = '\0';
        buffer[size - 1] = '\0';
        return size - 2;
      }
      std::memcpy(buffer + used, name.c_str(), name.size() + 1);
      used += name.size() + 1;
    }
    buffer[used] = '\0';
    if (used == 0 && size > 1) buffer[1] = '\0';
    return used;
  }
  std::optional<std::string> value = section ? readProfileString(fileName, section, key) : std::nullopt;
  std::string text = value ? *value : trim(defaultValue ? defaultValue : "");
  if (text.size() + 1 > size) {
    std::memcpy(buffer, text.data(), size - 1);
    buffer[size - 1] = '\0';
    return size - 1;
  }
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return text.size();
}

}  // namespace plat
