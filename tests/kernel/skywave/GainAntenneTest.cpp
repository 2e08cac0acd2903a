/*
 * Checks antenna gains in dB against values obtained without the kernel's own code. gainAntenneUIT
 * is tried on monopoles over several grounds, and integralesSinCos on known integrals. A synthetic
 * diagram tests gainDiagramme alone, then gainAntenne, which works from the description's type and
 * holds the result at or above -30 dB.
 */
#include "kernel/skywave/GainAntenne.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kernel;

constexpr double kToleranceDb = 0.01;

// Expected gains computed independently: complex Fresnel coefficient of the
// ground, sine and cosine integrals by numerical quadrature, exact pi.
TEST(GainAntenneTest, MonopoleMatchesAnIndependentComputation) {
  struct Case {
    const char* name;
    // A negative height is in wavelengths and a positive one in metres: -0.25 at 10 MHz is about
    // 7.5 m, while 5.0 is 5 m at any frequency.
    double elevation_deg, f_mhz, sigma, epsilon, height, extra_db;
    double gain_db;
  };
  const Case cases[] = {
      {"quarter wave, 1 deg", 1.0, 10.0, 0.01, 10.0, -0.25, 0.0, -18.4198},
      {"quarter wave, 10 deg", 10.0, 10.0, 0.01, 10.0, -0.25, 0.0, -2.8754},
      {"quarter wave, 30 deg", 30.0, 10.0, 0.01, 10.0, -0.25, 0.0, -0.5812},
      {"quarter wave, 60 deg", 60.0, 10.0, 0.01, 10.0, -0.25, 0.0, -5.3086},
      {"quarter wave, 85 deg", 85.0, 10.0, 0.01, 10.0, -0.25, 0.0, -20.8093},
      {"5 m at 7 MHz plus 2 dB", 20.0, 7.0, 0.01, 10.0, 5.0, 2.0, -5.4517},
      {"short monopole over sea", 20.0, 7.0, 5.0, 80.0, -0.1, 0.0, -6.3933},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The function overwrites this argument; starting at 99 makes any use of the caller's value
    // show up as a large error in the gain.
    double correction = 99.0;
    EXPECT_NEAR(gainAntenneUIT(c.elevation_deg, c.f_mhz, c.sigma, c.epsilon, c.height, c.extra_db, correction),
                c.gain_db, kToleranceDb);
  }
}

TEST(GainAntenneTest, LowHeightCorrectionAndFloor) {
  double correction = 0.0;
  gainAntenneUIT(30.0, 10.0, 0.01, 10.0, -0.25, 0.0, correction);
  EXPECT_NEAR(correction, -0.5732, 1e-4);
  gainAntenneUIT(30.0, 10.0, 0.01, 10.0, -0.5, 0.0, correction);
  // Exactly zero also proves that each call sets the correction afresh, since the previous call
  // left -0.5732 in it.
  EXPECT_EQ(correction, 0.0);
  // Grazing ray over a perfect conductor: the pattern vanishes, the floor holds.
  const double g = gainAntenneUIT(0.0, 7.0, 1.0e6, 80.0, -0.25, 0.0, correction);
  // The floor of 1e-5, or -50 dB, holds the pattern before the correction is added, so the total
  // may differ from -50. The correction read here is the one the call above has just set.
  EXPECT_NEAR(g, 10.0 * std::log10(1.0e-5) + correction, 0.01);
}

