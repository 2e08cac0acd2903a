/*
 * Runs the whole conversion from a directory of source files to a directory of kernel data files,
 * mainly to see how it fails. Each failing run must end in a SourceError that names the culprit
 * and must leave the target directory as it was. The fixture gives every test a scratch tree with
 * one older data file in it, which serves as the witness that nothing was replaced.
 */
#include "tools/KernelDataConverter.h"

#include "tools/SourceError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace kerneldata {
namespace {

namespace fs = std::filesystem;

class KernelDataConverterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test name keep runs side by side apart.
    root_ =
        fs::path(::testing::TempDir()) / ("kernel_data_" + std::to_string(::getpid()) + "_" +
                                          std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run with the same process number may have left, since a stray
    // file would break the directory comparison.
    fs::remove_all(root_);
    fs::create_directories(root_ / "data");
    std::ofstream(root_ / "data" / "rs.bin") << "previous";
  }
  void TearDown() override { fs::remove_all(root_); }

  // The data directory still holds only the previous file, unchanged.
  void expectDataDirectoryUntouched() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_ / "data")) names.push_back(entry.path().filename());
    // Comparing the whole listing also catches extra files, such as a temporary one left behind by
    // a failed run.
    EXPECT_EQ(names, std::vector<std::string>{"rs.bin"});
    std::ifstream in(root_ / "data" / "rs.bin");
    std::string content;
    in >> content;
    EXPECT_EQ(content, "previous");
  }

  fs::path root_;
};

TEST_F(KernelDataConverterTest, ListsSixteenSourcesAndFifteenTargets) {
  EXPECT_EQ(KernelDataConverter::sourceFiles().size(), 16u);
  EXPECT_EQ(KernelDataConverter::targetFiles().size(), 15u);
}

TEST_F(KernelDataConverterTest, MissingSourcesAreNamedAndNothingIsWritten) {
  // The folder exists but is empty, so single files are missing. Names from two different source
  // folders are expected in one message: the check must not stop at the first gap.
  fs::create_directories(root_ / "sources" / "itu-r-hf");
  try {
    KernelDataConverter((root_ / "sources").string(), (root_ / "data").string()).run();
    ADD_FAILURE() << "no error";
  } catch (const SourceError& error) {
    std::string what = error.what();
    EXPECT_NE(what.find("itu-r-hf/COEFF01W.txt"), std::string::npos) << what;
    EXPECT_NE(what.find("natural-earth/ne_110m_land.json"), std::string::npos) << what;
  }
  expectDataDirectoryUntouched();
}

TEST_F(KernelDataConverterTest, MissingDataDirectoryIsNamedBeforeAnyWork) {
  fs::path target = root_ / "no-such-directory";
  try {
    // The sources are the complete shared ones, which leaves the absent target directory as the
    // reason to fail. It must be reported, not created.
    KernelDataConverter(HLV_SHARED_DATA_DIR, target.string()).run();
    ADD_FAILURE() << "no error";
  } catch (const SourceError& error) {
    EXPECT_EQ(error.file(), target.string());
  }
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(KernelDataConverterTest, ShortSourceFileStopsWithItsNameAndLine) {
  fs::path sources = root_ / "sources";
  fs::copy(HLV_SHARED_DATA_DIR, sources, fs::copy_options::recursive);
  fs::path broken = sources / "itu-r-hf" / "COEFF05W.txt";
  // The copy can inherit read-only permissions from the shared data, and the truncating write
  // below would then fail.
  fs::permissions(broken, fs::perms::owner_write, fs::perm_options::add);
  std::string text;
  {
    std::ifstream in(broken, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    text = content.str();
  }
  // Cut the file in the middle of the foF2 coefficients.
  std::ofstream(broken, std::ios::binary | std::ios::trunc) << text.substr(0, text.rfind('\n', 20000) + 1);
  try {
    KernelDataConverter(sources.string(), (root_ / "data").string()).run();
    ADD_FAILURE() << "no error";
  } catch (const SourceError& error) {
    EXPECT_EQ(error.file(), broken.string());
    // The line must lie deep in the file, where the data ran out, and not at the head of the
    // array.
    EXPECT_GT(error.line(), 200);
    EXPECT_NE(std::string(error.what()).find("xf2(13,76,2)"), std::string::npos) << error.what();
  }
  expectDataDirectoryUntouched();
}

}  // namespace
}  // namespace kerneldata
