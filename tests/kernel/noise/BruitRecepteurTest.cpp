#include "kernel/noise/BruitRecepteur.h"
#include "kernel/run/KernelConstants.h"

#include "kernel/noise/NoiseSourceFixture.h"

#include <gtest/gtest.h>

#include <memory>

#include <cmath>

namespace {

using namespace kernel;

constexpr double kNoiseToleranceDb = 0.005;
constexpr double kPublishedCheckToleranceDb = 0.05;  // the published check values carry two decimals

TEST(BruitRecepteurTest, ManMadeNoiseByCategory) {
  struct Case {
    char category;
    double frequency_mhz;
    double expected_db;
  };
  // ITU-R P.372 man-made noise, Fam = c - d log10(f MHz): city c = 76.8, residential 72.5,
  // rural 67.2 (d = 27.7), quiet rural 53.6 (d = 28.6). Worked by hand with
  // log10 2 = 0.30103, log10 5 = 0.69897, log10 30 = 1.47712.
  const Case cases[] = {
      {'A', 30.0, 35.884},  // 76.8 - 27.7 x 1.47712 = 76.8 - 40.916
      {'B', 30.0, 31.584},  // 72.5 - 40.916
      {'C', 30.0, 30.0},    // 67.2 - 40.916 = 26.3 raised to the floor
      {'D', 30.0, 30.0},    // 53.6 - 28.6 x 1.47712 = 11.4 raised to the floor
      {'A', 2.0, 68.461},   // 76.8 - 27.7 x 0.30103 = 76.8 - 8.339
      {'C', 5.0, 47.839},   // 67.2 - 27.7 x 0.69897 = 67.2 - 19.361
      {'D', 2.0, 44.991},   // 53.6 - 28.6 x 0.30103 = 53.6 - 8.609
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.category) + " at " + std::to_string(c.frequency_mhz));
    EXPECT_NEAR(bruitArtificiel(c.category, c.frequency_mhz), c.expected_db, kNoiseToleranceDb);
  }
  EXPECT_NEAR(bruitArtificiel('A', 30.0), 35.9, 0.05);
}

TEST(BruitRecepteurTest, GalacticNoiseFallsTwentyThreeDbPerDecade) {
  EXPECT_NEAR(bruitGalactique(1.0), 52.0, kNoiseToleranceDb);
  EXPECT_NEAR(bruitGalactique(10.0), 29.0, kNoiseToleranceDb);
  EXPECT_NEAR(bruitGalactique(20.0), 22.076, kNoiseToleranceDb);  // 52 - 23 x log10 20 = 52 - 23 x 1.30103
}

// January, block 1 at 48.8 N 2.3 E: the published frequency law of the month.
TEST(BruitRecepteurTest, MedianAtmosphericNoiseFollowsTheFrequencyLaw) {
  auto source = std::make_unique<NoiseSource>();
  ASSERT_TRUE(readNoiseSource(noiseSourcePath(1), *source));
  const BruitAtmospherique noise = bruitAtmospheriqueRecepteur(source->carte, source->courbes, source->dispersion,
                                                               2.3 * kDegToRad, 48.8 * kDegToRad);
  const struct {
    double frequency_mhz;
    double expected_db;
  } cases[] = {{1.0, 71.55}, {5.0, 52.23}, {10.0, 35.96}, {20.0, 3.46}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frequency_mhz);
    const SourcesBruit sources = bruitIndustriel('B', c.frequency_mhz, noise);
    EXPECT_NEAR(sources.fa_db[0], c.expected_db, kPublishedCheckToleranceDb);
    EXPECT_DOUBLE_EQ(sources.fm_db, bruitArtificiel('B', c.frequency_mhz));
    EXPECT_DOUBLE_EQ(sources.fg_db, bruitGalactique(c.frequency_mhz));
  }
}

// January set 1: upper spread 10.6 and 5.2 dB, lower spread 8.3 and 4.2 dB at 1 and 10 MHz.
TEST(BruitRecepteurTest, SpreadByProbability) {
  auto source = std::make_unique<NoiseSource>();
  ASSERT_TRUE(readNoiseSource(noiseSourcePath(1), *source));
  const BruitAtmospherique noise = bruitAtmospheriqueRecepteur(source->carte, source->courbes, source->dispersion,
                                                               2.3 * kDegToRad, 48.8 * kDegToRad);
  const double median[kNoiseBlocks] = {60.0, 61.0, 62.0, 63.0, 64.0, 65.0};
  const struct {
    int probability;
    double frequency_mhz;
    double expectedShift_db;
  } cases[] = {
      {50, 1.0, 0.0}, {50, 10.0, 0.0}, {90, 1.0, 10.6}, {90, 10.0, 5.2}, {10, 1.0, -8.3}, {10, 10.0, -4.2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.probability) + " % at " + std::to_string(c.frequency_mhz));
    double result[kNoiseBlocks];
    bruitAtmospheriqueFrequence(c.probability, c.frequency_mhz, median, noise, result);
    EXPECT_NEAR(result[0] - median[0], c.expectedShift_db, kPublishedCheckToleranceDb);
    if (c.probability == 50) {
      for (int b = 0; b < kNoiseBlocks; ++b) EXPECT_EQ(result[b], median[b]);
    }
  }
  // Between the deciles the shift grows with the normal-law distance from the median.
  double at70[kNoiseBlocks];
  double at90[kNoiseBlocks];
  bruitAtmospheriqueFrequence(70, 5.0, median, noise, at70);
  bruitAtmospheriqueFrequence(90, 5.0, median, noise, at90);
  EXPECT_GT(at70[2], median[2]);
  EXPECT_LT(at70[2], at90[2]);
}

