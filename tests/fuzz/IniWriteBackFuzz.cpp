// The windowed program's write-backs to its settings file: a value that setValue accepts
// reads back, from the object and from the file, and every other line of the file stays
// as it was, in its order and in its section, its byte-order mark included. Input: the file,
// the section, the key and the value, parted by "\n----\n".
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "model/IniFile.h"
#include "platform/Text.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The file's lines without their ends (LF, CR LF or a lone CR).
std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    lines.push_back(bytes.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

// The lines cut into blocks at each section line (a line that begins with "["): the lines
// before the first section, then each section with its own lines.
std::vector<std::vector<std::string>> blocksOf(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> blocks(1);
  for (const std::string& line : lines) {
    if (!line.empty() && line[0] == '[') blocks.emplace_back();
    blocks.back().push_back(line);
  }
  return blocks;
}

// True when the lines of before, but the one at skip (none when past the end), stand in
// after in the same order.
bool keptInOrder(const std::vector<std::string>& before, const std::vector<std::string>& after, std::size_t skip) {
  std::size_t j = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (i == skip) continue;
    while (j < after.size() && after[j] != before[i]) ++j;
    if (j == after.size()) return false;
    ++j;
  }
  return true;
}

// True when every line of before is kept in order in after, section by section (the same
// line may stand in several sections), but for at most one line of the written section
// that held the key (replaced); after may end with a section that before had not.
bool keptBySection(const std::vector<std::string>& before, const std::vector<std::string>& after,
                   const std::string& section, const std::string& replaced) {
  const std::vector<std::vector<std::string>> old = blocksOf(before), now = blocksOf(after);
  if (now.size() < old.size() || now.size() > old.size() + 1) return false;
  bool skipped = false;
  for (std::size_t b = 0; b < old.size(); ++b) {
    if (keptInOrder(old[b], now[b], old[b].size())) continue;
    bool kept = false;
    for (std::size_t i = 0; b > 0 && !skipped && !kept && i < old[b].size(); ++i)
      kept = old[b][0] == section && old[b][i].compare(0, replaced.size(), replaced) == 0 &&
             keptInOrder(old[b], now[b], i);
    if (!kept) return false;
    skipped = true;
  }
  return true;
}

std::string readBack(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  std::string bytes;
  if (file == nullptr) return bytes;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
  std::fclose(file);
  return bytes;
}

}  // namespace

HLV_FUZZ_TARGET(IniWriteBack) {
  static fuzz::ScratchFile file(".ini");
  const std::vector<std::string> parts = fuzz::split(fuzz::text(data, size), 4);
  const std::string& section = parts[1];
  const std::string& key = parts[2];
  const std::string& value = parts[3];
  // The program's own sections, keys and values are C strings.
  if (section.find('\0') != std::string::npos || key.find('\0') != std::string::npos ||
      value.find('\0') != std::string::npos)
    return 0;
  const std::string& path = file.write(parts[0]);
  IniFile ini(plat::SystemPath::fromText(path.c_str()));
  if (!ini.setValue(value.c_str(), section.c_str(), key.c_str())) {
    if (readBack(path) != parts[0]) std::abort();  // a refused value leaves the file alone
    return 0;
  }
  if (ini.getValue(section.c_str(), key.c_str()) != value) std::abort();
  if (IniFile(plat::SystemPath::fromText(path.c_str())).getValue(section.c_str(), key.c_str()) != value) std::abort();
  // A byte-order mark stands before the first line, no part of it, and is written back.
  const std::string after = readBack(path);
  const std::size_t mark = plat::utf8ByteOrderMarkLength(parts[0]);
  if (plat::utf8ByteOrderMarkLength(after) != mark) std::abort();
  if (!keptBySection(linesOf(parts[0].substr(mark)), linesOf(after.substr(mark)), "[" + section + "]", key + "="))
    std::abort();
  return 0;
}
