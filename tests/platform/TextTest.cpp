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

TEST(TextTest, ComparesIgnoringTheCaseOfAsciiLetters) {
  EXPECT_TRUE(plat::equalIgnoringCase("Bitmap", "BITMAP"));
  EXPECT_TRUE(plat::equalIgnoringCase("", ""));
  EXPECT_FALSE(plat::equalIgnoringCase("Bitmap", "Bitmaps"));
  EXPECT_FALSE(plat::equalIgnoringCase("Bitmaps", "Bitmap"));
  EXPECT_FALSE(plat::equalIgnoringCase("\xE9t\xE9", "\xC9T\xC9"));
}

}  // namespace
