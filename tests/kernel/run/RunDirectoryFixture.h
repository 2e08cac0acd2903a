#pragma once
// A test that runs the kernel in a fresh temporary directory: brak.ini names the directory
// itself as the kernel's, and "data" beside it holds a fixture data directory. The
// directory goes at the end of the test.

#include <gtest/gtest.h>

#include <string>

namespace kernel {
namespace testfiles {

class RunDirectoryFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string dir_;
};

}  // namespace testfiles
}  // namespace kernel
