/*
 * Checks the search for the highest whole probability, from 30 to 95, whose band holds a
 * frequency. A linear band model supplies both the bands known beforehand and those the search
 * asks for through its callback, so the right answer can be computed directly and must not depend
 * on which probabilities the link lists. Other tests record the callback's arguments to bound how
 * many bands are asked for, since an answer alone would not show wasted work.
 */
#include "kernel/reliability/FiabiliteHeure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kernel {
namespace {

// A band that narrows as the probability rises: LUF = 4 + p/10, MUF = 30 - p/10 MHz.
BandeLiaison bandeModele(int p) { return {4.0 + p / 10.0, 30.0 - p / 10.0}; }

// The reliability this band gives: the highest whole p from 30 to 95 with f inside.
int fiabiliteAttendue(double f) {
  // Solves both band edges for p and keeps the smaller. At 8.35 MHz the LUF allows 43.5 and the
  // MUF 216.5, giving 43; at 28 MHz the MUF allows 20, which is below 30 and gives 0. The 1e-9
  // keeps a product that rounds just under a whole number from losing one.
  const int p = static_cast<int>(std::floor(std::min(10.0 * (f - 4.0), 10.0 * (30.0 - f)) + 1e-9));
  if (p < 30) return 0;
  return std::min(p, 95);
}

// Owns the arrays behind connues(), which passes pointers into these vectors: the object must
// outlive their use and the vectors must not grow meanwhile. The three run in parallel, one entry
// per probability.
struct Liaison {
  std::vector<int> probabilites;
  std::vector<double> muf, luf;
  BandesConnues connues() const {
    return {probabilites.data(), muf.data(), luf.data(), static_cast<int>(probabilites.size())};
  }
};

Liaison liaisonModele(std::vector<int> probabilites) {
  Liaison l{probabilites, {}, {}};
  for (int p : probabilites) {
    l.muf.push_back(bandeModele(p).muf_mhz);
    l.luf.push_back(bandeModele(p).luf_mhz);
  }
  return l;
}

TEST(FiabiliteHeureTest, HighestProbabilityInsideTheBand) {
  const double frequences[] = {2.0, 5.0, 7.5, 8.35, 10.0, 16.0, 25.0, 28.0, 40.0};
  constexpr int n = sizeof frequences / sizeof frequences[0];
  // The sets cover a single known band, a search that must go beyond the known ones at both ends,
  // and one with both ends known.
  for (const auto& probabilites : {std::vector<int>{50}, std::vector<int>{50, 90}, std::vector<int>{30, 60, 95}}) {
    SCOPED_TRACE(probabilites.size());
    const Liaison l = liaisonModele(probabilites);
    int fiabilite[n];
    fiabiliteHeure(l.connues(), frequences, n, bandeModele, fiabilite);
    for (int i = 0; i < n; ++i) {
      SCOPED_TRACE(frequences[i]);
      EXPECT_EQ(fiabilite[i], fiabiliteAttendue(frequences[i]));
    }
  }
}

TEST(FiabiliteHeureTest, OrderingAgainstTheKnownBands) {
  // Between LUF and MUF at 90 % gets at least 90; above the MUF at 30 % gets 0.
  const Liaison l = liaisonModele({30, 90});
  // The model band is 13 to 21 MHz at 90 % and 7 to 27 MHz at 30 %. So 26.9 lies between the two
  // cases, and the model gives it 31.
  const double frequences[] = {17.0, 26.9, 27.5};
  int fiabilite[3];
  fiabiliteHeure(l.connues(), frequences, 3, bandeModele, fiabilite);
  EXPECT_GE(fiabilite[0], 90);
  EXPECT_EQ(fiabilite[2], 0);
  EXPECT_GE(fiabilite[1], 30);
  EXPECT_LT(fiabilite[1], 90);
}

TEST(FiabiliteHeureTest, SettledByTheLinkProbabilitiesWithoutFurtherBands) {
  const Liaison l = liaisonModele({30, 95});
  const double frequences[] = {17.0, 3.0};  // inside at 95 %, outside at 30 %
  int fiabilite[2];
  int appels = 0;
  fiabiliteHeure(
      l.connues(), frequences, 2,
      [&](int p) {
        ++appels;
        return bandeModele(p);
      },
      fiabilite);
  EXPECT_EQ(fiabilite[0], 95);
  EXPECT_EQ(fiabilite[1], 0);
  // Both answers follow from the known bands, so the callback must stay unused.
  EXPECT_EQ(appels, 0);
}

TEST(FiabiliteHeureTest, HalvesBetweenTheLinkProbabilitiesThatBracketIt) {
  // Inside the band at 50 %, outside at 90 %: no band at 30 or 95 % is needed.
  const Liaison l = liaisonModele({50, 90});
  const double frequences[] = {10.0};
  int fiabilite[1];
  std::vector<int> demandees;
  fiabiliteHeure(
      l.connues(), frequences, 1,
      [&](int p) {
        demandees.push_back(p);
        return bandeModele(p);
      },
      fiabilite);
  // At 10 MHz the LUF, 4 + p/10, decides. 70 is outside, 60 inside with the LUF exactly at 10,
  // then 65, 62 and 61 are outside, which leaves 60. The midpoint of 60 and 65 is rounded down,
  // and a frequency on the edge counts as inside.
  EXPECT_EQ(demandees, (std::vector<int>{70, 60, 65, 62, 61}));
  EXPECT_EQ(fiabilite[0], 60);
}

TEST(FiabiliteHeureTest, MissingBandAtThirtyPercentGivesZero) {
  Liaison l = liaisonModele({30, 50});
  // Only the entry for 30 % is emptied. The band at 50 %, 9 to 25 MHz, still holds 10 MHz, yet the
  // result must be 0.
  l.muf[0] = 0.0;
  const double frequences[] = {10.0};
  int fiabilite[1];
  fiabiliteHeure(l.connues(), frequences, 1, bandeModele, fiabilite);
  EXPECT_EQ(fiabilite[0], 0);
}

TEST(FiabiliteHeureTest, NoModeAtAllGivesZeroEverywhere) {
  Liaison l = liaisonModele({50});
  l.muf[0] = 0.0;
  l.luf[0] = 0.0;
  const double frequences[] = {3.0, 10.0, 20.0};
  int fiabilite[3];
  fiabiliteHeure(
      l.connues(), frequences, 3, [](int) { return BandeLiaison{}; }, fiabilite);
  EXPECT_EQ(std::count(fiabilite, fiabilite + 3, 0), 3);
}

TEST(FiabiliteHeureTest, HalvingAsksFewBands) {
  const Liaison l = liaisonModele({50, 90});
  double frequences[39];
  for (int i = 0; i < 39; ++i) frequences[i] = 2.0 + i;
  int fiabilite[39];
  std::vector<int> demandees;
  fiabiliteHeure(
      l.connues(), frequences, 39,
      [&](int p) {
        demandees.push_back(p);
        return bandeModele(p);
      },
      fiabilite);
  for (int i = 0; i < 39; ++i) EXPECT_EQ(fiabilite[i], fiabiliteAttendue(frequences[i])) << i;
  // Asking for every whole probability from 30 to 95 would take 66 bands.
  EXPECT_LE(demandees.size(), 40u);  // the interval halvings serve every later frequency too
}

}  // namespace
}  // namespace kernel
