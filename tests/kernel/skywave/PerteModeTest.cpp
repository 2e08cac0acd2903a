#include "kernel/skywave/PerteMode.h"

#include "kernel/run/KernelConstants.h"
#include "kernel/skywave/ReflexionSol.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kernel;

constexpr double kLossToleranceDb = 1e-9;
// ITU-R P.533-14, section 5.2.1: Lz, the losses not otherwise included, 9.14 dB per mode.
constexpr double kLzP533_db = 9.14;

// A two-hop mode over average land, then sea: one reflection at the middle ground point;
// the last ground point is the receiver.
GeometrieMode twoHopMode() {
  GeometrieMode g;
  g.elevation_rad = 10.0 * kDegToRad;
  g.nSol = 2;
  g.sol[0].classe = 5;
  g.sol[1].classe = 3;
  return g;
}

TEST(PerteModeTest, LossAndFieldStrengthOfOneModeByHand) {
  const GeometrieMode g = twoHopMode();
  // Class 5 at 10 degrees and 10 MHz reflects with 3.19898 dB (Fresnel coefficients).
  const double ground_db = pertesReflexionSol(g, 10.0);
  EXPECT_NEAR(ground_db, 3.1989803344578744, 1e-6);
  // X = 0.5 and A = 2.0: L = 20 x 0.5 + 20 x 2.0 + 3.19898 + Lz, once for the mode
  // whatever its number of hops.
  const double loss_db = perteMode(0.5, 2.0, ground_db);
  EXPECT_NEAR(loss_db, 53.1989803344578744 + kLzP533_db, 1e-6);
  // 1.5 kW: 1.76091 + 104.8 + 0 - 62.33898 + (-40 floored to -30).
  EXPECT_NEAR(champMode(1.5, 0.0, -40.0, loss_db), 1.7609125905568124 + 104.8 - 62.3389803344578744 - 30.0, 1e-6);
}

TEST(PerteModeTest, OneHopModeHasNoGroundReflection) {
  GeometrieMode g = twoHopMode();
  g.nSol = 1;
  EXPECT_EQ(pertesReflexionSol(g, 10.0), 0.0);
  EXPECT_NEAR(perteMode(0.0, 1.0, 0.0), 20.0 + kLzP533_db, kLossToleranceDb);
}

// The monthly median of a mode open on the share S of the days, its signal spread about
// its median by sigma = 8 / 1.2816 = 6.2422 dB: L = -sigma PhiInv(1 - 0.5 / S).
// S = 0.9: PhiInv(0.4444) = -0.13971, 0.8721 dB; S = 0.75: PhiInv(0.3333) = -0.43073,
// 2.6887 dB; S = 0.6: PhiInv(0.1667) = -0.96742, 6.0388 dB, above a cap of 5 dB.
TEST(PerteModeTest, MedianLossOfTheDaysWhoseMufFallsBelowTheFrequency) {
  const struct {
    double share, cap_db, expected_db;
  } cases[] = {
      {1.0, 5.0, 0.0}, {0.9, 5.0, 0.8721}, {0.75, 8.0, 2.6887}, {0.6, 8.0, 6.0388},
      {0.6, 5.0, 5.0}, {0.5, 5.0, 5.0},    {0.5, 8.0, 8.0},     {0.2, 8.0, 8.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "S " << c.share << ", cap " << c.cap_db);
    EXPECT_NEAR(perteMedianeApprocheMuf_db(c.share, c.cap_db), c.expected_db, 0.001);
  }
}

// A mode whose MUF is 12 MHz on 10 % of the days, 10 MHz on half of them and 8 MHz on 90 %:
// at the deciles and the median S is 0.1, 0.5 and 0.9.
TEST(PerteModeTest, ShareOfOpenDaysFromTheMufDeciles) {
  const double deciles[kNombreDecilesMuf] = {12.0, 10.0, 8.0};
  const struct {
    double f;
    double expected_db;
  } cases[] = {
      {8.0, 0.8721},  // S = 0.9
      {10.0, 5.0},    // half the days: the cap
      {12.0, 5.0},    // S = 0.1
      {2.0, 0.0},     // far below: every day
      {9.0, 2.8573},  // z = 1 / (2 / 1.2816) = 0.6408: S = 0.7392, PhiInv(0.3236) = -0.45774
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    EXPECT_NEAR(perteApprocheMuf_db(c.f, deciles, 5.0), c.expected_db, 0.002);
  }
  const double unknown[kNombreDecilesMuf] = {};
  EXPECT_EQ(perteApprocheMuf_db(10.0, unknown, 5.0), 0.0);
  const double noMuf[kNombreDecilesMuf] = {1.0e20, 1.0e20, 1.0e20};
  EXPECT_EQ(perteApprocheMuf_db(10.0, noMuf, 5.0), 0.0);
}

