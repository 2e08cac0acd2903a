/*
 * Checks the evaluation of atmospheric noise at a receiver, which turns the month's map, frequency
 * curves and spreads into one set of values per time block. The first test reads January's
 * coefficients and compares the 1 MHz medians with known values. The second fills the curves with
 * numbers that identify their own place, to show which hemisphere's sets are picked.
 */
#include "kernel/noise/BruitAtmospherique.h"
#include "kernel/run/KernelConstants.h"

#include "kernel/noise/NoiseSourceFixture.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>

namespace {

using namespace kernel;

constexpr double kCheckToleranceDb = 0.05;  // the published check values carry two decimals

// January, median atmospheric noise at 1 MHz of the six blocks (published check values).
TEST(BruitAtmospheriqueTest, NoiseAtOneMhzMatchesCheckValues) {
  auto source = std::make_unique<NoiseSource>();
  ASSERT_TRUE(readNoiseSource(noiseSourcePath(1), *source));
  // The last two rows are one place, since -77 + 360 = 283, and so must give equal noise.
  const struct {
    const char* name;
    double latitude_deg;
    double longitude_deg;
    double expected_db[kNoiseBlocks];
  } cases[] = {
      {"Paris", 48.8, 2.3, {71.56, 64.73, 28.36, 34.31, 59.44, 69.11}},
      {"39 N 77 W as held, west negative", 39.0, -77.0, {71.27, 63.18, 35.06, 40.92, 60.48, 71.47}},
      {"39 N 77 W as 283 E", 39.0, 283.0, {71.27, 63.18, 35.06, 40.92, 60.48, 71.47}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BruitAtmospherique noise = bruitAtmospheriqueRecepteur(
        source->carte, source->courbes, source->dispersion, c.longitude_deg * kDegToRad, c.latitude_deg * kDegToRad);
    for (int b = 0; b < kNoiseBlocks; ++b) {
      SCOPED_TRACE("block " + std::to_string(b + 1));
      EXPECT_NEAR(noise.fam_db[b], c.expected_db[b], kCheckToleranceDb);
    }
  }
}

// The second six sets of the frequency and spread curves are the southern hemisphere's.
TEST(BruitAtmospheriqueTest, SouthernReceiversTakeTheSouthernCurves) {
  auto source = std::make_unique<NoiseSource>();
  for (int s = 0; s < 12; ++s) {
    for (int i = 0; i < 7; ++i) {
      // Each number tells its set and position: C takes 0 to 6 and D 7 to 13 above 100 times the
      // set.
      source->courbes.C[s][i] = 100 * s + i;
      source->courbes.D[s][i] = 100 * s + 7 + i;
    }
    for (int i = 0; i < 5; ++i) {
      source->dispersion.dessus[s][i] = 1000 + 10 * s + i;
      source->dispersion.dessous[s][i] = 2000 + 10 * s + i;
    }
  }
  // Latitude 0 counts as north; anything below it starts at set 6.
  const struct {
    const char* name;
    double latitude_deg;
    int firstSet;
  } cases[] = {{"north", 10.0, 0}, {"equator", 0.0, 0}, {"south", -0.5, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BruitAtmospherique noise = bruitAtmospheriqueRecepteur(source->carte, source->courbes, source->dispersion,
                                                                 0.3, c.latitude_deg * kDegToRad);
    for (int b = 0; b < kNoiseBlocks; ++b) {
      // For the south and block index 2, s is 8, so the four checks expect 800, 813, 1084 and
      // 2080.
      const int s = c.firstSet + b;
      EXPECT_EQ(noise.c[b][0], 100 * s);
      EXPECT_EQ(noise.d[b][6], 100 * s + 13);
      EXPECT_EQ(noise.spreadAbove[b][4], 1000 + 10 * s + 4);
      EXPECT_EQ(noise.spreadBelow[b][0], 2000 + 10 * s);
    }
  }
}

}  // namespace
