/*
 * Keeps the two registries that static registrations fill before main, and gives harnesses their
 * input helpers. A harness may cut its input with split, or hand it to a path-taking reader
 * through a ScratchFile, which reuses one path until destroyed. A check that finds a mismatch ends
 * in fail, which never returns.
 */
#include "FuzzInput.h"
#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace fuzz {

std::vector<Target>& targets() {
  // Built on first call, so registrations in other source files can run in any static
  // initialization order.
  static std::vector<Target> all;
  return all;
}

std::vector<Requirement>& requirements() {
  static std::vector<Requirement> all;
  return all;
}

std::vector<std::string> split(const std::string& input, std::size_t parts) {
  static const std::string kSeparator = "\n----\n";
  std::vector<std::string> result;
  std::size_t start = 0;
  // Stops one short of parts, so the rest stays uncut: with 2, "a\n----\nb\n----\nc" gives "a" and
  // "b\n----\nc".
  while (result.size() + 1 < parts) {
    const std::size_t at = input.find(kSeparator, start);
    if (at == std::string::npos) break;
    result.push_back(input.substr(start, at - start));
    start = at + kSeparator.size();
  }
  result.push_back(input.substr(start));
  result.resize(parts);
  return result;
}

void fail(const char* what, const std::string& first, const std::string& second) {
  std::size_t at = 0;
  while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
  // Shows up to 80 matching bytes before the difference: at 100, both excerpts start at 20.
  const std::size_t from = at < 80 ? 0 : at - 80;
  std::fprintf(stderr, "%s\n", what);
  if (second.empty())
    std::fprintf(stderr, "[%s]\n", first.substr(0, 4000).c_str());
  else if (at < first.size() || at < second.size())
    std::fprintf(stderr, "first differs at byte %zu:\n[%s]\n[%s]\n", at, first.substr(from, 200).c_str(),
                 second.substr(from, 200).c_str());
  std::abort();
}

ScratchFile::ScratchFile(const std::string& suffix) {
  // A random name, so that harnesses running side by side never share a file.
  std::random_device seed;
  const std::string name = "hlv-fuzz-" + std::to_string(seed()) + "-" + std::to_string(seed()) + suffix;
  path_ = (std::filesystem::temp_directory_path() / name).string();
}

ScratchFile::~ScratchFile() {
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

const std::string& ScratchFile::write(const std::string& bytes) {
  // Truncating drops the previous input's tail; the stream closes on return, before the caller
  // opens the path.
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path_;
}

}  // namespace fuzz
