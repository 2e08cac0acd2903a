/*
 * Checks how Windows locale names become language, country and encoding names, how character set
 * numbers are found and compared, and how the C locale is entered and left. ZamLocale is a single
 * shared object, so what one call sets is still there for the next.
 */
#include "zamvistra/display/messages/ZamLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

TEST(ZamLocaleTest, NormalisesWindowsLocaleNames) {
  ZamLocale& locale = ZamLocale::get();
  struct Case {
    const char* name;
    const char* normalized;  // nullptr: none
  } cases[] = {
      {"German_Germany.1252", "de_DE.windows-1252"},
      {"C", "en_US.US-ASCII"},
      {"Japanese_Japan.932", "ja_JP.Shift_JIS"},
      {"English_United States.437", "en_US.US-ASCII"},
      {"Klingon_Space.1252", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const char* normalized = locale.normalize(c.name);
    if (c.normalized == nullptr) {
      EXPECT_EQ(normalized, nullptr);
    } else {
      ASSERT_NE(normalized, nullptr);
      EXPECT_STREQ(normalized, c.normalized);
    }
  }
  // The letters come from the last name normalised. The table ended with an unknown one, so a
  // known name is normalised again first.
  locale.normalize("German_Germany.1252");
  EXPECT_STREQ(locale.getLanguageLetters(), "deDE");
}

TEST(ZamLocaleTest, SettingAnUnknownNameAnswersZeroButKeepsIt) {
  ZamLocale& locale = ZamLocale::get();
  EXPECT_EQ(locale.setLocale(nullptr), 1);
  EXPECT_EQ(locale.setLocale("French_France.1252"), 1);
  EXPECT_EQ(locale.getCharsetNumber(), 20);
  // The answer is 1 for the same set, 2 for a set contained in the current one and 0 otherwise.
  EXPECT_EQ(locale.isCompatible(20), 1);
  EXPECT_EQ(locale.isCompatible(1), 2);  // windows-1252 contains ISO-8859-1
  EXPECT_EQ(locale.isCompatible(18), 0);
  EXPECT_EQ(locale.setLocale("Martian"), 0);
  EXPECT_STREQ(locale.getName(), "Martian");
  EXPECT_EQ(locale.getCharsetNumber(), 20);  // no code page: the set stays
  // The run-time library does not know Windows names: the answer is 0.
  EXPECT_EQ(locale.setLocale("French_France.1252", true), 0);
  EXPECT_EQ(locale.setLocale("C", true), 1);
  EXPECT_EQ(locale.getCharsetNumber(), 0);
  EXPECT_EQ(ZamLocale::getCharset("437"), 0);
  EXPECT_EQ(ZamLocale::getCharset("1258"), 26);
  EXPECT_EQ(ZamLocale::getCharset("950"), 15);
  EXPECT_STREQ(ZamGetCharsetEntry(15)->name, "Big5");
  EXPECT_EQ(ZamGetCharsetEntry(27), nullptr);
}

TEST(ZamLocaleTest, CLocaleBracketsNest) {
  // Copied into a string because the buffer setlocale returns may be overwritten by later calls.
  std::string saved = std::setlocale(LC_ALL, nullptr);
  ZamSetCLocale(true);
  ZamSetCLocale(true);  // ignored
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  // One false is enough after two trues: the calls are not counted.
  ZamSetCLocale(false);
  EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), saved);
  ZamSetCLocale(false);  // nothing to restore
  EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), saved);
}

}  // namespace
