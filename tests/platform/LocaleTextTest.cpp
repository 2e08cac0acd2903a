#include "platform/LocaleText.h"

#include "MessagesLocale.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// The C library's reasons in French come in UTF-8; the program shows them in its own
// 8-bit texts, accented letters included.
TEST(LocaleTextTest, TheSystemsReasonsAreTheProgramsTextsInTheUsersLanguage) {
  MessagesLocale french("fr_FR.UTF-8");
  ASSERT_TRUE(french.ready()) << "the locale fr_FR.UTF-8 is missing (the build generates it)";
  struct Case {
    int errorNumber;
    const char* reason;
  } cases[] = {
      {EROFS, "Syst\xE8me de fichiers accessible en lecture seulement"},
      {EACCES,
       "Permission non accord\xE9"
       "e"},
      {ENOTDIR, "N'est pas un dossier"},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::systemErrorText(c.errorNumber), c.reason) << c.errorNumber;
}

TEST(LocaleTextTest, ACharacterTheProgramsTextsLackBecomesAQuestionMark) {
  MessagesLocale french("fr_FR.UTF-8");
  ASSERT_TRUE(french.ready()) << "the locale fr_FR.UTF-8 is missing (the build generates it)";
  struct Case {
    const char* inLocale;
    const char* text;
  } cases[] = {
      {"C\xC5\x93ur \xE2\x82\xAC", "C\x9Cur \x80"},
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "?\xF3"
       "d?"},
      {"\xE6\x9D\xB1 \xF0\x9F\x98\x80", "? ?"},
      {"N\xEEmes", "N?mes"},  // a byte that is no UTF-8
  };
  for (const Case& c : cases) EXPECT_EQ(plat::fromLocaleText(c.inLocale), c.text) << c.inLocale;
}

TEST(LocaleTextTest, InTheCLocaleTheReasonsAreEnglish) {
  MessagesLocale plain("C");
  ASSERT_TRUE(plain.ready());
  EXPECT_EQ(plat::systemErrorText(EROFS), "Read-only file system");
}

}  // namespace
