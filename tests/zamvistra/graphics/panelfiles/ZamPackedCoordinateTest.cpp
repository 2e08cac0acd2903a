/*
 * Checks the packed form of coordinates both ways: the 32 bits of the value go out in groups of
 * seven, lowest first, each with its high bit set, and a zero byte ends them.
 */
#include "zamvistra/graphics/internal/ZamPackedCoordinate.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::string text(const std::vector<int>& bytes) {
  std::string s;
  for (int b : bytes) s += char(b);
  return s;
}

TEST(ZamPackedCoordinateTest, CoordinatesGoOutLowGroupFirstAndComeBackAlike) {
  // 300 is 2 * 128 + 44, so its bytes are 44 + 128 = 172, 2 + 128 = 130 and the closing 0.
  struct Case {
    std::int32_t value;
    std::vector<int> bytes;
  } cases[] = {
      {0, {0}},
      {1, {129, 0}},
      {127, {255, 0}},
      {128, {128, 129, 0}},
      {300, {172, 130, 0}},
      {-1, {255, 255, 255, 255, 143, 0}},
      {INT32_MIN, {128, 128, 128, 128, 136, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    std::ostringstream out;
    ZamWritePackedCoordinate(out, c.value);
    EXPECT_EQ(out.str(), text(c.bytes));
    // The added text shows that reading stops just past the zero byte.
    std::istringstream in(out.str() + "rest");
    std::int32_t read = 12345;
    ASSERT_TRUE(ZamReadPackedCoordinate(in, read));
    EXPECT_EQ(read, c.value);
    EXPECT_EQ(in.get(), 'r');
  }
}

TEST(ZamPackedCoordinateTest, BrokenOrOversizedCoordinatesFailTheStream) {
  const std::vector<int> cases[] = {
      {},                                 // nothing
      {172, 130},                         // no end byte
      {44, 0},                            // a group without its high bit
      {255, 255, 255, 255, 144, 0},       // 33 bits: one past the limit
      {128, 128, 128, 128, 128, 129, 0},  // a sixth group
  };
  for (const std::vector<int>& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    std::istringstream in(text(bytes));
    std::int32_t value = 7;
    EXPECT_FALSE(ZamReadPackedCoordinate(in, value));
    EXPECT_TRUE(in.fail());
    // A failed read leaves the caller's value as it was.
    EXPECT_EQ(value, 7);
  }
}

}  // namespace
