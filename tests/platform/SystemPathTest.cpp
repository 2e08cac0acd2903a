#include "platform/SystemPath.h"

#include "platform/FileSystem.h"
#include "platform/LookAlikeNames.h"
#include "platform/SafeSave.h"
#include "platform/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <istream>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// No string becomes a path but by a named way in (fromText, fromBytes, fromStored): a
// path's bytes handed on as a string can never be read again as a text unnoticed.
static_assert(!std::is_convertible_v<std::string, plat::SystemPath>);
static_assert(!std::is_convertible_v<const char*, plat::SystemPath>);
static_assert(!std::is_constructible_v<plat::SystemPath, std::string>);
static_assert(!std::is_constructible_v<plat::SystemPath, const char*>);

std::string bytesAt(const plat::SystemPath& path) {
  std::unique_ptr<std::istream> file = plat::openFileForReading(path);
  return file ? std::string(std::istreambuf_iterator<char>(*file), {}) : std::string("(none)");
}

// A text names its UTF-8 form; bytes go back to a text only when that text names them
// exactly, and are shown with "?" for what the program cannot show.
TEST(SystemPathTest, ATextNamesItsUtf8FormAndOnlyExactBytesGiveATextBack) {
  const struct {
    const char* bytes;
    const char* text;  // null: none
    const char* shown;
  } cases[] = {
      {"/links/paris.lsn", "/links/paris.lsn", "/links/paris.lsn"},
      {"D\xC3\xA9"
       "cembre/\xC3\xA9t\xC3\xA9.txt",
       "D\xE9"
       "cembre/\xE9t\xE9.txt",
       "D\xE9"
       "cembre/\xE9t\xE9.txt"},
      {"N\xEEmes.lsn", nullptr, "N?mes.lsn"},
      {"\xC5\x81odz", nullptr, "?odz"},
      {"\xE6\x9D\xB1\xE4\xBA\xAC/a", nullptr, "?\?/a"},
      {"smile\xF0\x9F\x98\x80", nullptr, "smile?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const plat::SystemPath path = plat::SystemPath::fromBytes(c.bytes);
    EXPECT_EQ(path.shown(), c.shown);
    if (c.text == nullptr) {
      EXPECT_FALSE(path.text().has_value());
      continue;
    }
    EXPECT_EQ(path.text(), std::optional<std::string>(c.text));
    EXPECT_EQ(plat::SystemPath::fromText(c.text).bytes(), c.bytes);
  }
}

// A stored path (a settings value) that is UTF-8 is the system's name as it stands, any
// character included; other bytes are an older file's Windows-1252 text, naming its
// UTF-8 form.
TEST(SystemPathTest, AStoredPathIsItsBytesWhenUtf8ElseItsWindows1252TextsName) {
  const struct {
    const char* what;
    const char* stored;
    const char* bytes;
  } cases[] = {
      {"ASCII", "/home/u/Downloads", "/home/u/Downloads"},
      {"UTF-8 Latin letters",
       "/home/u/T\xC3\xA9l\xC3\xA9"
       "chargements",
       "/home/u/T\xC3\xA9l\xC3\xA9"
       "chargements"},
      {"Windows-1252 Latin letters",
       "/home/u/T\xE9l\xE9"
       "chargements",
       "/home/u/T\xC3\xA9l\xC3\xA9"
       "chargements"},
      {"Windows-1252 oe ligature and euro sign", "/c\x9Cur/\x80", "/c\xC5\x93ur/\xE2\x82\xAC"},
      {"UTF-8 Cyrillic", "/home/u/\xD0\x97\xD0\xB0\xD0\xB3\xD1\x80\xD1\x83\xD0\xB7\xD0\xBA\xD0\xB8",
       "/home/u/\xD0\x97\xD0\xB0\xD0\xB3\xD1\x80\xD1\x83\xD0\xB7\xD0\xBA\xD0\xB8"},
      {"UTF-8 ideographs", "/\xE6\x9D\xB1\xE4\xBA\xAC", "/\xE6\x9D\xB1\xE4\xBA\xAC"},
      {"a cut UTF-8 sequence is Windows-1252", "/a\xC3", "/a\xC3\x83"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(plat::SystemPath::fromStored(c.stored).bytes(), c.bytes);
  }
}

TEST(SystemPathTest, JoinsAndSplitsAtTheLastSlash) {
  const plat::SystemPath directory = plat::SystemPath::fromBytes("/N\xEEmes");
  EXPECT_EQ(directory.joined(plat::SystemPath::fromText("brak.ini")).bytes(), "/N\xEEmes/brak.ini");
  EXPECT_EQ(plat::SystemPath::fromBytes("/a/").joined(plat::SystemPath::fromText("b")).bytes(), "/a/b");
  EXPECT_EQ(plat::SystemPath().joined(plat::SystemPath::fromText("b")).bytes(), "b");
  EXPECT_EQ(directory.joined(plat::SystemPath::fromText("hlv")).directory(), directory);
  EXPECT_EQ(directory.joined(plat::SystemPath::fromText("hlv")).fileName().bytes(), "hlv");
  EXPECT_EQ(plat::SystemPath::fromText("/hlv").directory().bytes(), "/");
  EXPECT_TRUE(plat::SystemPath::fromText("hlv").directory().empty());
}

// Each file named by bytes the program's texts cannot spell is read, saved, listed and
// removed under its own name; its look-alike is never touched.
TEST(SystemPathTest, AFileNamedByItsOwnBytesIsReachedAndItsLookAlikeNever) {
  for (const LookAlikeName& row : lookAlikeNames()) {
    SCOPED_TRACE(row.what);
    ScratchDirectory dir;
    dir.write(row.name, "named");
    dir.write(row.lookAlike, "look-alike");
    const plat::SystemPath directory = plat::SystemPath::fromBytes(dir.path());
    const plat::SystemPath path = directory.joined(plat::SystemPath::fromBytes(row.name));
    const plat::SystemPath lookAlike = directory.joined(plat::SystemPath::fromBytes(row.lookAlike));
    EXPECT_EQ(bytesAt(path), "named");
    ASSERT_TRUE(plat::fileStatus(path).has_value());
    ASSERT_EQ(plat::saveFileSafely(path, "saved"), plat::SaveResult::ok);
    EXPECT_EQ(bytesAt(path), "saved");
    EXPECT_EQ(bytesAt(lookAlike), "look-alike");

    std::vector<std::string> listed;
    plat::DirectoryReader reader(directory);
    while (auto entry = reader.next()) listed.push_back(entry->bytes());
    std::sort(listed.begin(), listed.end());
    std::vector<std::string> expected = {".", "..", row.name, row.lookAlike};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);

    const std::optional<std::string> text = plat::SystemPath::fromBytes(row.name).text();
    EXPECT_EQ(text, row.text != nullptr ? std::optional<std::string>(row.text) : std::nullopt);
    if (text) {
      EXPECT_EQ(plat::SystemPath::fromText(*text).bytes(), row.name);
    }

    EXPECT_TRUE(plat::removeFile(path));
    EXPECT_FALSE(plat::fileStatus(path).has_value());
    EXPECT_EQ(bytesAt(lookAlike), "look-alike");
  }
}

}  // namespace
