#include "kernel/skywave/MemoCroissant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kernel {
namespace {

// Thousands of keys: every one kept with its own value however often the memo doubled its
// slots, which stay at least twice the values and grow with them, not beforehand.
TEST(MemoCroissantTest, KeepsEveryValueAsItGrows) {
  MemoCroissant<std::string> memo;
  EXPECT_EQ(memo.cases(), 0u);
  const auto cle = [](int i) { return CleMemo::de(2.0 + i * 0.01, static_cast<std::uint64_t>(i % 7)); };
  for (int i = 0; i < 5000; ++i) {
    ASSERT_EQ(memo.trouve(cle(i)), nullptr) << i;
    EXPECT_EQ(memo.garde(cle(i), std::to_string(i)), std::to_string(i));
    EXPECT_GE(memo.cases(), 2 * memo.taille());
    EXPECT_LE(memo.cases(), 4 * memo.taille() + 16);
  }
  EXPECT_EQ(memo.taille(), 5000u);
  for (int i = 0; i < 5000; ++i) {
    const std::string* valeur = memo.trouve(cle(i));
    ASSERT_NE(valeur, nullptr) << i;
    EXPECT_EQ(*valeur, std::to_string(i));
  }
}

// A frequency one bit away, or the same frequency with another second word, is another key.
TEST(MemoCroissantTest, KeysAreExact) {
  MemoCroissant<double> memo;
  memo.garde(CleMemo::de(14.0, 3), 1.0);
  EXPECT_EQ(memo.trouve(CleMemo::de(std::nextafter(14.0, 15.0), 3)), nullptr);
  EXPECT_EQ(memo.trouve(CleMemo::de(14.0, 4)), nullptr);
  EXPECT_EQ(memo.trouve(CleMemo::de(14.0)), nullptr);
  ASSERT_NE(memo.trouve(CleMemo::de(14.0, 3)), nullptr);
  EXPECT_EQ(*memo.trouve(CleMemo::de(14.0, 3)), 1.0);
}

}  // namespace
}  // namespace kernel
