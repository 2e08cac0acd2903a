/*
 * Checks path names as text and against a scratch directory. A path is split into directory, base
 * name and extension, cleaned of . and .. steps, and put together again by the getters after each
 * change. Matching works on the same parts, with wildcards and alternatives. Reading a directory
 * needs openDirectory first and ends with closeDirectory, and text buffers are shared among the
 * path names that exist.
 */
#include "zamvistra/display/resources/ZamPathName.h"

#include "platform/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

TEST(ZamPathNameTest, SplitsPaths) {
  struct Case {
    const char* path;
    const char* directory;
    const char* base;
    const char* extension;
  } cases[] = {
      {"/data/x.lsn", "/data/", "x", "lsn"},
      {"C:\\data\\x.lsn", "C:/data/", "x", "lsn"},  // no drive letters here
      {"a.b.c", "", "a", "b.c"},
      {"dir/..", "dir/", "..", ""},
      {"rel/./sub/../f", "rel/", "f", ""},
      {"../../up/f.txt", "../../up/", "f", "txt"},
      {"/../x", "/", "x", ""},
      {"", "", "", ""},
  };
  // The extension starts at the first dot. Inner . and .. are resolved, so rel/./sub/../f lies in
  // rel/. Leading .. stay in a relative path but are dropped at the root, and a last .. is a file
  // name, not a step up.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ZamPathName path(c.path);
    EXPECT_EQ(path.device(), "");
    EXPECT_EQ(path.directory(), c.directory);
    EXPECT_EQ(path.baseName(), c.base);
    EXPECT_EQ(path.extension(), c.extension);
  }
}

TEST(ZamPathNameTest, GivesItsPartsInBothSyntaxes) {
  ZamPathName path;
  // An empty path has ./ as its portable directory but an empty system one; false drops the
  // trailing slash.
  EXPECT_STREQ(path.getPortableDirectory(), "./");
  EXPECT_STREQ(path.getPortableDirectory(false), ".");
  EXPECT_STREQ(path.getDirectory(), "");
  path.setString("/home/user/link.lsn");
  EXPECT_STREQ(path.getDirectory(ZamPathName::kSystemSyntax, false), "/home/user");
  EXPECT_STREQ(path.getFileName(), "link.lsn");
  EXPECT_STREQ(path.getString(), "/home/user/link.lsn");
  // With true the text is copied into an array that the caller deletes, so it outlives the change
  // of file name.
  std::unique_ptr<const char[]> copy(path.getString(ZamPathName::kSystemSyntax, true));
  path.setFileName("..");
  EXPECT_STREQ(copy.get(), "/home/user/link.lsn");
  EXPECT_EQ(path.baseName(), "..");
  // The count takes the first three letters, abc.
  path.setBaseName("abcdef", 3);
  path.setExtension("zam");
  EXPECT_STREQ(path.getString(), "/home/user/abc.zam");
  path.addDirectory("sub");
  EXPECT_STREQ(path.getString(), "/home/user/sub/abc.zam");
  path.addDirectory("/abs");
  EXPECT_STREQ(path.getString(), "/abs/abc.zam");
  std::string longName(600, 'n');
  path.setFileName(longName.c_str());
  // 5 for /abs/ and 600 for the name, which replaced base name and extension together.
  EXPECT_EQ(std::string(path.getString()).size(), 5u + 600u);
}

TEST(ZamPathNameTest, MergesRelativeAndAbsoluteNames) {
  ZamPathName directory("/opt/app/");
  // A relative name is added to the directory; an absolute one replaces the whole path.
  directory.merge(ZamPathName("data/GEditName.zam"));
  EXPECT_STREQ(directory.getString(), "/opt/app/data/GEditName.zam");
  directory.merge(ZamPathName("/etc/x.ini"));
  EXPECT_STREQ(directory.getString(), "/etc/x.ini");
  EXPECT_TRUE(ZamPathName("/etc/x.ini").equals(directory));
  EXPECT_FALSE(ZamPathName("/etc/y.ini").equals(directory));
  EXPECT_TRUE(ZamPathName().isEmpty());
}

TEST(ZamPathNameTest, MatchesPatterns) {
  struct Case {
    const char* path;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"a.frq", "*.(lsn|frq)", true}, {"a.lsn", "*.(lsn|frq)", true},     {"a.txt", "*.(lsn|frq)", false},
      {"README", "*.*", true},        {"x.tar.gz", "*.*", true},          {"a.lsn", "?.lsn", true},
      {"ab.lsn", "?.lsn", false},     {"/d/e/a.lsn", "/d/*/*.lsn", true}, {"/d/e/a.lsn", "/x/*/*.lsn", false},
      {"/d/e/A.LSN", "*.lsn", false}, {"/d/e/a.lsn", "*.lsn", true},
  };
  // *.* also fits a name without a dot, and a pattern without a directory fits a file in any
  // directory. Letters must agree in case.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " ~ " + c.pattern);
    EXPECT_EQ(ZamPathName(c.path).match(ZamPathName(c.pattern)), c.matches);
  }
  EXPECT_TRUE(ZamWildcardMatch("", "*"));
  EXPECT_TRUE(ZamWildcardMatch("abc", "a**c"));
  EXPECT_FALSE(ZamWildcardMatch("abc", "a?"));
}

TEST(ZamPathNameTest, ReadsADirectory) {
  ScratchDirectory dir;
  dir.write("one.lsn", "1");
  dir.write("sub/two.lsn", "2");
  ZamPathName path((dir.path() + "/").c_str());
  EXPECT_TRUE(path.isDirectory());
  EXPECT_TRUE(path.isReadable());
  ASSERT_TRUE(path.openDirectory());
  std::set<std::string> files, directories;
  ZamPathName entry;
  while (path.readDirectory(entry)) {
    // A subdirectory comes with an empty file name and its path in the directory part. Its
    // contents are not read, so two.lsn does not turn up.
    if (entry.getFileName()[0] != '\0')
      files.insert(entry.getFileName());
    else
      directories.insert(entry.getDirectory());
  }
  EXPECT_EQ(files, std::set<std::string>{"one.lsn"});
  EXPECT_EQ(directories.count(dir.path() + "/sub/"), 1u);
  EXPECT_FALSE(path.readDirectory(entry));
  path.closeDirectory();
  EXPECT_FALSE(path.readDirectory(entry));
  EXPECT_TRUE(ZamFileExists((dir.path() + "/sub/").c_str()));
  EXPECT_FALSE(ZamFileExists((dir.path() + "/none").c_str()));
  EXPECT_FALSE(ZamPathName((dir.path() + "/none/").c_str()).openDirectory());
}

TEST(ZamPathNameTest, SharedBuffersLiveWithThePathNames) {
  {
    ZamPathName first("a/b.c");
    ZamPathName second("d/e.f");
    EXPECT_TRUE(ZamPathName::sharedBuffersExist());
  }
  // Holds only while no other path name lives in the process, such as a static one.
  EXPECT_FALSE(ZamPathName::sharedBuffersExist());
}

}  // namespace
