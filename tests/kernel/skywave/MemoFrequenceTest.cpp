#include "kernel/skywave/MemoFrequence.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kernel {
namespace {

TEST(MemoFrequenceTest, ComputesEachFrequencyOnceWhileItIsKept) {
  int appels = 0;
  const MemoFrequence memo([&appels](double f) {
    ++appels;
    return std::log10(f) * 3.0;
  });
  const double grille[] = {2.0, 14.0, 26.0, 38.0, 50.0};
  for (int passe = 0; passe < 3; ++passe) {
    for (double f : grille) EXPECT_EQ(memo(f), std::log10(f) * 3.0);
  }
  EXPECT_EQ(appels, 5);
  // A frequency one bit away is another frequency.
  const double voisine = std::nextafter(14.0, 15.0);
  EXPECT_EQ(memo(voisine), std::log10(voisine) * 3.0);
  EXPECT_EQ(appels, 6);
}

// Many more frequencies than a mode's searches ask for: each computed once, never mixed up.
TEST(MemoFrequenceTest, ManyFrequenciesKeepTheirOwnValues) {
  int appels = 0;
  const auto calcul = MemoFrequence::partage([&appels](double f) {
    ++appels;
    return f * f + 1.0;
  });
  for (int passe = 0; passe < 2; ++passe) {
    for (int i = 0; i < 500; ++i) {
      const double f = 2.0 + i * 0.0961;
      EXPECT_EQ(calcul(f), f * f + 1.0);
    }
  }
  EXPECT_EQ(appels, 500);
}

}  // namespace
}  // namespace kernel
