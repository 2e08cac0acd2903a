#include "platform/SafeSave.h"

#include "platform/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

size_t entryCount(const ScratchDirectory& dir) {
  return static_cast<size_t>(
      std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()));
}

TEST(SafeSaveTest, ReplacesTheFileAndLeavesNoTemporary) {
  ScratchDirectory dir;
  const std::string path = dir.write("station", "old");
  ASSERT_EQ(plat::saveFileSafely(path, std::string("new\0bytes", 9)), plat::SaveResult::ok);
  EXPECT_EQ(readFile(path), std::string("new\0bytes", 9));
  EXPECT_EQ(entryCount(dir), 1u);
}

TEST(SafeSaveTest, ReplacedFileKeepsItsPermissions) {
  namespace fs = std::filesystem;
  const fs::perms modes[] = {fs::perms(0644), fs::perms(0640), fs::perms(0664), fs::perms(0600), fs::perms(0755)};
  for (fs::perms mode : modes) {
    SCOPED_TRACE(int(mode));
    ScratchDirectory dir;
    const std::string path = dir.write("station", "old");
    fs::permissions(path, mode);
    ASSERT_EQ(plat::saveFileSafely(path, "new"), plat::SaveResult::ok);
    EXPECT_EQ(fs::status(path).permissions(), mode);
  }
}

TEST(SafeSaveTest, NewFileGetsTheModeOfAnyNewFile) {
  namespace fs = std::filesystem;
  ScratchDirectory dir;
  dir.write("plain", "x");  // made the ordinary way: 0666 less the umask
  ASSERT_EQ(plat::saveFileSafely(dir.file("station"), "new"), plat::SaveResult::ok);
  EXPECT_EQ(fs::status(dir.file("station")).permissions(), fs::status(dir.file("plain")).permissions());
}

TEST(SafeSaveTest, FailureKeepsTheOldFile) {
  ScratchDirectory dir;
  EXPECT_EQ(plat::saveFileSafely(dir.file("absent/station"), "x"), plat::SaveResult::cannotCreate);
  // A directory in the way of the target makes the final rename fail.
  const std::string blocked = dir.file("blocked");
  std::filesystem::create_directory(blocked);
  dir.write("blocked/inside", "kept");
  EXPECT_EQ(plat::saveFileSafely(blocked, "x"), plat::SaveResult::cannotReplace);
  EXPECT_EQ(readFile(blocked + "/inside"), "kept");
  EXPECT_EQ(entryCount(dir), 1u);  // no temporary file left behind
}

// What killed saves left: old temporaries go at the next save, a fresh one (another copy
// of the program saving now) and files that only look alike stay.
TEST(SafeSaveTest, OldLeftoversOfKilledSavesAreRemovedAtTheNextSave) {
  namespace fs = std::filesystem;
  ScratchDirectory dir;
  const auto old = fs::file_time_type::clock::now() - std::chrono::seconds(plat::kLeftoverAgeSeconds + 60);
  const struct {
    const char* name;
    bool old;
    bool kept;
  } files[] = {
      {".save-a1B2c3", true, false}, {".save-zzzzzz", true, false}, {".save-fresh1", false, true},
      {".save-abc", true, true},     {".save-abcdefg", true, true}, {"save-abcdef", true, true},
      {"station", true, true},
  };
  for (const auto& f : files) {
    dir.write(f.name, "x");
    if (f.old) fs::last_write_time(dir.file(f.name), old);
  }
  ASSERT_EQ(plat::saveFileSafely(dir.file("ir5"), "new"), plat::SaveResult::ok);
  for (const auto& f : files) EXPECT_EQ(fs::exists(dir.file(f.name)), f.kept) << f.name;
}

TEST(SafeSaveTest, ResultCodeIsTheCallersCodeForEachFailure) {
  struct Case {
    plat::SaveResult result;
    int code;
  };
  const Case cases[] = {{plat::SaveResult::ok, 0},
                        {plat::SaveResult::cannotCreate, 45},
                        {plat::SaveResult::writeFailed, 46},
                        {plat::SaveResult::cannotReplace, 47}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    errno = ENOSPC;
    EXPECT_EQ(plat::saveResultCode(c.result, 45, 46, 47), c.code);
    EXPECT_EQ(errno, ENOSPC);
  }
}

}  // namespace
