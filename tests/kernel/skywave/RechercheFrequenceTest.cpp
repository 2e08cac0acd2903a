/*
 * Checks the search for the frequency, from 2 to 50 MHz, at which a criterion meets a threshold,
 * and the screening factor found from the hops and the path length. The search takes the criterion
 * as a callable, with a letter for its kind: 'A' for a loss, 'S' for a signal-to-noise ratio.
 * Where it finds no crossing to close in on, it answers with one end of the band, and most cases
 * pin down which end.
 */
#include "kernel/skywave/RechercheFrequence.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kernel;

TEST(RechercheFrequenceTest, FindsWhereTheCriterionMeetsTheThreshold) {
  const struct {
    const char* name;
    char methode;
    CritereFrequence critere;
    double seuil;
    double expected_mhz;
    // Zero marks a case answered exactly by an end of the band; the criterion is compared with the
    // threshold only for the others.
    double tolerance_mhz;
  } cases[] = {
      {"loss falling through the maximum loss", 'A', [](double f) { return 140.0 - 2.0 * f; }, 100.0, 20.0, 0.15},
      {"loss, curved", 'A', [](double f) { return 60.0 + 900.0 / f; }, 110.0, 18.0, 0.2},
      {"S/N rising to the required ratio", 'S', [](double f) { return f - 10.0; }, 5.0, 15.0, 0.3},
      {"S/N never reaches the threshold", 'S', [](double f) { return f - 100.0; }, 5.0, 50.0, 0.0},
      {"S/N already above at 2 MHz", 'S', [](double f) { return 30.0 + f; }, 5.0, 2.0, 0.0},
      // Without a bracket 50 MHz needs both ends under the threshold (2 MHz may touch it).
      {"S/N falling through the threshold", 'S', [](double f) { return 20.0 - f; }, 5.0, 2.0, 0.0},
      {"S/N at the threshold at 2 MHz, below at 50", 'S', [](double f) { return 7.0 - f; }, 5.0, 50.0, 0.0},
      {"S/N just above at 2 MHz, below at 50", 'S', [](double f) { return 7.1 - f; }, 5.0, 2.0, 0.0},
      {"S/N below at 2 MHz, at the threshold at 50", 'S', [](double f) { return f / 10.0; }, 5.0, 2.0, 0.0},
      {"loss below the maximum at 2 MHz and falling", 'A', [](double f) { return 90.0 - f; }, 100.0, 2.0, 0.0},
      {"loss above the maximum everywhere, falling", 'A', [](double f) { return 200.0 - f; }, 100.0, 50.0, 0.0},
      // Over polar ice the ground reflections of a multi-hop mode lose more as the frequency
      // rises, and by night they can outweigh the absorption: the loss then rises.
      {"loss above the maximum everywhere, rising", 'A', [](double f) { return 110.0 + 0.5 * f; }, 95.0, 50.0, 0.0},
      {"loss below the maximum at 2 MHz, rising through it", 'A', [](double f) { return 94.0 + 0.13 * f; }, 100.0, 2.0,
       0.0},
      {"loss below the maximum everywhere, rising", 'A', [](double f) { return 80.0 + f / 5.0; }, 100.0, 2.0, 0.0},
      {"loss at the maximum at 2 MHz, falling", 'A', [](double f) { return 102.0 - f; }, 100.0, 2.0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double f = rechercheFrequence(c.critere, c.seuil, c.methode);
    EXPECT_NEAR(f, c.expected_mhz, c.tolerance_mhz);
    if (c.tolerance_mhz > 0.0) {
      // The search may stop within 0.3 dB of the threshold. The tolerances in MHz follow from the
      // slope: at 2 dB per MHz, 0.3 dB is 0.15 MHz. The 1e-9 leaves room for rounding.
      EXPECT_LE(std::fabs(c.critere(f) - c.seuil), 0.3 + 1e-9);
    }
  }
}

TEST(RechercheFrequenceTest, NarrowBracketEndsTheSearchAtAJump) {
  // The loss jumps across the threshold: no end ever comes within 0.3 dB.
  int calls = 0;
  // The threshold of 100 lies midway between 120 and 80, so both ends stay 20 dB away and only the
  // width of the bracket can end the search.
  const CritereFrequence step = [&calls](double f) {
    ++calls;
    return f < 17.3 ? 120.0 : 80.0;
  };
  const double f = rechercheFrequence(step, 100.0, 'A');
  EXPECT_NEAR(f, 17.3, 0.01);
  EXPECT_GE(f, 17.3);  // equally close ends give the upper one
  // Bounds the cost: halving 48 MHz thirteen times already leaves less than 0.01 MHz, so a search
  // still running after 24 calls is not closing in.
  EXPECT_LT(calls, 5 + 20);
}

TEST(RechercheFrequenceTest, ScreeningFactorByHopsAndHopLength) {
  const struct {
    const char* name;
    int hops;
    // Length of the whole path, shared among the hops: 3 hops over 2250 km make 750 km each. With
    // no hop there is nothing to divide by, and 100 is expected.
    double length_km;
    int expected;
  } cases[] = {
      {"one hop of 200 km", 1, 200.0, 100},
      {"one hop of 250 km", 1, 250.0, 110},
      {"1F at 3000 km", 1, 3000.0, 378},
      {"1F beyond the table", 1, 4000.0, 414},
      {"2F at 2000 km", 2, 2000.0, 200},
      {"3F at 600 km", 3, 600.0, 100},
      {"3F at 1500 km: zero column", 3, 1500.0, 0},
      {"3F at 2250 km", 3, 2250.0, 200},
      {"six hops use row 4", 6, 7000.0, 246},
      {"four hops of 1000 km", 4, 4000.0, 246},
      {"no hop: no factor", 0, 4000.0, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(facteurEcran(c.hops, c.length_km), c.expected);
  }
}

}  // namespace
