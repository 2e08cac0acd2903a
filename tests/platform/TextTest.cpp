#include "platform/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(TextTest, AppendsUtf8BytesOfOneCharacter) {
  struct Case {
    std::uint32_t codepoint;
    const char* utf8;
  } cases[] = {
      {0x41, "A"},        {0x7F, "\x7F"},      {0x80, "\xC2\x80"},      {0xE9, "\xC3\xA9"},
      {0xFF, "\xC3\xBF"}, {0x7FF, "\xDF\xBF"}, {0x800, "\xE0\xA0\x80"}, {0x20AC, "\xE2\x82\xAC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codepoint);
    std::string out = "x";
    plat::appendUtf8(out, c.codepoint);
    EXPECT_EQ(out, std::string("x") + c.utf8);
  }
}

TEST(TextTest, DecodesUtf8AndMarksEveryMalformedByte) {
  struct Case {
    const char* utf8;
    std::u32string characters;
  } cases[] = {
      {"", U""},
      {"N\xC3\xAEmes", U"N\u00EEmes"},
      {"\xC3\x8A\xC2\xA8", U"\u00CA\u00A8"},
      {"\xC5\xB5", U"\u0175"},
      {"\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u20AC\U0001F600"},
      {"\xEA", U"\uFFFD"},                                // a Latin-1 byte is no UTF-8
      {"\x80\x61", U"\uFFFDa"},                           // a stray continuation
      {"\xC3", U"\uFFFD"},                                // cut short
      {"\xC0\xAE", U"\uFFFD\uFFFD"},                      // overlong
      {"\xE0\x80\xAE", U"\uFFFD\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xE2\x82\x78", U"\uFFFD\uFFFDx"},                 // a sequence broken off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(plat::decodeUtf8(c.utf8), c.characters);
  }
}

TEST(TextTest, ComparesIgnoringTheCaseOfAsciiLetters) {
  EXPECT_TRUE(plat::equalIgnoringCase("Bitmap", "BITMAP"));
  EXPECT_TRUE(plat::equalIgnoringCase("", ""));
  EXPECT_FALSE(plat::equalIgnoringCase("Bitmap", "Bitmaps"));
  EXPECT_FALSE(plat::equalIgnoringCase("Bitmaps", "Bitmap"));
  EXPECT_FALSE(plat::equalIgnoringCase("\xE9t\xE9", "\xC9T\xC9"));
}

}  // namespace
