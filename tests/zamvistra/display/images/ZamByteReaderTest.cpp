/*
 * Checks a cursor over a byte string and the helper that fills such a string from a stream.
 * Multi-byte reads are little-endian, and a read, skip or seek that would pass the end fails.
 */
#include "zamvistra/display/internal/ZamByteReader.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(ZamByteReaderTest, ReadsStopAtTheEndWithoutConsuming) {
  const std::string bytes("\x01\x02\x03\x04\x05", 5);
  ZamByteReader in(bytes);
  std::uint16_t half = 0;
  std::uint32_t word = 0;
  ASSERT_TRUE(in.readLe16(half));
  EXPECT_EQ(half, 0x0201);
  // Three bytes remain where four are needed, so the position has to stay at 2 for the skip below
  // to reach the last byte.
  EXPECT_FALSE(in.readLe32(word));
  EXPECT_EQ(in.position(), 2u);
  ASSERT_TRUE(in.skip(2));
  EXPECT_EQ(in.get(), 5);
  EXPECT_EQ(in.get(), -1);
  EXPECT_EQ(in.peek(), -1);
  EXPECT_FALSE(in.skip(1));
  EXPECT_TRUE(in.seek(1));
  EXPECT_TRUE(in.readLe32(word));
  EXPECT_EQ(word, 0x05040302u);
  // Position 5, just behind the last byte, is a valid target; 6 is not.
  EXPECT_FALSE(in.seek(6));
  EXPECT_TRUE(in.seek(5));
  EXPECT_TRUE(in.atEnd());
}

TEST(ZamByteReaderTest, StreamsAreTakenInWholeUpToTheLimit) {
  struct Case {
    std::size_t size;
    std::size_t limit;
    bool taken;
  };
  // The limit is inclusive: 10 bytes pass a limit of 10, while 11 are refused rather than cut.
  const Case cases[] = {{0, 10, true}, {10, 10, true}, {11, 10, false}, {40000, 40000, true}, {40000, 39999, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    std::istringstream stream(std::string(c.size, 'x'));
    std::string bytes;
    EXPECT_EQ(ZamReadStreamBytes(stream, bytes, c.limit), c.taken);
    if (c.taken) {
      EXPECT_EQ(bytes.size(), c.size);
    }
  }
}
