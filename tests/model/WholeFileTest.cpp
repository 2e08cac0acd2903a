#include "model/WholeFile.h"

#include "model/TempDirFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace {

TEST(WholeFileTest, ReadsEveryByteAsStored) {
  TempDir dir;
  const std::string stored("a\r\nb\0\x1A\xE9\r", 8);
  TempDir::write(dir.file("f"), stored);
  std::string bytes = "old";
  ASSERT_TRUE(readWholeFile(dir.file("f"), bytes));
  EXPECT_EQ(bytes, stored);
}

TEST(WholeFileTest, MissingFileOrDirectoryIsAFailure) {
  TempDir dir;
  std::string bytes;
  errno = 0;
  EXPECT_FALSE(readWholeFile(dir.file("absent"), bytes));
  EXPECT_EQ(errno, ENOENT);
  std::filesystem::create_directory(dir.file("d"));
  EXPECT_FALSE(readWholeFile(dir.file("d"), bytes));
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
