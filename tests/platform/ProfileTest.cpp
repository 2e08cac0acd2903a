#include "platform/Profile.h"

#include "platform/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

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