// 8 dB for modes of the F layer alone (F-E-F elements, "M", count as F) on paths over
// 3000 km; 5 dB as soon as one hop is reflected by the E layer or by sporadic E, wherever that
// hop lies in the mode, and for modes of no F hop. Layer letters are read up to the eighth,
// or to the end of a shorter text.
TEST(PerteModeTest, CapOfTheLossJustAboveTheMuf) {
  const struct {
    const char* couches;
    double length_km, expected_db;
  } cases[] = {
      // the length, at its bound and on both sides
      {"FFXXXXXX", 4000.0, 8.0},
      {"FFXXXXXX", 3000.0, 5.0},
      {"FFXXXXXX", 3000.5, 8.0},
      {"FFXXXXXX", 2999.5, 5.0},
      {"FXXXXXXX", 3001.0, 8.0},
      // an F-E-F element counts as F
      {"MXXXXXXX", 4000.0, 8.0},
      {"MFXXXXXX", 6000.0, 8.0},
      {"FMFXXXXX", 8000.0, 8.0},
      {"MXXXXXXX", 3000.0, 5.0},
      // an E hop, first, after F hops or last of eight
      {"EFXXXXXX", 4000.0, 5.0},
      {"FEXXXXXX", 4000.0, 5.0},
      {"FFFEXXXX", 9000.0, 5.0},
      {"EEXXXXXX", 1000.0, 5.0},
      {"EEXXXXXX", 4000.0, 5.0},
      {"FFFFFFFE", 20000.0, 5.0},
      // a sporadic-E hop, alone, first, after F hops or between them
      {"SSXXXXXX", 4000.0, 5.0},
      {"SFXXXXXX", 4000.0, 5.0},
      {"FSXXXXXX", 4000.0, 5.0},
      {"FSFXXXXX", 7000.0, 5.0},
      {"FFFSXXXX", 9000.0, 5.0},
      {"FFFFFFFS", 20000.0, 5.0},
      // no F hop at all; the end of a shorter text
      {"XXXXXXXX", 4000.0, 5.0},
      {"F", 4000.0, 8.0},
      {"FF", 3000.0, 5.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.couches << " " << c.length_km);
    EXPECT_EQ(plafondApprocheMuf_db(c.couches, c.length_km), c.expected_db);
  }
}

// The bounds of the law: the whole month open (S = 1 and above, or unknown) loses nothing;
// just below S = 1 the loss starts from 0; at and below S = 0.5 it is the cap, whatever the
// cap. S = 0.99: PhiInv(0.49495) = -0.012660, 0.0790 dB; S = 0.9999: 0.00078 dB; S = 0.52
// under a cap of 20 dB: PhiInv(0.038462) = -1.76882, 11.0414 dB.
TEST(PerteModeTest, BoundsOfTheMedianLossNearTheMuf) {
  const struct {
    double share, cap_db, expected_db;
  } cases[] = {
      {1.0, 5.0, 0.0}, {1.5, 5.0, 0.0},     {0.99, 5.0, 0.0790},   {0.9999, 8.0, 0.00078},
      {0.5, 5.0, 5.0}, {0.5001, 8.0, 8.0},  {0.4999, 8.0, 8.0},    {0.0, 5.0, 5.0},
      {0.5, 3.0, 3.0}, {0.6, 20.0, 6.0388}, {0.52, 20.0, 11.0414},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "S " << c.share << ", cap " << c.cap_db);
    EXPECT_NEAR(perteMedianeApprocheMuf_db(c.share, c.cap_db), c.expected_db, 0.001);
  }
  EXPECT_EQ(perteMedianeApprocheMuf_db(std::nan(""), 5.0), 0.0);
}

// The share of open days from the MUF deciles: by the lower spread (median to the MUF of 90 %
// of the days) up to the median; with no spread, every day below the median and half of them
// from it on; no loss where the median MUF is not known (0 or less, or the 1e20 of no MUF).
TEST(PerteModeTest, ShareOfOpenDaysAtTheBoundsOfTheMufDeciles) {
  const double etroit[kNombreDecilesMuf] = {10.0, 10.0, 10.0};
  const double asymetrique[kNombreDecilesMuf] = {20.0, 10.0, 8.0};
  const double presqueAucune[kNombreDecilesMuf] = {9.99e18, 9.99e18, 9.99e18};
  const double aucune[kNombreDecilesMuf] = {1.0e19, 1.0e19, 1.0e19};
  const double infime[kNombreDecilesMuf] = {1.0e-6, 1.0e-6, 1.0e-6};
  const double nulle[kNombreDecilesMuf] = {0.0, 0.0, 0.0};
  const double negative[kNombreDecilesMuf] = {-1.0, -1.0, -1.0};
  const struct {
    const char* nom;
    const double (&muf)[kNombreDecilesMuf];
    double f, expected_db;
  } cases[] = {
      {"no spread, below", etroit, 9.99, 0.0},
      {"no spread, at the median", etroit, 10.0, 5.0},
      {"no spread, above", etroit, 10.01, 5.0},
      // the lower spread 2 / 1.2816 below the median, not the upper one 10 / 1.2816
      {"lower spread", asymetrique, 9.0, 2.8573},
      {"lower spread at the lower decile", asymetrique, 8.0, 0.8721},
      {"above the median", asymetrique, 10.5, 5.0},
      {"median just below 1e19", presqueAucune, 2.0e19, 5.0},
      {"median 1e19", aucune, 2.0e19, 0.0},
      {"median just above 0", infime, 10.0, 5.0},
      {"median 0", nulle, 10.0, 0.0},
      {"median below 0", negative, 10.0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nom);
    EXPECT_NEAR(perteApprocheMuf_db(c.f, c.muf, 5.0), c.expected_db, 0.002);
  }
}

TEST(PerteModeTest, FieldStrengthRisesTenDbForTenTimesThePower) {
  EXPECT_NEAR(champMode(10.0, 3.0, 2.0, 120.0) - champMode(1.0, 3.0, 2.0, 120.0), 10.0, kLossToleranceDb);
  EXPECT_EQ(gainPlancher(-31.0), -30.0);
  EXPECT_EQ(gainPlancher(-29.0), -29.0);
}

}  // namespace
