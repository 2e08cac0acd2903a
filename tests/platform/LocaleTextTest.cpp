#include "platform/LocaleText.h"

#include "MessagesLocale.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// The C library's reasons in French, as the program's 8-bit texts show them.
struct Reason {
  int errorNumber;
  const char* text;
};
const Reason kFrenchReasons[] = {
    {EROFS, "Syst\xE8me de fichiers accessible en lecture seulement"},
    {EACCES,
     "Permission non accord\xE9"
     "e"},
    {ENOTDIR, "N'est pas un dossier"},
};

// The C library's reasons in French come in UTF-8; the program shows them in its own
// 8-bit texts, accented letters included.
TEST(LocaleTextTest, TheSystemsReasonsAreTheProgramsTextsInTheUsersLanguage) {
  MessagesLocale french("fr_FR.UTF-8");
  ASSERT_TRUE(french.ready()) << "the locale fr_FR.UTF-8 is missing (the build generates it)";
  for (const Reason& reason : kFrenchReasons)
    EXPECT_EQ(plat::systemErrorText(reason.errorNumber), reason.text) << reason.errorNumber;
}

// In a locale whose encoding is not UTF-8 the reasons come in that encoding, one byte an
// accented letter in ISO-8859-1: they reach the program's texts alike.
TEST(LocaleTextTest, TheReasonsOfALocaleInAnotherEncodingAreTheProgramsTextsAlike) {
  MessagesLocale latin1("fr_FR.ISO-8859-1");
  if (!latin1.ready()) GTEST_SKIP() << "the locale fr_FR.ISO-8859-1 is missing: tools/install-deps.sh generates it";
  for (const Reason& reason : kFrenchReasons)
    EXPECT_EQ(plat::systemErrorText(reason.errorNumber), reason.text) << reason.errorNumber;
  EXPECT_EQ(plat::fromLocaleText("N\xEEmes"), "N\xEEmes");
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
