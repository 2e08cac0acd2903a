#include "zamvistra/gadgets/lists/ZamDirectoryListing.h"

#include "platform/FileSystem.h"
#include "platform/ScratchDirectory.h"
#include "platform/UnprivilegedChild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Directories and files whose byte order differs from a reader's order and
// from an order without regard to case. The names are the program's Latin-1
// texts, made on disk in the system's form.
struct FixtureTree {
  FixtureTree() {
    for (const char* name : {"b.lsn", "a.txt", "Z.lsn", "_note", "c.LSN", "\xE9t\xE9.lsn"})
      dir.write(plat::SystemPath::fromText(name).bytes(), "x");
    for (const char* name : {"sub", "Alpha", "-dash", ".cache"})
      std::filesystem::create_directory(std::filesystem::path(dir.path()) / name);
  }
  ScratchDirectory dir;
};

}  // namespace

TEST(ZamDirectoryListingTest, ListsParentAndSubDirectoriesThenMatchingFilesInByteOrder) {
  FixtureTree tree;
  const plat::SystemPath cwd = plat::currentDirectory();
  struct Case {
    const char* pattern;
    Names files;
  } cases[] = {
      {"*.lsn", {"Z.lsn", "b.lsn", "\xE9t\xE9.lsn"}},
      {"*.*", {"Z.lsn", "_note", "a.txt", "b.lsn", "c.LSN", "\xE9t\xE9.lsn"}},
      {nullptr, {"Z.lsn", "_note", "a.txt", "b.lsn", "c.LSN", "\xE9t\xE9.lsn"}},
      {"", {"Z.lsn", "_note", "a.txt", "b.lsn", "c.LSN", "\xE9t\xE9.lsn"}},
      {"(*.txt|_*)", {"_note", "a.txt"}},
      {"*.none", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern ? c.pattern : "(null)");
    ZamDirectoryListing listing;
    ASSERT_TRUE(listing.read(plat::SystemPath::fromText(tree.dir.path()), c.pattern));
    EXPECT_EQ(listing.directories(), (Names{"-dash", "..", ".cache", "Alpha", "sub"}));
    EXPECT_EQ(listing.files(), c.files);
  }
  // A trailing separator changes nothing, and reading never moves the process.
  ZamDirectoryListing listing;
  ASSERT_TRUE(listing.read(plat::SystemPath::fromText(tree.dir.path() + "/"), "*.lsn"));
  EXPECT_EQ(listing.files().size(), 3u);
  EXPECT_EQ(plat::currentDirectory(), cwd);
}

TEST(ZamDirectoryListingTest, EveryEntryIsListedByItsOwnNameAndShownWithAStandInForWhatTheProgramCannotShow) {
  FixtureTree tree;
  namespace fs = std::filesystem;
  const fs::path root(tree.dir.path());
  // Sub-directories and files named on disk by bytes that are not UTF-8 (as written by a
  // system whose names were Latin-1) or by a character beyond Windows-1252, and "?.lsn",
  // which shows as the ideograph's file does.
  for (const char* raw : {"\xF8\xF8omega", "\xC5\x81-dir"}) fs::create_directory(root / raw);
  for (const char* raw : {"b.\xECsn", "\xE6\x9D\xB1.lsn", "x\xFF.lsn", "?.lsn"}) tree.dir.write(raw, "x");
  fs::create_directory(root / plat::SystemPath::fromText("\xE9t\xE9").bytes());
  tree.dir.write(plat::SystemPath::fromText("c\x9Cur.lsn").bytes(), "x");
  ZamDirectoryListing listing;
  ASSERT_TRUE(listing.read(plat::SystemPath::fromText(tree.dir.path()), "*.*"));
  EXPECT_EQ(listing.directories(), (Names{"-dash", "..", ".cache", "?-dir", "??omega", "Alpha", "sub", "\xE9t\xE9"}));
  EXPECT_EQ(listing.files(), (Names{"?.lsn", "?.lsn", "Z.lsn", "_note", "a.txt", "b.?sn", "b.lsn", "c.LSN",
                                    "c\x9Cur.lsn", "x?.lsn", "\xE9t\xE9.lsn"}));
  // Each row's own name leads back to its entry, of the kind it is shown as, and shows as its label.
  const struct {
    const Names& shown;
    const std::vector<plat::SystemPath>& names;
    bool directories;
  } lists[] = {{listing.directories(), listing.directoryNames(), true}, {listing.files(), listing.fileNames(), false}};
  for (const auto& list : lists) {
    ASSERT_EQ(list.names.size(), list.shown.size());
    std::vector<plat::SystemPath> names = list.names;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
    for (std::size_t row = 0; row < list.names.size(); ++row) {
      SCOPED_TRACE(list.names[row].bytes());
      EXPECT_EQ(list.names[row].shown(), list.shown[row]);
      std::optional<plat::FileStatus> status =
          plat::fileStatus(plat::SystemPath::fromText(tree.dir.path()).joined(list.names[row]));
      ASSERT_TRUE(status.has_value());
      EXPECT_EQ(status->isDirectory, list.directories);
    }
  }
}

