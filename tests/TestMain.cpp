// The main of every test program. The program runs in a fresh directory of its own,
// removed at the end, so that a test (or the code under test) writing a file by a
// relative name never writes into the source tree, the build tree or the directory the
// program was started from. A file still left there at the end fails the program: each
// test keeps its files in a temporary directory of its own and removes them.
//
// A program whose tests all passed but some skipped ends with kSkippedCode, which CTest
// shows as skipped (SKIP_RETURN_CODE), and names each skipped test with its reason on a
// line of its own, which the end of the run counts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

fs::path makeWorkDirectory() {
  std::random_device seed;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path path =
        fs::temp_directory_path() / ("hlv-tests-" + std::to_string(seed()) + "-" + std::to_string(attempt));
    std::error_code error;
    if (fs::create_directory(path, error)) return path;
  }
  return fs::path();
}

// Names what the tests left in the work directory; true when it was empty.
bool reportLeftovers(const fs::path& directory) {
  std::error_code error;
  bool empty = true;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
    std::cerr << "A test left " << entry.path().filename() << " in the working directory\n";
    empty = false;
  }
  return empty;
}

// Names each skipped test with its reason; answers how many skipped.
int reportSkipped(const ::testing::UnitTest& run) {
  int skipped = 0;
  for (int i = 0; i < run.total_test_suite_count(); ++i) {
    const ::testing::TestSuite& suite = *run.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const ::testing::TestInfo& test = *suite.GetTestInfo(j);
      const ::testing::TestResult& result = *test.result();
      if (!test.should_run() || !result.Skipped()) continue;
      ++skipped;
      std::string reason;
      for (int k = 0; k < result.total_part_count(); ++k)
        if (result.GetTestPartResult(k).skipped()) reason = result.GetTestPartResult(k).message();
      std::cout << "Skipped test: " << suite.name() << '.' << test.name() << " -- " << reason << '\n';
    }
  }
  return skipped;
}

constexpr int kSkippedCode = 77;

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  const fs::path work = makeWorkDirectory();
  std::error_code error;
  if (!work.empty()) fs::current_path(work, error);
  if (work.empty() || error) {
    std::cerr << "No working directory of its own for the test program\n";
    return 1;
  }
  int result = RUN_ALL_TESTS();
  if (!reportLeftovers(work)) result = 1;
  if (reportSkipped(*::testing::UnitTest::GetInstance()) > 0 && result == 0) result = kSkippedCode;
  fs::current_path(fs::temp_directory_path(), error);
  fs::remove_all(work, error);
  return result;
}
