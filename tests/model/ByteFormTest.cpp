/*
 * Checks the conversion between data in memory and its stored byte form, first on strings and then
 * through a file. Encoding puts a carriage return before each line feed, and decoding removes it
 * again. Binary records pass through the same form, so a stored integer may take more than four
 * bytes.
 */
#include "model/ByteForm.h"

#include "model/BinaryIO.h"
#include "model/TempDirFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct CodecCase {
  const char* name;
  std::string data;
  std::string bytes;
};

// Each row is checked both ways. A carriage return already before a line feed is doubled, 0D 0A
// becoming 0D 0D 0A, and decoding drops just the one next to the line feed. Elsewhere it stays as
// it is.
const CodecCase kCodecCases[] = {
    {"line feed", std::string("\x0A", 1), std::string("\x0D\x0A", 2)},
    {"carriage return and line feed", std::string("\x0D\x0A", 2), std::string("\x0D\x0D\x0A", 3)},
    {"end-of-file mark is data",
     std::string("a\x1A"
                 "b",
                 3),
     std::string("a\x1A"
                 "b",
                 3)},
    {"lone carriage return",
     std::string("\x0D"
                 "x",
                 2),
     std::string("\x0D"
                 "x",
                 2)},
    {"trailing carriage return", std::string("x\x0D", 2), std::string("x\x0D", 2)},
    {"int32 ten", std::string("\0\0\0\x0A", 4), std::string("\0\0\0\x0D\x0A", 5)},
    {"empty", std::string(), std::string()},
};

TEST(ByteFormTest, EncodesAndDecodes) {
  for (const CodecCase& c : kCodecCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(encodeByteForm(c.data), c.bytes);
    EXPECT_EQ(decodeByteForm(c.bytes), c.data);
  }
}

TEST(ByteFormTest, FilesRoundTripEveryByte) {
  TempDir dir;
  std::string data;
  for (int i = 0; i < 256; ++i) {
    data += static_cast<char>(i);
  }
  // The counting run has no carriage return next to a line feed and none at the end; this tail
  // adds both.
  data += std::string("\x0D\x0A\x0A\x1A\x0D", 5);
  const std::string path = dir.file("all.dat");
  ASSERT_EQ(saveByteFormFile(plat::SystemPath::fromText(path), data), plat::SaveResult::ok);
  // Reads the raw file, so the encoding on disk is checked apart from the decoding below.
  EXPECT_EQ(TempDir::read(path), encodeByteForm(data));
  std::string back;
  ASSERT_TRUE(readByteFormFile(plat::SystemPath::fromText(path), back));
  EXPECT_EQ(back, data);
  EXPECT_FALSE(readByteFormFile(plat::SystemPath::fromText(dir.file("absent.dat")), back));
}

TEST(ByteFormTest, Int32TenIsStoredWithTheCarriageReturn) {
  std::ostringstream out;
  writeInt32(out, 10);
  EXPECT_EQ(encodeByteForm(out.str()), std::string("\0\0\0\x0D\x0A", 5));
}

}  // namespace
