/*
 * Locates the built data directory and reads its files in binary, so that sizes and bytes compare
 * exactly.
 */
#include "DataDirectoryFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace kerneldata {
namespace testing {

std::string builtDataDirectory() { return std::string(HLV_BUILD_DIR) + "/kernel/data"; }

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // ASSERT_TRUE would not compile in a function returning a value.
  EXPECT_TRUE(in) << path;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace testing
}  // namespace kerneldata
