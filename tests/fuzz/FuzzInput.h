#pragma once
// What the harnesses share: the input as text, split into parts, or written to a file for
// the readers that take a path.

#include "platform/SystemPath.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

inline std::string text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The input cut at each occurrence of the separator line "\n----\n" (at most `parts` parts,
// the last taking the rest); missing parts are empty. Lets one input feed a reader that takes
// two files, such as an index and its data.
std::vector<std::string> split(const std::string& input, std::size_t parts);

// A file of this process in the temporary directory, rewritten for each input.
class ScratchFile {
 public:
  explicit ScratchFile(const std::string& suffix);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  const std::string& write(const std::string& bytes);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Says what went wrong and where two writings of the same thing first differ (when given),
// then aborts, which the fuzzer reports with the input.
[[noreturn]] void fail(const char* what, const std::string& first = std::string(),
                       const std::string& second = std::string());

// A catalogue whose load takes a path and gives the count of records read.
template <typename Catalogue>
void loadCountedCatalogue(const std::uint8_t* data, std::size_t size, const char* suffix) {
  static ScratchFile file(suffix);
  Catalogue catalogue;
  int count = 0;
  catalogue.load(plat::SystemPath::fromText(file.write(text(data, size))), count);
}

}  // namespace fuzz
