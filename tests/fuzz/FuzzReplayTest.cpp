// Replays every saved input of every harness: the seeds named in seeds.txt and the files of
// corpus/<harness>/ (hand-made seeds and the reproducers of faults found by fuzzing). Built
// into the sanitized test build, so a fault once found and mended stays mended without a
// fuzzing compiler. One test per harness.

#include "FuzzTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path kFuzzDir = HLV_FUZZ_DIR;
const fs::path kSourceDir = HLV_SOURCE_DIR;

// The saved inputs of one harness, in a stable order.
std::vector<fs::path> inputsOf(const std::string& name) {
  std::vector<fs::path> inputs;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(kFuzzDir / "corpus" / name, error))
    if (entry.is_regular_file()) inputs.push_back(entry.path());
  std::ifstream seeds(kFuzzDir / "seeds.txt");
  for (std::string line; std::getline(seeds, line);) {
    std::istringstream fields(line);
    std::string target, path;
    if (fields >> target >> path && target == name) inputs.push_back(kSourceDir / path);
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

std::string contentOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Replay : public ::testing::Test {
 public:
  explicit Replay(fuzz::Target target) : target_(std::move(target)) {}
  void TestBody() override {
    for (const fuzz::Requirement& requirement : fuzz::requirements())
      if (requirement.name == target_.name) {
        const char* unmet = requirement.unmet();
        ASSERT_TRUE(unmet == nullptr) << target_.name << " cannot run: " << unmet;
      }
    const std::vector<fs::path> inputs = inputsOf(target_.name);
    EXPECT_FALSE(inputs.empty()) << "no saved input for " << target_.name;
    for (const fs::path& input : inputs) {
      SCOPED_TRACE(input.string());
      ASSERT_TRUE(fs::is_regular_file(input));
      const std::string bytes = contentOf(input);
      EXPECT_EQ(target_.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    }
  }

 private:
  fuzz::Target target_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (const fuzz::Target& target : fuzz::targets()) {
    ::testing::RegisterTest("FuzzReplay", target.name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                            [target]() -> ::testing::Test* { return new Replay(target); });
  }
  return RUN_ALL_TESTS();
}
