/*
 * Checks plat's file functions against real files in scratch directories. A SystemPath is made
 * either from the program's text, one Windows-1252 byte for each character, or from the system's
 * own bytes, and can be read back in either form. The tests write names in one form and reach them
 * through the other, to show that opening, listing, finding, completing and removing agree on the
 * same file. Names that have no program text are followed by their bytes alone.
 */
#include "platform/FileSystem.h"

#include "Windows1252Cases.h"

#include "platform/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <istream>
#include <iterator>
#include <vector>

namespace {

TEST(FileSystemTest, ConvertsProgramPathsToUtf8AndBack) {
  // The literal is split because a hex escape takes every hex digit that follows: the c and e of
  // the next letters would otherwise join \xE9.
  std::string latin1 =
      "D\xE9"
      "cembre/\xE9t\xE9.txt";
  std::string utf8 = plat::SystemPath::fromText(latin1).bytes();
  EXPECT_EQ(utf8,
            "D\xC3\xA9"
            "cembre/\xC3\xA9t\xC3\xA9.txt");
  EXPECT_EQ(plat::SystemPath::fromBytes(utf8).text(), latin1);
  // Not UTF-8, or beyond the program's texts: no text, and "?" where it is shown.
  EXPECT_FALSE(plat::SystemPath::fromBytes("a\xE9z").text().has_value());
  // The stray byte becomes one "?" and its neighbours survive. Below, a valid character of three
  // bytes also gives a single "?", so the replacement goes by character and not by byte.
  EXPECT_EQ(plat::SystemPath::fromBytes("a\xE9z").shown(), "a?z");
  EXPECT_FALSE(plat::SystemPath::fromBytes("\xE6\x9D\xB1").text().has_value());
  EXPECT_EQ(plat::SystemPath::fromBytes("\xE6\x9D\xB1").shown(), "?");
  // Windows-1252's letters are the program's: the euro sign and the oe ligature.
  EXPECT_EQ(plat::SystemPath::fromText("c\x9Cur \x80.lsn").bytes(), "c\xC5\x93ur \xE2\x82\xAC.lsn");
  EXPECT_EQ(plat::SystemPath::fromBytes("c\xC5\x93ur \xE2\x82\xAC.lsn").text(), "c\x9Cur \x80.lsn");
  for (const Windows1252Case& c : kWindows1252Cases) {
    SCOPED_TRACE(int(c.byte));
    // Every case is tried in both directions, since a one-way check would miss two bytes converted
    // to the same name.
    EXPECT_EQ(plat::SystemPath::fromText(std::string(1, char(c.byte))).bytes(), c.utf8);
    EXPECT_EQ(plat::SystemPath::fromBytes(c.utf8).text(), std::string(1, char(c.byte)));
  }
  const std::string names = everyByte(1);
  EXPECT_EQ(plat::SystemPath::fromBytes(plat::SystemPath::fromText(names).bytes()).text(), names);
}

// A name a directory cannot hold (255 bytes of its system form, the extension with it) is
// cut between characters, and the cut one is made on the disk.
TEST(FileSystemTest, ALongFileNameIsCutToWhatADirectoryHolds) {
  struct Case {
    const char* name;
    std::string base, extension;
    // Counts characters of the program's text, one byte each, while the limit counts UTF-8 bytes.
    // With ".lsn", 255 - 4 = 251 bytes are left: 251 plain letters, but only 125 accented ones at
    // 2 bytes each. After 250 plain letters an accented one would need bytes 251 and 252, so it is
    // dropped whole and one byte stays unused.
    std::size_t kept;
  } cases[] = {
      {"short", "Paris-Dakar", ".lsn", 11},
      {"315 letters", std::string(315, 'n'), ".lsn", 251},
      {"just fitting", std::string(251, 'n'), ".lsn", 251},
      {"an accented letter across the edge", std::string(250, 'a') + "\xE9t\xE9", ".lsn", 250},
      {"accented letters only", std::string(200, '\xE9'), ".lsn", 125},
      {"no extension", std::string(300, 'n'), "", 255},
  };
  ScratchDirectory scratch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string cut = plat::fittedBaseName(c.base, c.extension);
    EXPECT_EQ(cut, c.base.substr(0, c.kept));
    const std::string path = scratch.path() + "/" + cut + c.extension;
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before its status is asked for.
    std::ofstream(plat::SystemPath::fromText(path).bytes()) << "x";
    EXPECT_TRUE(plat::fileStatus(plat::SystemPath::fromText(path)).has_value()) << "no file of that name could be made";
    // Two cases are cut to the same 251 letters; a file left behind by the first would let the
    // second pass without making its own.
    plat::removeFile(plat::SystemPath::fromText(path));
  }
}

TEST(FileSystemTest, ReadsADirectoryAndStatsItsEntries) {
  ScratchDirectory dir;
  dir.write(plat::SystemPath::fromText("f\xE9.txt").bytes(), "x");
  dir.write("sub/g.txt", "y");
  plat::DirectoryReader reader(plat::SystemPath::fromText(dir.path()));
  ASSERT_TRUE(reader.isOpen());
  // The order of directory entries is not fixed, hence the sort. Reading the text of each name
  // without a check is possible because every name made here has one; sub/g.txt must not appear,
  // as the reader does not descend.
  std::vector<std::string> names;
  while (auto name = reader.next()) names.push_back(*name->text());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "f\xE9.txt", "sub"}));
  auto sub = plat::fileStatus(plat::SystemPath::fromText(dir.file("sub")));
  ASSERT_TRUE(sub.has_value());
  EXPECT_TRUE(sub->isDirectory);
  auto file = plat::fileStatus(plat::SystemPath::fromText(dir.file("f\xE9.txt")));
  ASSERT_TRUE(file.has_value());
  EXPECT_TRUE(file->isReadable);
  EXPECT_FALSE(file->isDirectory);
  // A missing path gives an empty status, and a reader on it reports that it is not open.
  EXPECT_FALSE(plat::fileStatus(plat::SystemPath::fromText(dir.file("none"))).has_value());
  plat::DirectoryReader missing(plat::SystemPath::fromText(dir.file("none")));
  EXPECT_FALSE(missing.isOpen());
}

