// The program's clipboard text as other programs exchange it in an X selection, and back:
// the line ends of each side and the characters each form has.
#include "platform/x11/X11SelectionText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using plat::X11SelectionText;

TEST(X11SelectionTextTest, AProgramTextGoesOutWithLineFeedsInUtf8OrLatin1) {
  struct Case {
    const char* name;
    std::string text;
    std::string utf8;
    std::string latin1;
  } cases[] = {
      {"plain", "Paris 48,85", "Paris 48,85", "Paris 48,85"},
      {"Latin-1 letters", "N\xEEmes \xC9pinal", "N\xC3\xAEmes \xC3\x89pinal", "N\xEEmes \xC9pinal"},
      {"the oe ligature and the euro", "\x8Cting 5\x80", "\xC5\x92ting 5\xE2\x82\xAC", "?ting 5?"},
      {"CR LF ends a line", "a\r\nb\r\n", "a\nb\n", "a\nb\n"},
      {"a CR alone stays", "a\rb", "a\rb", "a\rb"},
      {"empty", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(X11SelectionText::toUtf8(c.text), c.utf8);
    EXPECT_EQ(X11SelectionText::toLatin1(c.text), c.latin1);
  }
}

TEST(X11SelectionTextTest, AUtf8SelectionComesInAsProgramTextWithAStandInForWhatItCannotHold) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string text;
  } cases[] = {
      {"a station and its place", "N\xC3\xAEmes 36,75 \xC5\x92ting", "N\xEEmes 36,75 \x8Cting"},
      {"LF ends a line", "a\nb", "a\r\nb"},
      {"CR LF too", "a\r\nb\r\n", "a\r\nb\r\n"},
      {"letters beyond the program's: one stand-in each",
       "\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "?\xF3"
       "d?"},
      {"three and four bytes", "\xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x98\x80", "?? ?"},
      {"a malformed byte",
       "a\xFF"
       "b",
       "a?b"},
      {"a sequence cut short", "a\xC3", "a?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(X11SelectionText::fromUtf8(c.utf8), c.text);
  }
}

TEST(X11SelectionTextTest, ALatin1SelectionComesInByteForByteWhereTheProgramHoldsIt) {
  EXPECT_EQ(X11SelectionText::fromLatin1("N\xEEmes\n\xFF"), "N\xEEmes\r\n\xFF");
  // 0x80 is a control code in Latin-1, the euro in the program's texts.
  EXPECT_EQ(X11SelectionText::fromLatin1("5\x80"), "5?");
}

}  // namespace