TEST(ZamDirectoryListingTest, TheRootHasNoParentEntryAnyOtherDirectoryHasOne) {
  struct Case {
    std::string directory;
    bool root;
  } cases[] = {{"/", true}, {"//", true}, {"/tmp", false}, {"/tmp/", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directory);
    EXPECT_EQ(ZamDirectoryListing::isRoot(c.directory), c.root);
    ZamDirectoryListing listing;
    ASSERT_TRUE(listing.read(plat::SystemPath::fromText(c.directory), "*.*"));
    const Names& dirs = listing.directories();
    EXPECT_EQ(std::find(dirs.begin(), dirs.end(), "..") != dirs.end(), !c.root);
    EXPECT_EQ(std::find(dirs.begin(), dirs.end(), "."), dirs.end());
  }
}

TEST(ZamDirectoryListingTest, AVanishedOrUnreadableDirectoryGivesEmptyListsAndFalse) {
  FixtureTree tree;
  ZamDirectoryListing listing;
  ASSERT_TRUE(listing.read(plat::SystemPath::fromText(tree.dir.path()), "*.*"));
  ASSERT_FALSE(listing.files().empty());
  EXPECT_FALSE(listing.read(plat::SystemPath::fromText(tree.dir.file("gone")), "*.*"));
  EXPECT_TRUE(listing.directories().empty());
  EXPECT_TRUE(listing.files().empty());
  // A file is no directory.
  EXPECT_FALSE(listing.read(plat::SystemPath::fromText(tree.dir.file("b.lsn")), "*.*"));
  EXPECT_TRUE(listing.files().empty());
  // Nor is a link that leads back to itself, for any user.
  ASSERT_TRUE(listing.read(plat::SystemPath::fromText(tree.dir.path()), "*.*"));
  std::filesystem::create_symlink("loop", tree.dir.file("loop"));
  EXPECT_FALSE(listing.read(plat::SystemPath::fromText(tree.dir.file("loop")), "*.*"));
  EXPECT_TRUE(listing.directories().empty());
  EXPECT_TRUE(listing.files().empty());
}

// Checked in a child process without the super-user's power over rights, which reads
// every directory whatever its rights.
TEST(ZamDirectoryListingTest, ADirectoryWithoutTheRightToReadGivesEmptyListsAndFalse) {
  FixtureTree tree;
  std::filesystem::path locked = std::filesystem::path(tree.dir.path()) / "sub";
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  const bool passed = UnprivilegedChild::run([&] {
    ZamDirectoryListing listing;
    ASSERT_TRUE(listing.read(plat::SystemPath::fromText(tree.dir.path()), "*.*"));
    EXPECT_FALSE(listing.read(plat::SystemPath::fromText(locked.string()), "*.*"));
    EXPECT_TRUE(listing.directories().empty());
    EXPECT_TRUE(listing.files().empty());
  });
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
  EXPECT_TRUE(passed) << UnprivilegedChild::failed();
}
