/*
 * Checks the text conversions in both directions: code points to and from UTF-8, and Windows-1252
 * bytes to and from UTF-8. The tests share no state; most walk a table or a range of codes and
 * attach the current case to the failure message. The code page is held against a table of cases
 * first and then against iconv, so that a mistake in the table would not pass unseen.
 */
#include "platform/Text.h"

#include "Windows1252Cases.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace {

TEST(TextTest, AppendsUtf8BytesOfOneCharacter) {
  // The rows sit on the edges of the encoded lengths: 0x7F is the last code of one byte and 0x80
  // the first of two, 0x7FF the last of two and 0x800 the first of three.
  struct Case {
    std::uint32_t codepoint;
    const char* utf8;
  } cases[] = {
      {0x41, "A"},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0xE9, "\xC3\xA9"},
      {0xFF, "\xC3\xBF"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0x20AC, "\xE2\x82\xAC"},
      {0x1F600, "\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codepoint);
    // The text starts non-empty so that a call that replaced it instead of appending would fail.
    std::string out = "x";
    plat::appendUtf8(out, c.codepoint);
    EXPECT_EQ(out, std::string("x") + c.utf8);
  }
}

// Each rejected byte gives its own U+FFFD, and the byte that breaks a sequence is decoded afresh:
// E2 82 78 gives two marks and then "x".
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

TEST(TextTest, EveryByteIsOneCharacterOfWindows1252AndBack) {
  for (const Windows1252Case& c : kWindows1252Cases) {
    SCOPED_TRACE(int(c.byte));
    EXPECT_EQ(plat::characterOf(c.byte), c.character);
    EXPECT_EQ(plat::byteOf(c.character), c.byte);
    EXPECT_EQ(plat::toUtf8(std::string(1, char(c.byte))), c.utf8);
    EXPECT_EQ(plat::fromUtf8(c.utf8), std::string(1, char(c.byte)));
  }
  const std::string text = everyByte();
  // A shorter text could make the round trip too and prove less, so the size is asserted first.
  ASSERT_EQ(text.size(), 256u);
  EXPECT_EQ(plat::fromUtf8(plat::toUtf8(text)), text);
  for (int byte = 0; byte < 0x100; ++byte)
    EXPECT_EQ(plat::byteOf(plat::characterOf(static_cast<unsigned char>(byte))), byte) << byte;
}

TEST(TextTest, TheBytesWindows1252DefinesAreTheCLibrarysToo) {
  // The C library's converter knows the code page but not the five bytes it leaves out.
  iconv_t converter = iconv_open("UTF-8", "CP1252");
  ASSERT_NE(converter, iconv_t(-1));
  // 0x80 to 0x9F is the range where Windows-1252 departs from Latin-1; without the five skipped
  // codes, 27 bytes are compared.
  for (int byte = 0x80; byte < 0xA0; ++byte) {
    if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D) continue;
    char in[1] = {char(byte)}, out[8] = {};
    // iconv moves both pointers and lowers both counts, so they are set anew for each byte;
    // afterwards out up to to is what it wrote.
    char* from = in;
    char* to = out;
    std::size_t left = 1, room = sizeof out;
    ASSERT_NE(iconv(converter, &from, &left, &to, &room), std::size_t(-1)) << byte;
    EXPECT_EQ(plat::toUtf8(std::string(1, char(byte))), std::string(out, to)) << byte;
  }
  iconv_close(converter);
}

TEST(TextTest, UtfEightWithACharacterOutsideTheCodePageIsNoText) {
  // A literal is split where a hex digit follows an escape: in "\xB3d" the d would be read as part
  // of the escape.
  struct Case {
    const char* utf8;
    const char* exact;  // nullptr: none
    const char* withStandIn;
  } cases[] = {
      {"C\xC5\x93ur \xE2\x82\xAC", "C\x9Cur \x80", "C\x9Cur \x80"},
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       nullptr,
       "?\xF3"
       "d?"},                                // Polish letters beyond the code page
      {"\xE6\x9D\xB1", nullptr, "?"},        // three bytes
      {"\xF0\x9F\x98\x80!", nullptr, "?!"},  // four bytes
      {"N\xEEmes", nullptr, "N?mes"},        // Latin-1 bytes are no UTF-8
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    const std::optional<std::string> exact = plat::fromUtf8(c.utf8);
    EXPECT_EQ(exact.has_value(), c.exact != nullptr);
    if (exact && c.exact) {
      EXPECT_EQ(*exact, c.exact);
    }
    EXPECT_EQ(plat::fromUtf8Or(c.utf8, '?'), c.withStandIn);
  }
}

TEST(TextTest, OnlyTheControlCodesAndDelAreNotPrintable) {
  for (int code = -1; code <= 0x100; ++code) {
    // The loop's ends, -1 and 0x100, are no bytes and must be refused as well.
    const bool control = code < 0x20 || code == 0x7F || code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 ||
                         code == 0x9D || code > 0xFF;
    EXPECT_EQ(plat::isPrintableByte(code), !control) << code;
  }
}

TEST(TextTest, ComparesIgnoringTheCaseOfAsciiLetters) {
  EXPECT_TRUE(plat::equalIgnoringCase("Bitmap", "BITMAP"));
  EXPECT_TRUE(plat::equalIgnoringCase("", ""));
  // A prefix is not equal, whichever side is the shorter.
  EXPECT_FALSE(plat::equalIgnoringCase("Bitmap", "Bitmaps"));
  EXPECT_FALSE(plat::equalIgnoringCase("Bitmaps", "Bitmap"));
  // E9 and C9 are the two cases of one accented letter in Windows-1252, yet they stay different.
  EXPECT_FALSE(plat::equalIgnoringCase("\xE9t\xE9", "\xC9T\xC9"));
}

}  // namespace
