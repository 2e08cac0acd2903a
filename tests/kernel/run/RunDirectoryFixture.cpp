/*
 * Prepares the run directory in order, the data folder before its contents, and deletes the whole
 * tree even after a failed test.
 */
#include "kernel/run/RunDirectoryFixture.h"

#include "kernel/data/KernelDataFixture.h"

#include <filesystem>

namespace kernel {
namespace testfiles {

void RunDirectoryFixture::SetUp() {
  dir_ = makeTemporaryDirectory();
  std::filesystem::create_directory(dir_ + "/data");
  writeDataDirectory(dir_ + "/data");
  writeSettings(dir_, dir_);
}

void RunDirectoryFixture::TearDown() { std::filesystem::remove_all(dir_); }

}  // namespace testfiles
}  // namespace kernel
