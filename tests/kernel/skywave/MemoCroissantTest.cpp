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

// The slots start at 16 with the first value and double when a value would fill more than
// half of them: 8 values in 16 slots, the 9th in 32.
TEST(MemoCroissantTest, SlotsDoubleWhenAValueWouldFillMoreThanHalf) {
  const struct {
    std::size_t valeurs, cases;
  } cases[] = {{0, 0}, {1, 16}, {7, 16}, {8, 16}, {9, 32}, {16, 32}, {17, 64}, {32, 64}, {33, 128}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.valeurs);
    MemoCroissant<int> memo;
    for (std::size_t i = 0; i < c.valeurs; ++i) memo.garde(CleMemo::de(3.0 + static_cast<double>(i)), 0);
    EXPECT_EQ(memo.cases(), c.cases);
  }
}

// Keys are exact: a frequency one bit away, of the other sign, or the same frequency with
// another second word is another key. Keys alike in all but one part are kept by the hundred
// in one memo among other keys, so that a search passes many kept keys before it reaches an
// empty slot: each key finds its own value and none of its kin does, whichever part tells
// them apart.
struct FamilleDeCles {
  const char* nom;
  CleMemo (*cle)(int i);  // kept for i = 0..299, never for i = 300..599
};

const FamilleDeCles kFamilles[] = {
    // one frequency, many second words (low bits, then high bits only)
    {"second word", [](int i) { return CleMemo::de(14.0, static_cast<std::uint64_t>(i)); }},
    {"second word's high bits", [](int i) { return CleMemo::de(14.0, static_cast<std::uint64_t>(i) << 40); }},
    // one word, frequencies whose bits differ only in the high half (1 + i / 1024 MHz)
    {"frequency's high bits", [](int i) { return CleMemo::de(1.0 + i / 1024.0, 3); }},
    // one word, frequencies whose bits differ only in the low half (i bits above 14 MHz)
    {"frequency's low bits",
     [](int i) {
       double f = 14.0;
       for (int n = 0; n < i; ++n) f = std::nextafter(f, 15.0);
       return CleMemo::de(f, 3);
     }},
    // the sign alone: +f kept, -f never
    {"frequency's sign", [](int i) { return CleMemo::de(i < 300 ? 2.0 + i : -(2.0 + (i - 300)), 3); }},
};

TEST(MemoCroissantTest, KeysAreExact) {
  for (const FamilleDeCles& famille : kFamilles) {
    SCOPED_TRACE(famille.nom);
    MemoCroissant<int> memo;
    // Other keys first, so that the slots a family's keys come to are often taken.
    for (int k = 0; k < 600; ++k) memo.garde(CleMemo::de(1000.0 + k * 0.37, 99), -1);
    for (int i = 0; i < 300; ++i) memo.garde(famille.cle(i), i);
    for (int i = 0; i < 300; ++i) {
      const int* valeur = memo.trouve(famille.cle(i));
      ASSERT_NE(valeur, nullptr) << "kept key " << i;
      EXPECT_EQ(*valeur, i) << "kept key " << i;
    }
    for (int i = 300; i < 600; ++i) EXPECT_EQ(memo.trouve(famille.cle(i)), nullptr) << "key never kept " << i;
  }
}

}  // namespace
}  // namespace kernel
