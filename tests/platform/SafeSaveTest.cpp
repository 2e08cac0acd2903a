#include "platform/SafeSave.h"

#include "platform/ScratchDirectory.h"
#include "platform/UnprivilegedChild.h"

#include "NonRegularFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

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
  ASSERT_EQ(plat::saveFileSafely(plat::SystemPath::fromText(path), std::string("new\0bytes", 9)), plat::SaveResult::ok);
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
    ASSERT_EQ(plat::saveFileSafely(plat::SystemPath::fromText(path), "new"), plat::SaveResult::ok);
    EXPECT_EQ(fs::status(path).permissions(), mode);
  }
}

TEST(SafeSaveTest, NewFileGetsTheModeOfAnyNewFile) {
  namespace fs = std::filesystem;
  ScratchDirectory dir;
  dir.write("plain", "x");  // made the ordinary way: 0666 less the umask
  ASSERT_EQ(plat::saveFileSafely(plat::SystemPath::fromText(dir.file("station")), "new"), plat::SaveResult::ok);
  EXPECT_EQ(fs::status(dir.file("station")).permissions(), fs::status(dir.file("plain")).permissions());
}

TEST(SafeSaveTest, FailureKeepsTheOldFile) {
  ScratchDirectory dir;
  EXPECT_EQ(plat::saveFileSafely(plat::SystemPath::fromText(dir.file("absent/station")), "x"),
            plat::SaveResult::cannotCreate);
  // A directory in the way of the target cannot be replaced: it is refused before anything
  // is made.
  const std::string blocked = dir.file("blocked");
  std::filesystem::create_directory(blocked);
  dir.write("blocked/inside", "kept");
  errno = 0;
  EXPECT_EQ(plat::saveFileSafely(plat::SystemPath::fromText(blocked), "x"), plat::SaveResult::cannotReplace);
  EXPECT_EQ(errno, EISDIR);
  EXPECT_EQ(readFile(blocked + "/inside"), "kept");
  EXPECT_EQ(entryCount(dir), 1u);  // no temporary file left behind
}

// Only a regular file the user may write is replaced. Anything else in the path's place is
// refused with its reason (a pipe, a socket, a folder or a device, as a reader refuses them;
// a file of mode 0444, checked without the super-user's rights over files as a user saves)
// and stays as it was: a save never turns a device, a pipe or a socket into a file. A
// symbolic link to a regular file is replaced by the saved file, its target left alone.
TEST(SafeSaveTest, OnlyARegularFileTheUserMayWriteIsReplaced) {
  struct Case {
    std::string name;
    std::optional<SpecialKind> planted;  // what stands in the path's place; none: a file
    std::filesystem::perms mode;         // the file's
    bool linked;                         // the path is a symbolic link to the file
    int reason;                          // why the save is refused; 0: it is saved
  };
  std::vector<Case> cases;
  for (const SpecialKindCase& kind : kSpecialKinds)
    cases.push_back({kind.name, kind.kind, std::filesystem::perms::none, false, kind.error});
  cases.push_back({"a file of mode 0444", std::nullopt, std::filesystem::perms(0444), false, EACCES});
  cases.push_back({"a link to a file of mode 0644", std::nullopt, std::filesystem::perms(0644), true, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDirectory dir;
    const std::string path = dir.file("station");
    std::optional<PlantedSpecialFile> planted;
    std::string file = path;
    if (c.planted) {
      planted.emplace(*c.planted, path);
      ASSERT_TRUE(planted->made());
    } else {
      file = dir.write(c.linked ? "target" : "station", "old");
      std::filesystem::permissions(file, c.mode);
      if (c.linked) std::filesystem::create_symlink("target", path);
    }
    struct stat before {};
    ASSERT_EQ(::lstat(path.c_str(), &before), 0);
    const auto save = [&] {
      errno = 0;
      const plat::SaveResult result = plat::saveFileSafely(plat::SystemPath::fromText(path), "new");
      const int reason = errno;
      struct stat after {};
      ASSERT_EQ(::lstat(path.c_str(), &after), 0);
      if (c.reason != 0) {
        EXPECT_EQ(result, plat::SaveResult::cannotReplace);
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
      } else {
        EXPECT_EQ(result, plat::SaveResult::ok);
        EXPECT_TRUE(S_ISREG(after.st_mode));
        EXPECT_EQ(readFile(path), "new");
      }
      if (!c.planted && (c.reason != 0 || c.linked)) {
        EXPECT_EQ(readFile(file), "old");
        EXPECT_EQ(std::filesystem::status(file).permissions(), c.mode);
      }
      for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().rfind(".save-", 0), std::string::npos) << entry.path();
    };
    if (c.reason == EACCES) {
      EXPECT_TRUE(UnprivilegedChild::run(save)) << UnprivilegedChild::failed();
    } else {
      save();
    }
  }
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
  ASSERT_EQ(plat::saveFileSafely(plat::SystemPath::fromText(dir.file("ir5")), "new"), plat::SaveResult::ok);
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
