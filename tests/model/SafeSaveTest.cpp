/*
 * Checks that a save puts new content in place of a file through a temporary one renamed onto the
 * target. The file tests each work in a fresh TempDir and look at the bytes, the permissions or
 * the number of entries left, after success and after failure. The last test covers how a result
 * becomes a caller's own code.
 */
#include "model/SafeSave.h"

#include "model/TempDirFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace {

TEST(SafeSaveTest, ReplacesTheFileAndLeavesNoTemporary) {
  TempDir dir;
  const std::string path = dir.file("station");
  TempDir::write(path, "old");
  // The length 9 is given because the text holds a zero byte, where a plain literal would stop
  // after "new".
  ASSERT_EQ(saveFileSafely(path, std::string("new\0bytes", 9)), SaveResult::ok);
  EXPECT_EQ(TempDir::read(path), std::string("new\0bytes", 9));
  EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(SafeSaveTest, ReplacedFileKeepsItsPermissions) {
  namespace fs = std::filesystem;
  // A newly made file gets a single mode from the umask, so keeping five different ones shows that
  // the mode comes from the replaced file.
  const fs::perms modes[] = {fs::perms(0644), fs::perms(0640), fs::perms(0664), fs::perms(0600),
                             fs::perms(0755)};
  for (fs::perms mode : modes) {
    SCOPED_TRACE(int(mode));
    TempDir dir;
    const std::string path = dir.file("station");
    TempDir::write(path, "old");
    fs::permissions(path, mode);
    ASSERT_EQ(saveFileSafely(path, "new"), SaveResult::ok);
    EXPECT_EQ(fs::status(path).permissions(), mode);
  }
}

TEST(SafeSaveTest, NewFileGetsTheModeOfAnyNewFile) {
  namespace fs = std::filesystem;
  TempDir dir;
  TempDir::write(dir.file("plain"), "x");  // made the ordinary way: 0666 less the umask
  ASSERT_EQ(saveFileSafely(dir.file("station"), "new"), SaveResult::ok);
  EXPECT_EQ(fs::status(dir.file("station")).permissions(), fs::status(dir.file("plain")).permissions());
}

TEST(SafeSaveTest, FailureKeepsTheOldFile) {
  TempDir dir;
  // The save does not make a missing directory; it fails before any file exists.
  EXPECT_EQ(saveFileSafely(dir.file("absent/station"), "x"), SaveResult::cannotCreate);
  // A directory in the way of the target makes the final rename fail.
  const std::string blocked = dir.file("blocked");
  std::filesystem::create_directory(blocked);
  TempDir::write(blocked + "/inside", "kept");
  EXPECT_EQ(saveFileSafely(blocked, "x"), SaveResult::cannotReplace);
  EXPECT_EQ(TempDir::read(blocked + "/inside"), "kept");
  EXPECT_EQ(dir.entryCount(), 1u);  // no temporary file left behind
}

TEST(SafeSaveTest, ResultCodeIsTheCallersCodeForEachFailure) {
  struct Case {
    SaveResult result;
    int code;
  };
  const Case cases[] = {{SaveResult::ok, 0},
                        {SaveResult::cannotCreate, 45},
                        {SaveResult::writeFailed, 46},
                        {SaveResult::cannotReplace, 47}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // errno is set beforehand because the mapping must leave it alone, so that a caller can still
    // report the system's reason afterwards.
    errno = ENOSPC;
    EXPECT_EQ(saveResultCode(c.result, 45, 46, 47), c.code);
    EXPECT_EQ(errno, ENOSPC);
  }
}

}  // namespace
