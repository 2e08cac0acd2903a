#include "platform/Profile.h"

#include "platform/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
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
    auto value = plat::readProfileString(file, c.section, c.key);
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
  EXPECT_EQ(plat::readProfileKeys(file, "main"), (std::vector<std::string>{"Colour", "empty", "quoted", "late"}));
  char buffer[64];
  std::size_t length = plat::getProfileString("other", nullptr, "", buffer, sizeof buffer, file);
  EXPECT_EQ(length, 7u);
  EXPECT_EQ(std::memcmp(buffer, "colour\0\0", 8), 0);
}

TEST(ProfileTest, BufferFormCutsAndGivesTheDocumentedLengths) {
  ScratchDirectory dir;
  std::string file = dir.write("a.ini", kIni);
  char buffer[5];
  EXPECT_EQ(plat::getProfileString("main", "colour", "x", buffer, sizeof buffer, file), 4u);
  EXPECT_STREQ(buffer, "blue");
  char small[4];
  EXPECT_EQ(plat::getProfileString("main", "colour", "x", small, sizeof small, file), 3u);
  EXPECT_STREQ(small, "blu");
  EXPECT_EQ(plat::getProfileString("main", "empty", "dflt  ", buffer, sizeof buffer, file), 4u);
  EXPECT_STREQ(buffer, "dflt");
  char keys[10];
  EXPECT_EQ(plat::getProfileString("main", nullptr, "", keys, sizeof keys, file), 8u);
  EXPECT_EQ(keys[8], '\0');
  EXPECT_EQ(keys[9], '\0');
}

TEST(ProfileTest, ACutKeyListNeverWritesPastTheBuffer) {
  ScratchDirectory dir;
  std::string file = dir.write("a.ini", "[s]\nabc=1\ndefghijk=2\n");
  for (std::size_t size : {1u, 2u, 3u, 5u, 6u, 7u}) {
    SCOPED_TRACE(size);
    std::vector<char> keys(size, 'x');  // on the heap: a write past its end is caught
    std::size_t length = plat::getProfileString("s", nullptr, "", keys.data(), size, file);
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
  for (const plat::ProfileEntry& entry : plat::readProfileSection(file, " main "))
    entries.emplace_back(entry.key, entry.value);
  EXPECT_EQ(entries, (std::vector<std::pair<std::string, std::string>>{
                         {"Colour", "blue"}, {"empty", ""}, {"quoted", "  spaced  "}, {"late", "1"}}));
}

TEST(ProfileTest, OverlongLinesAreIgnoredAndEndlessFilesAreBounded) {
  ScratchDirectory dir;
  const std::string longLine = "k=" + std::string(plat::kMaxProfileLineLength, 'v');
  std::string file = dir.write("a.ini", "[s]\n" + longLine + "\nafter=2\n");
  EXPECT_EQ(plat::readProfileKeys(file, "s"), std::vector<std::string>{"after"});
  // A device that never ends (nor ever ends a line) is read only up to the bound.
  EXPECT_TRUE(plat::readProfileSection("/dev/zero", "s").empty());
}

TEST(ProfileTest, BareNamesAreFoundInTheSystemDirectoryIgnoringCase) {
  ScratchDirectory dir;
  dir.write("vistra.ini", "[OrzoVistra]\nWarnings=true\n");
  const char* old = std::getenv("XDG_CONFIG_HOME");
  std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
  auto value = plat::readProfileString("VISTRA.INI", "orzovistra", "warnings");
  if (old)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(*value, "true");
}

TEST(ProfileTest, MissingFileGivesTheDefault) {
  char buffer[16];
  EXPECT_EQ(plat::getProfileString("s", "k", "fallback", buffer, sizeof buffer, "/nonexistent-dir/none.ini"), 8u);
  EXPECT_STREQ(buffer, "fallback");
}

}  // namespace