TEST(BruitRecepteurTest, WholeChainAtOneFrequencyProbabilityAndHour) {
  auto source = std::make_unique<NoiseSource>();
  ASSERT_TRUE(readNoiseSource(noiseSourcePath(1), *source));
  const double lon = 2.3 * kDegToRad;
  const BruitAtmospherique noise =
      bruitAtmospheriqueRecepteur(source->carte, source->courbes, source->dispersion, lon, 48.8 * kDegToRad);
  // The median (50 %) at 5 MHz, 3000 Hz, a rural receiver, at 2 h local time (UT at longitude
  // 0): the centre of block 1, whose median is the published 52.23 dB above. By hand:
  // Fam = 67.2 - 27.7 log10 5 = 47.839, Fag = 52 - 23 log10 5 = 35.924; the powers add to
  // 10 log10(167109 + 60799 + 3912) = 53.651 dB; in 3000 Hz (34.771) at 5 MHz (20 log10 5 =
  // 13.979): 53.651 - 204 + 34.771 + 13.979 + 107.2 = 5.602 dB(uV/m). The published median
  // carries two decimals: 0.05 dB.
  EXPECT_NEAR(bruitRecepteur('C', 50, 2, 0.0, 5.0, 3000.0, noise), 5.602, kPublishedCheckToleranceDb);
  // A winter night at 5 MHz: atmospheric noise dominates a rural site.
  EXPECT_GT(bruitRecepteur('C', 50, 0, lon, 5.0, 3000.0, noise), bruitRecepteur('C', 50, 12, lon, 5.0, 3000.0, noise));
}

TEST(BruitRecepteurTest, LocalTimeInterpolatesBetweenBlockCentres) {
  const double fa[kNoiseBlocks] = {10.0, 20.0, 30.0, 40.0, 50.0, 60.0};
  const struct {
    const char* name;
    int hour;
    double longitude_deg;
    double expected_db;
  } cases[] = {
      {"local 1 h: 3/4 from block 6 (60) to block 1 (10)", 0, 15.0, 22.5},
      {"local 3 h: 1/4 from block 1 to block 2", 0, 45.0, 12.5},
      {"longitude -100 at 0 UT is 17 h 20, 5/6 from block 4 (40) to block 5 (50)", 0, -100.0, 48.333333},
      {"block centre 14 h", 14, 0.0, 40.0},
      {"local 23 h: 1/4 from block 6 (60) to block 1 (10)", 23, 0.0, 47.5},
      {"24 h wraps to midnight, half way from block 6 to 1", 20, 60.0, 35.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BruitHoraire r = bruitAtmospheriqueHoraire(c.hour, c.longitude_deg * kDegToRad, 10.0, 1.0, 0.0, 0.0, fa);
    EXPECT_NEAR(r.fa_db, c.expected_db, 1e-6);
  }
}

TEST(BruitRecepteurTest, TotalNoiseAddsPowersInTheBandwidth) {
  const double fa[kNoiseBlocks] = {40.0, 40.0, 40.0, 40.0, 40.0, 40.0};
  // Three equal sources of 40 dB add 10 log10 3 = 4.771 dB; the noise power in 3000 Hz is
  // 44.771 - 204 + 10 log10 3000 (34.771) = -124.458 dBW, the field for 10 MHz adds
  // 20 log10 10 (20) and 107.2: 2.742.
  const BruitHoraire r = bruitAtmospheriqueHoraire(12, 0.0, 10.0, 3000.0, 40.0, 40.0, fa);
  EXPECT_NEAR(r.noise_db, 2.742, 0.001);
  // One dominant source sets the total.
  const BruitHoraire loud = bruitAtmospheriqueHoraire(12, 0.0, 1.0, 1.0, 90.0, 0.0, fa);
  EXPECT_NEAR(loud.noise_db, 90.0 - 204.0 + 107.2, 0.01);
}

}  // namespace
