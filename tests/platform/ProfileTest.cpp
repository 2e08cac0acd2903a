#include "platform/Profile.h"

#include "platform/ScratchDirectory.h"

#include "NonRegularFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ios>
#include <streambuf>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

const char* const kIni =
    "; settings\r\n"
    "[Main]\r\n"
    "  Colour = blue  \r\n"
    "empty=\r\n"
    "quoted=\"  spaced  \"\r\n"
    "[other]\n"
    "colour=red\n"
    "[MAIN]\n"
    "late=1\n";

TEST(ProfileTest, ReadsKeysWithoutRegardToCase) {
  ScratchDirectory dir;
  std::string file = dir.write("a.ini", kIni);
  struct Case {
    const char* section;
    const char* key;
    const char* expected;  // nullptr: absent
  } cases[] = {
      {"main", "colour", "blue"},       {"MAIN", "COLOUR", "blue"},
      {"other", "Colour", "red"},       {"Main", "empty", nullptr},
      {"Main", "quoted", "  spaced  "}, {"Main", "missing", nullptr},
      {"nosection", "colour", nullptr}, {"main", "late", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    auto value = plat::readProfileString(plat::SystemPath::fromText(file), c.section, c.key);
    if (c.expected == nullptr) {
      EXPECT_FALSE(value.has_value());
    } else {
      ASSERT_TRUE(value.has_value());
      EXPECT_EQ(*value, c.expected);
    }
  }
}

TEST(ProfileTest, ListsTheKeysOfASection) {
  ScratchDirectory dir;
  std::string file = dir.write("a.ini", kIni);
  EXPECT_EQ(plat::readProfileKeys(plat::SystemPath::fromText(file), "main"),
            (std::vector<std::string>{"Colour", "empty", "quoted", "late"}));
  char buffer[64];
  std::size_t length =
      plat::getProfileString("other", nullptr, "", buffer, sizeof buffer, plat::SystemPath::fromText(file));
  EXPECT_EQ(length, 7u);
  EXPECT_EQ(std::memcmp(buffer, "colour\0\0", 8), 0);
}

TEST(ProfileTest, BufferFormCutsAndGivesTheDocumentedLengths) {
  ScratchDirectory dir;
  std::string file = dir.write("a.ini", kIni);
  char buffer[5];
  EXPECT_EQ(plat::getProfileString("main", "colour", "x", buffer, sizeof buffer, plat::SystemPath::fromText(file)), 4u);
  EXPECT_STREQ(buffer, "blue");
  char small[4];
  EXPECT_EQ(plat::getProfileString("main", "colour", "x", small, sizeof small, plat::SystemPath::fromText(file)), 3u);
  EXPECT_STREQ(small, "blu");
  EXPECT_EQ(plat::getProfileString("main", "empty", "dflt  ", buffer, sizeof buffer, plat::SystemPath::fromText(file)),
            4u);
  EXPECT_STREQ(buffer, "dflt");
  char keys[10];
  EXPECT_EQ(plat::getProfileString("main", nullptr, "", keys, sizeof keys, plat::SystemPath::fromText(file)), 8u);
  EXPECT_EQ(keys[8], '\0');
  EXPECT_EQ(keys[9], '\0');
}

TEST(ProfileTest, ACutKeyListNeverWritesPastTheBuffer) {
  ScratchDirectory dir;
  std::string file = dir.write("a.ini", "[s]\nabc=1\ndefghijk=2\n");
  for (std::size_t size : {1u, 2u, 3u, 5u, 6u, 7u}) {
    SCOPED_TRACE(size);
    std::vector<char> keys(size, 'x');  // on the heap: a write past its end is caught
    std::size_t length = plat::getProfileString("s", nullptr, "", keys.data(), size, plat::SystemPath::fromText(file));
    EXPECT_EQ(length, size < 2 ? 0 : size - 2);
    EXPECT_EQ(keys[size - 1], '\0');
    if (size >= 2) {
      EXPECT_EQ(keys[size - 2], '\0');
    }
  }
}

TEST(ProfileTest, ASectionIsReadInOnePassWithItsValues) {
  ScratchDirectory dir;
  std::string file = dir.write("a.ini", kIni);
  std::vector<std::pair<std::string, std::string>> entries;
  for (const plat::ProfileEntry& entry : plat::readProfileSection(plat::SystemPath::fromText(file), " main "))
    entries.emplace_back(entry.key, entry.value);
  EXPECT_EQ(entries, (std::vector<std::pair<std::string, std::string>>{
                         {"Colour", "blue"}, {"empty", ""}, {"quoted", "  spaced  "}, {"late", "1"}}));
}

TEST(ProfileTest, OverlongLinesAreIgnoredAndEndlessFilesAreBounded) {
  ScratchDirectory dir;
  const std::string longLine = "k=" + std::string(plat::kMaxProfileLineLength, 'v');
  std::string file = dir.write("a.ini", "[s]\n" + longLine + "\nafter=2\n");
  EXPECT_EQ(plat::readProfileKeys(plat::SystemPath::fromText(file), "s"), std::vector<std::string>{"after"});
  // A device that never ends (nor ever ends a line) is no settings file at all.
  EXPECT_TRUE(plat::readProfileSection(plat::SystemPath::fromText("/dev/zero"), "s").empty());
}

// A settings file's bytes, then a read that fails (as a failing disk's does) once failAt of
// them were read; with failAt past them, the file ends there.
class FailingBuffer : public std::streambuf {
 public:
  FailingBuffer(std::string text, std::size_t failAt) : text_(std::move(text)), failAt_(failAt) {}

 protected:
  int_type underflow() override {
    if (at_ >= failAt_)
      throw std::ios_base::failure("the file cannot be read", std::error_code(EIO, std::generic_category()));
    if (at_ >= text_.size()) return traits_type::eof();
    const std::size_t end = std::min(failAt_, text_.size());
    setg(&text_[at_], &text_[at_], &text_[0] + end);
    at_ = end;
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string text_;
  std::size_t failAt_;
  std::size_t at_ = 0;
};

// A file whose read fails part way is no settings file: its section is empty, wherever the
// read stopped, and never the lines read before the failure.
TEST(ProfileTest, AFileWhoseReadFailsPartWayGivesAnEmptySection) {
  const std::string text = "[s]\nk=v\nm=w\n[t]\nx=y\n";
  struct Case {
    const char* name;
    std::size_t failAt;
    std::vector<std::string> keys;
  } cases[] = {
      {"a read that never fails", std::string::npos, {"k", "m"}},
      {"a read failing before the section", 2, {}},
      {"a read failing inside the section, after a key", text.find("m="), {}},
      {"a read failing after the section", text.find("x="), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FailingBuffer in(text, c.failAt);
    std::vector<std::string> keys;
    for (const plat::ProfileEntry& entry : plat::readProfileSection(in, "s")) keys.push_back(entry.key);
    EXPECT_EQ(keys, c.keys);
  }
}

// A settings file whose place holds a pipe, a socket, a directory or a device reads as
// absent, at once: the program never waits for a writer of the pipe.
TEST(ProfileTest, WhatIsNoRegularFileReadsAsAbsent) {
  ScratchDirectory dir;
  for (const SpecialKindCase& c : kSpecialKinds) {
    SCOPED_TRACE(c.name);
    PlantedSpecialFile planted(c.kind, dir.file("vistra.ini"));
    ASSERT_TRUE(planted.made());
    EXPECT_TRUE(plat::readProfileSection(plat::SystemPath::fromText(planted.path()), "OrzoVistra").empty());
    EXPECT_FALSE(
        plat::readProfileString(plat::SystemPath::fromText(planted.path()), "OrzoVistra", "Warnings").has_value());
    EXPECT_FALSE(planted.readerWaited());
  }
}

TEST(ProfileTest, BareNamesAreFoundInTheSystemDirectoryIgnoringCase) {
  ScratchDirectory dir;
  dir.write("vistra.ini", "[OrzoVistra]\nWarnings=true\n");
  const char* old = std::getenv("XDG_CONFIG_HOME");
  std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
  auto value = plat::readProfileString(plat::SystemPath::fromText("VISTRA.INI"), "orzovistra", "warnings");
  if (old)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(*value, "true");
}

TEST(ProfileTest, MissingFileGivesTheDefault) {
  char buffer[16];
  EXPECT_EQ(plat::getProfileString("s", "k", "fallback", buffer, sizeof buffer,
                                   plat::SystemPath::fromText("/nonexistent-dir/none.ini")),
            8u);
  EXPECT_STREQ(buffer, "fallback");
}

// How a line is read, one rule at a time: blanks and tabs around keys, values and section
// names are dropped; a value in a pair of the same quotes loses them, and an empty value is
// none; comments, lines before any section and lines without "=" hold no key; a byte-order
// mark is skipped before the first line only.
TEST(ProfileTest, EachLineRuleAtItsEdges) {
  const struct {
    const char* text;
    const char* key;
    const char* expected;  // nullptr: absent
  } cases[] = {
      {"[s]\n\tk\t=\tv\t\n", "k", "v"},
      {"[s]\nk=\"v\"\n", "k", "v"},
      {"[s]\nk='v'\n", "k", "v"},
      {"[s]\nk=\"v'\n", "k", "\"v'"},
      {"[s]\nk=\"\n", "k", "\""},
      {"[s]\nk=v\"\n", "k", "v\""},
      {"[s]\nk=\"\"\n", "k", nullptr},
      {"[s]\nk=\" \"\n", "k", " "},
      {"[s]\nk==v\n", "k", "=v"},
      {"[s]\n=v\n", "", "v"},
      {"[s]\n;k=v\n", ";k", nullptr},
      {"[s]\n  ;k=v\n", ";k", nullptr},
      {"[s]\n#k=v\n", "#k", "v"},
      {"[s]\nk v\n", "k v", nullptr},
      {"k=v\n[s]\n", "k", nullptr},
      {"[ s ]\nk=v\n", "k", "v"},
      {"[s\nk=v\n", "k", "v"},
      {"[s]x\nk=v\n", "k", "v"},
      {"[sx]\nk=v\n", "k", nullptr},
      {"[x]\nk=v\n", "k", nullptr},
      {"[s]\nk=v\n[t]\nk=w\n", "k", "v"},
      {"[s]\nk=v\n[t]\n[S]\nk=w\n", "k", "v"},
      {"[s]\nk=\n[S]\nk=w\n", "k", nullptr},
      {"\xEF\xBB\xBF[s]\nk=v\n", "k", "v"},
      {"[t]\n\xEF\xBB\xBF[s]\nk=v\n", "k", nullptr},
  };
  ScratchDirectory dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string file = dir.write("a.ini", c.text);
    auto value = plat::readProfileString(plat::SystemPath::fromText(file), "s", c.key);
    if (c.expected == nullptr) {
      EXPECT_FALSE(value.has_value());
    } else {
      ASSERT_TRUE(value.has_value());
      EXPECT_EQ(c.expected, *value);
    }
  }
}

// A line of the longest length is read; one character more and it is not, nor are its keys.
TEST(ProfileTest, ALineOfTheLongestLengthIsReadAndOneLongerIsNot) {
  ScratchDirectory dir;
  for (std::size_t length :
       {plat::kMaxProfileLineLength - 1, plat::kMaxProfileLineLength, plat::kMaxProfileLineLength + 1}) {
    SCOPED_TRACE(length);
    const std::string line = "k=" + std::string(length - 2, 'v');
    const std::string file = dir.write("a.ini", "[s]\n" + line + "\n");
    EXPECT_EQ(length <= plat::kMaxProfileLineLength,
              plat::readProfileString(plat::SystemPath::fromText(file), "s", "k").has_value());
  }
}

// The value form fills the buffer up to its last byte, kept for the NUL; the key list ends
// with two NULs and keeps a key only when it and both NULs fit.
TEST(ProfileTest, TheBufferFormsCutAtTheirLastByte) {
  ScratchDirectory dir;
  const std::string file = dir.write("a.ini", "[s]\nabc=1234\ndefghijk=2\n");
  const struct {
    const char* key;
    std::size_t size;
    std::size_t length;
    std::string bytes;
  } cases[] = {
      {"abc", 6, 4, std::string("1234\0", 5)},
      {"abc", 5, 4, std::string("1234\0", 5)},
      {"abc", 4, 3, std::string("123\0", 4)},
      {"abc", 1, 0, std::string("\0", 1)},
      {nullptr, 15, 13, std::string("abc\0defghijk\0\0", 14)},
      {nullptr, 14, 13, std::string("abc\0defghijk\0\0", 14)},
      {nullptr, 13, 11, std::string("abc\0defghij\0\0", 13)},
      {nullptr, 5, 3, std::string("abc\0\0", 5)},
      {nullptr, 4, 2, std::string("ab\0\0", 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key ? c.key : "(keys)") + " in " + std::to_string(c.size));
    std::vector<char> buffer(c.size, 'x');
    EXPECT_EQ(c.length,
              plat::getProfileString("s", c.key, "", buffer.data(), c.size, plat::SystemPath::fromText(file)));
    EXPECT_EQ(c.bytes, std::string(buffer.data(), c.bytes.size()));
  }
  char untouched = 'x';
  EXPECT_EQ(0u, plat::getProfileString("s", "abc", "", &untouched, 0, plat::SystemPath::fromText(file)));
  EXPECT_EQ('x', untouched);
  EXPECT_EQ(0u, plat::getProfileString("s", "abc", "", nullptr, 8, plat::SystemPath::fromText(file)));
  char fallback[8];
  EXPECT_EQ(
      3u, plat::getProfileString(nullptr, "abc", " def ", fallback, sizeof fallback, plat::SystemPath::fromText(file)));
  EXPECT_STREQ("def", fallback);
}

// A name with a slash is a path as it stands; a bare name lives in the system directory.
TEST(ProfileTest, OnlyANameWithASlashIsAPath) {
  EXPECT_EQ("dir/a.ini", plat::profilePath(plat::SystemPath::fromText("dir/a.ini")).bytes());
  EXPECT_EQ("/a.ini", plat::profilePath(plat::SystemPath::fromText("/a.ini")).bytes());
  const std::string bare = plat::profilePath(plat::SystemPath::fromText("a.ini")).bytes();
  EXPECT_NE("a.ini", bare);
  EXPECT_EQ("/a.ini", bare.substr(bare.size() - 6));
}

}  // namespace
