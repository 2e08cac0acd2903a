#include "kernel/groundwave/LimiteOndeSol.h"

#include <gtest/gtest.h>

namespace kernel {
namespace {

struct CasLimite {
  const char* nom;
  char methode;
  double seuil_db;
  double pente;  // criterion = origine + pente * f
  double origine;
  double limite_mhz;  // expected limit
  double tolerance_mhz;
};

constexpr CasLimite kCas[] = {
    // The signal-to-noise ratio falls with frequency through the required ratio at 40 MHz.
    {"S/B croise", 'S', 20.0, -1.0, 60.0, 40.0, 0.3},
    // The loss rises with frequency through the maximum loss at 25 MHz.
    {"perte croise", 'A', 100.0, 2.0, 50.0, 25.0, 0.15},
    {"S/B partout suffisant", 'S', 20.0, -0.1, 60.0, 50.0, 0.0},
    {"S/B jamais suffisant", 'S', 20.0, -1.0, 10.0, -1.0, 0.0},
    {"perte partout faible", 'A', 100.0, 0.5, 40.0, 50.0, 0.0},
    {"perte partout forte", 'A', 100.0, 0.5, 120.0, -1.0, 0.0},
    // A ratio that rises with frequency has no bracket: the highest frequency meeting it counts.
    {"S/B croissant", 'S', 20.0, 1.0, 0.0, 50.0, 0.0},
    // A short link: the noise falls faster than the loss grows, so the ratio rises with
    // frequency; met everywhere, the ground wave carries the whole grid.
    {"S/B croissant partout suffisant", 'S', 10.0, 0.2, 30.0, 50.0, 0.0},
    {"S/B croissant jamais suffisant", 'S', 60.0, 0.2, 30.0, -1.0, 0.0},
    // The same with a loss that falls with frequency (a receiver next to the transmitter).
    {"perte decroissante partout faible", 'A', 100.0, -1.0, 90.0, 50.0, 0.0},
    {"perte decroissante partout forte", 'A', 100.0, -1.0, 160.0, -1.0, 0.0},
    {"perte nulle partout", 'A', 100.0, 0.0, 0.0, 50.0, 0.0},
};

TEST(LimiteOndeSolTest, FindsTheHighestFrequencyMeetingTheCriterion) {
  for (const CasLimite& c : kCas) {
    SCOPED_TRACE(c.nom);
    int evaluations = 0;
    const LimitesOndeSol r = ondeSolFiabilite(c.methode, c.seuil_db, [&](double f) {
      ++evaluations;
      return c.origine + c.pente * f;
    });
    EXPECT_NEAR(r.limite_mhz, c.limite_mhz, c.tolerance_mhz);
    EXPECT_LE(evaluations, 5 + 12);  // the grid, then at most a dozen halvings
    if (c.limite_mhz > 1.0) {
      EXPECT_EQ(r.basse_mhz, 2.0);
      EXPECT_TRUE(r.bande());
    } else {
      EXPECT_FALSE(r.bande());
    }
  }
}

TEST(LimiteOndeSolTest, LastBracketOfTheGridWins) {
  // Meets the criterion below 8 MHz, fails from 8 to 20 MHz, meets again from 20 to 44 MHz.
  const LimitesOndeSol r = ondeSolFiabilite('S', 10.0, [](double f) {
    if (f < 8.0) return 15.0;
    if (f < 20.0) return 5.0;
    return f < 44.0 ? 15.0 : 5.0;
  });
  EXPECT_NEAR(r.limite_mhz, 44.0, 0.01);
}

}  // namespace
}  // namespace kernel
