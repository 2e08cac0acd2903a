/*
 * Checks that a file is read into a string unchanged, and that a failure returns false with its
 * reason in errno.
 */
#include "model/WholeFile.h"

#include "model/TempDirFixture.h"
#include "platform/InputFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace {

TEST(WholeFileTest, ReadsEveryByteAsStored) {
  TempDir dir;
  // The length is given because the text holds a NUL, where a plain literal would end; the 8
  // counts it along with the CR, LF and 0x1A.
  const std::string stored("a\r\nb\0\x1A\xE9\r", 8);
  TempDir::write(dir.file("f"), stored);
  // Earlier content must be replaced, not appended to.
  std::string bytes = "old";
  ASSERT_TRUE(readWholeFile(plat::SystemPath::fromText(dir.file("f")), bytes));
  EXPECT_EQ(bytes, stored);
}

TEST(WholeFileTest, MissingFileOrDirectoryIsAFailure) {
  TempDir dir;
  std::string bytes;
  // Cleared first, so that the value checked below comes from this call.
  errno = 0;
  EXPECT_FALSE(readWholeFile(plat::SystemPath::fromText(dir.file("absent")), bytes));
  EXPECT_EQ(errno, ENOENT);
  std::filesystem::create_directory(dir.file("d"));
  EXPECT_FALSE(readWholeFile(plat::SystemPath::fromText(dir.file("d")), bytes));
  EXPECT_EQ(errno, EISDIR);
  EXPECT_TRUE(bytes.empty());
}

TEST(WholeFileTest, AFileOfMoreBytesThanTheLimitIsRefused) {
  TempDir dir;
  TempDir::write(dir.file("f"), "12345");
  std::string bytes;
  // The limit is inclusive: five bytes pass with 5 and are refused with 4.
  EXPECT_TRUE(readWholeFile(plat::SystemPath::fromText(dir.file("f")), bytes, 5));
  EXPECT_EQ(bytes, "12345");
  errno = 0;
  EXPECT_FALSE(readWholeFile(plat::SystemPath::fromText(dir.file("f")), bytes, 4));
  EXPECT_EQ(errno, EFBIG);
  EXPECT_TRUE(bytes.empty());
  // A device that never ends is no file: refused before anything is read.
  EXPECT_FALSE(readWholeFile(plat::SystemPath::fromText("/dev/zero"), bytes));
  EXPECT_EQ(errno, plat::kNotRegularFileError);
}

}  // namespace