TEST(GainAntenneTest, SineAndCosineIntegralsAroundOne) {
  // Si(1) = 0.946083, Ci(1) = 0.337404.
  double ci = 0.0, si = 0.0;
  integralesSinCos(1.0, ci, si);
  EXPECT_NEAR(si, 0.946083, 2e-4);
  EXPECT_NEAR(ci, 0.337404, 2e-4);
  // The integrals move by 0.00084 and 0.00054 between 0.999 and 1, more than the tolerance, so a
  // result carried over from the other argument would fail.
  integralesSinCos(0.999, ci, si);
  EXPECT_NEAR(si, 0.945241, 2e-4);
  EXPECT_NEAR(ci, 0.336863, 2e-4);
  // For a small argument the first terms count even below the series' threshold.
  integralesSinCos(0.01, ci, si);
  // The last term is -x^2 / 4 = -0.000025, which the 1e-7 tolerance would miss if it were dropped.
  // The next term of Si, x^3 / 18 = 5.6e-8, is below that tolerance, so x alone serves.
  EXPECT_NEAR(ci, 0.5772157 + std::log(0.01) - 0.000025, 1e-7);
  EXPECT_NEAR(si, 0.01, 1e-7);
  integralesSinCos(10.0, ci, si);
  EXPECT_NEAR(si, 1.658348, 2e-4);
  EXPECT_NEAR(ci, -0.045456, 2e-4);
}

// A diagram whose gains are linear in frequency and elevation, so any
// interpolation between grid points is exact; the opposite direction is
// 20 dB lower.
descriptionAntenne diagrammeLineaire() {
  descriptionAntenne a{};
  a.type = kAntenneDiagramme;
  a.fMin_mhz = 2.0;
  a.fMax_mhz = 30.0;
  a.fPas_mhz = 4.0;
  // The counts must agree with the limits and steps, and with the loops below: (30 - 2) / 4 + 1 =
  // 8 frequencies and 60 / 10 + 1 = 7 elevations.
  a.nombreFrequences = 8;
  a.eMin_deg = 0.0;
  a.eMax_deg = 60.0;
  a.ePas_deg = 10.0;
  a.nombreElevations = 7;
  a.nombreDirections = 2;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 7; ++j) {
      const double f = 2.0 + 4.0 * i, e = 10.0 * j;
      a.gain_db[i][0][j] = 0.5 * f - 0.1 * e;
      a.gain_db[i][1][j] = 0.5 * f - 0.1 * e - 20.0;
    }
  return a;
}

TEST(GainAntenneTest, MeasuredDiagramInterpolatesBetweenGridPoints) {
  const descriptionAntenne a = diagrammeLineaire();
  struct Case {
    const char* name;
    double f_mhz, elevation_deg;
    // The mode number selects the direction: 1 and 3 read direction 0, 24 reads direction 1.
    int mode;
    double gain_db;
  };
  // Expected gains are 0.5 f - 0.1 e at the frequency actually used: 1.5 MHz is held at 2 MHz,
  // giving 0 dB, where extending the line would give -0.25 dB.
  const Case cases[] = {
      {"grid point", 10.0, 20.0, 1, 5.0 - 2.0},
      {"between grid points", 12.0, 25.0, 3, 6.0 - 2.5},
      {"below the first frequency takes 2 MHz", 1.5, 10.0, 1, 1.0 - 1.0},
      {"above 30 MHz takes 30 MHz", 35.0, 10.0, 1, 15.0 - 1.0},
      {"top elevation", 14.0, 60.0, 1, 7.0 - 6.0},
      {"long-path mode, opposite direction", 12.0, 25.0, 24, 6.0 - 2.5 - 20.0},
      {"above the diagram", 10.0, 61.0, 1, kGainHorsDiagramme_db},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(gainDiagramme(a, c.f_mhz, c.mode, c.elevation_deg), c.gain_db, 1e-9);
  }
  // The marker for an elevation outside the diagram does not reach callers of gainAntenne, which
  // get the floor instead.
  EXPECT_DOUBLE_EQ(gainAntenne(a, 10.0, 1, 61.0), -30.0);
}

TEST(GainAntenneTest, ConstantGainIsRaisedToTheFloor) {
  descriptionAntenne a{};
  a.type = kAntenneGainConstant;
  a.gainConstant_db = -10;
  EXPECT_DOUBLE_EQ(gainAntenne(a, 10.0, 1, 12.0), -10.0);
  a.gainConstant_db = -45;
  EXPECT_DOUBLE_EQ(gainAntenne(a, 10.0, 1, 12.0), -30.0);
}

}  // namespace