// Needs a file system that accepts any bytes in a name. Names are compared as bytes because two of
// them have no program text, and turning one of those into "?" would make it collide with the real
// "?.txt".
TEST(FileSystemTest, ADirectoryReaderGivesEveryEntryByItsOwnBytes) {
  ScratchDirectory dir;
  // Not UTF-8, a character beyond Windows-1252, UTF-8 of Latin-1 and of Windows-1252, and
  // the "?" the character beyond would once have become.
  const std::vector<std::string> raw = {"\xE9t\xE9.txt", "\xE6\x9D\xB1.txt", "\xC3\xA9.txt", "\xE2\x82\xAC.txt",
                                        "?.txt"};
  for (const std::string& name : raw) dir.write(name, "x");
  plat::DirectoryReader reader(plat::SystemPath::fromText(dir.path()));
  std::vector<std::string> names;
  while (auto name = reader.next()) names.push_back(name->bytes());
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected = raw;
  expected.insert(expected.end(), {".", ".."});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  // The text "ETE.TXT" in capitals with acute accents is another name than the Latin-1 bytes.
  EXPECT_FALSE(plat::findFileIgnoringCase(plat::SystemPath::fromText(dir.path() + "/\xC9T\xC9.TXT")).has_value());
  // Given as bytes, the name differs from the one on disk only in the case of its plain letters;
  // the \xE9 bytes match as they stand.
  const auto found = plat::findFileIgnoringCase(plat::SystemPath::fromBytes(dir.path() + "/\xE9T\xE9.TXT"));
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->bytes(), dir.file("\xE9t\xE9.txt"));
}

TEST(FileSystemTest, FindsAFileWhoseNameDiffersInCase) {
  ScratchDirectory dir;
  dir.write("Vistra.Ini", "");
  auto found = plat::findFileIgnoringCase(plat::SystemPath::fromText(dir.file("VISTRA.INI")));
  ASSERT_TRUE(found.has_value());
  // The result carries the spelling found on disk and not the one asked for, so it can be opened
  // directly on a file system that tells case apart.
  EXPECT_EQ(found->bytes(), dir.file("Vistra.Ini"));
  EXPECT_FALSE(plat::findFileIgnoringCase(plat::SystemPath::fromText(dir.file("other.ini"))).has_value());
}

}  // namespace

namespace {

// Reading, removing and making absolute a path named in Latin-1 reach the file of the
// system's name.
TEST(FileSystemTest, OpensRemovesAndCompletesPathsUnderTheSystemsNames) {
  ScratchDirectory dir;
  dir.write(
      "D\xC3\xA9"
      "cembre/\xC3\xA9t\xC3\xA9.txt",
      "x\r\ny");
  const std::string latin1 = dir.path() +
                             "/D\xE9"
                             "cembre/\xE9t\xE9.txt";
  // The path comes from text while the file was written under its UTF-8 name, so opening it proves
  // the conversion. The carriage return must come back too: the file is read without changing line
  // ends.
  std::unique_ptr<std::istream> file = plat::openFileForReading(plat::SystemPath::fromText(latin1));
  ASSERT_NE(file, nullptr);
  std::string bytes(std::istreambuf_iterator<char>(*file), {});
  EXPECT_EQ(bytes, "x\r\ny");
  // Closes the file before it is removed further down.
  file.reset();
  EXPECT_EQ(plat::openFileForReading(plat::SystemPath::fromText(dir.path() + "/none")), nullptr);
  EXPECT_EQ(errno, ENOENT);

  // The current directory belongs to the whole process, so it is saved here and put back below.
  // The checks in between use EXPECT, which carries on after a mismatch and still reaches the
  // restoring call.
  const plat::SystemPath here = plat::currentDirectory();
  ASSERT_TRUE(plat::changeDirectory(plat::SystemPath::fromText(dir.path())));
  // No directory x exists, so "x/.." has to be folded in the text of the path and not looked up on
  // the disk.
  EXPECT_EQ(plat::absolutePath(plat::SystemPath::fromText("D\xE9"
                                                          "cembre/./x/../\xE9t\xE9.txt")),
            plat::SystemPath::fromText(latin1));
  // A path that is already absolute comes back unchanged, whatever the current directory is.
  EXPECT_EQ(plat::absolutePath(plat::SystemPath::fromText(latin1)), plat::SystemPath::fromText(latin1));
  ASSERT_TRUE(plat::changeDirectory(here));

  EXPECT_TRUE(plat::removeFile(plat::SystemPath::fromText(latin1)));
  EXPECT_FALSE(plat::fileStatus(plat::SystemPath::fromText(latin1)).has_value());
  // Removing the same file again fails and leaves ENOENT in errno, so a caller can tell a missing
  // file from other failures.
  EXPECT_FALSE(plat::removeFile(plat::SystemPath::fromText(latin1)));
  EXPECT_EQ(errno, ENOENT);
}

}  // namespace
