/*
 * Checks the binary field readers and writers against exact bytes, then against each other, then
 * on damaged input. Numbers are stored high byte first. A string is a 4-byte length, its text and
 * a NUL, while a C text has only the NUL. A reader reports failure through its result and the
 * stream state, and its target changes only on success.
 */
#include "model/BinaryIO.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

TEST(BinaryIOTest, WritesNetworkByteOrder) {
  std::ostringstream out;
  writeInt32(out, 0x01020304);
  writeInt16(out, -2);
  writeFloat32(out, 1.0f);
  // An empty string still takes five bytes: a zero length and the NUL.
  writeString(out, AppString(""));
  writeString(out, AppString("ab"));
  writeCText(out, "xy");
  // The explicit size is needed because the expected bytes hold NULs, at which a plain literal
  // would be cut.
  EXPECT_EQ(out.str(), std::string("\x01\x02\x03\x04"
                                   "\xFF\xFE"
                                   "\x3F\x80\x00\x00"
                                   "\0\0\0\0\0"
                                   "\0\0\0\x02"
                                   "ab\0"
                                   "xy\0",
                                   4 + 2 + 4 + 5 + 7 + 3));
}

TEST(BinaryIOTest, ReadsBackWhatItWrote) {
  std::stringstream stream;
  writeInt32(stream, -123456789);
  writeInt16(stream, 32767);
  writeFloat32(stream, -2.5f);
  // The literal is split because a hex escape takes every hex digit after it, and the c and e of
  // the next letters are hex digits.
  writeString(stream, AppString("D\xE9"
                                "cembre"));
  writeCText(stream, "1234567");
  int32_t i32 = 0;
  int16_t i16 = 0;
  float f32 = 0;
  AppString text;
  // Seven characters and their NUL fill this buffer exactly, the longest text that fits.
  char ctext[8];
  EXPECT_TRUE(readInt32(stream, i32));
  EXPECT_TRUE(readInt16(stream, i16));
  EXPECT_TRUE(readFloat32(stream, f32));
  EXPECT_TRUE(readString(stream, text));
  EXPECT_TRUE(readCText(stream, ctext, sizeof ctext));
  EXPECT_EQ(i32, -123456789);
  EXPECT_EQ(i16, 32767);
  EXPECT_EQ(f32, -2.5f);
  EXPECT_STREQ(text.c_str(),
               "D\xE9"
               "cembre");
  EXPECT_STREQ(ctext, "1234567");
}

// A string read from a damaged file may hold a NUL; writing stops at it, so the length
// field must count what is written or every field after it is misread.
TEST(BinaryIOTest, StringWithANulKeepsTheRecordReadable) {
  std::stringstream stream;
  // Only the explicit 5 carries the NUL and cd into the string. The record then holds length 2, ab
  // and a NUL, so the integer starts at byte 7.
  writeString(stream, AppString(std::string("ab\0cd", 5)));
  writeInt32(stream, 7);
  AppString text;
  int32_t next = 0;
  EXPECT_TRUE(readString(stream, text));
  EXPECT_TRUE(readInt32(stream, next));
  EXPECT_EQ(text.str(), "ab");
  EXPECT_EQ(next, 7);
}

struct TruncatedCase {
  const char* name;
  std::string bytes;
};

// Every read that runs out of data fails the stream and leaves its target unchanged.
TEST(BinaryIOTest, ShortDataFailsAndChangesNothing) {
  // In the missing NUL row the length and text are complete and only the terminator is absent,
  // which must fail too.
  const TruncatedCase cases[] = {
      {"no length", std::string("\0\0", 2)},
      {"length past the end", std::string("\0\0\0\x05"
                                          "ab",
                                          6)},
      {"missing NUL", std::string("\0\0\0\x02"
                                  "ab",
                                  6)},
      {"huge length", std::string("\x7F\xFF\xFF\xF0"
                                  "abc",
                                  7)},
      {"negative length", std::string("\xFF\xFF\xFF\xFF"
                                      "abc",
                                      7)},
  };
  for (const TruncatedCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.bytes);
    AppString text("unchanged");
    EXPECT_FALSE(readString(in, text));
    EXPECT_TRUE(in.fail());
    EXPECT_STREQ(text.c_str(), "unchanged");
  }
  std::istringstream in(std::string("\0\x01", 2));
  int32_t value = 7;
  EXPECT_FALSE(readInt32(in, value));
  EXPECT_EQ(value, 7);
  float real = 1.5f;
  // The stream is already in a failed state from the integer read, so this one fails as well and
  // keeps 1.5.
  EXPECT_FALSE(readFloat32(in, real));
  EXPECT_EQ(real, 1.5f);
}

TEST(BinaryIOTest, CTextLongerThanItsRoomFails) {
  // Nine characters and a NUL need ten bytes, two more than the room given.
  std::istringstream in(std::string("123456789\0", 10));
  char text[8] = "keep";
  EXPECT_FALSE(readCText(in, text, sizeof text));
  EXPECT_STREQ(text, "keep");
  std::istringstream unterminated("abc");
  EXPECT_FALSE(readCText(unterminated, text, sizeof text));
  EXPECT_STREQ(text, "keep");
}

}  // namespace
