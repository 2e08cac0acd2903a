/*
 * Checks the evaluation of ionospheric maps against published values, a direct long double
 * summation and hand-made inputs. The two table-driven tests load a map for each row of the shared
 * case table, convert its angles to radians and evaluate it at several hours. Evaluation has three
 * routes: straight from coordinates and hour, from a point and an hour worked out beforehand, and
 * through a map folded for one point. The routes are compared for exact equality, so a change in
 * the order of floating-point operations in one must be matched in the others.
 */
#include "kernel/data/CoefficientTextFixture.h"

#include "kernel/geometry/AngleWrap.h"
#include "kernel/ionosphere/CarteIonospherique.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kernel;

// Check values published with the coefficient texts (three decimals).
constexpr double kTolerance = 0.0015;

// One map to load, the place to read it in degrees, and the values expected there at 0, 6, 12 and
// 18 h. The index and array strings are handed to the loader as they stand.
struct MapCase {
  const char* name;
  int month;
  const char* index;
  const char* array;
  int nT, nG, level;
  double lat_deg, lon_deg, mu_deg;
  double at00, at06, at12, at18;
};

const MapCase kCases[] = {
    {"foF2 low", 1, "if2(10)", "xf2(13,76,2)", 13, 76, 1, 51.5, 0.0, 60.0, 2.176, 0.883, 5.716, 2.300},
    {"foF2 high", 1, "if2(10)", "xf2(13,76,2)", 13, 76, 2, 51.5, 0.0, 60.0, 2.369, 0.877, 9.190, 3.841},
    {"M3000 low", 1, "ifm3(10)", "xfm3(9,49,2)", 9, 49, 1, 51.5, 0.0, 60.0, 3.031, 3.143, 3.699, 3.389},
    {"M3000 high", 1, "ifm3(10)", "xfm3(9,49,2)", 9, 49, 2, 51.5, 0.0, 60.0, 2.651, 2.773, 3.249, 3.074},
    {"hpF low", 1, "ihpo2(10)", "xhpo2(9,55,2)", 9, 55, 1, 51.5, 0.0, 60.0, 302.068, 258.611, 225.157, 244.815},
    {"hpF high", 1, "ihpo2(10)", "xhpo2(9,55,2)", 9, 55, 2, 51.5, 0.0, 60.0, 343.254, 286.644, 226.444, 231.282},
    {"Es median", 1, "ies(10)", "xes(7,61,2)", 7, 61, 1, 51.5, 0.0, 60.0, 2.331, 1.557, 2.581, 1.905},
    {"Es upper", 1, "iesu(10)", "xesu(5,55,2)", 5, 55, 1, 51.5, 0.0, 60.0, 4.007, 3.245, 3.225, 3.979},
    {"Es lower", 1, "iesl(10)", "xesl(5,55,2)", 5, 55, 1, 51.5, 0.0, 60.0, 1.392, 1.213, 1.810, 1.209},
    {"foF2 July south", 7, "if2(10)", "xf2(13,76,2)", 13, 76, 1, -12.0, 285.0, 0.5, 5.386, 2.830, 4.083, 5.598},
    {"Es July high", 7, "ies(10)", "xes(7,61,2)", 7, 61, 2, -12.0, 285.0, 0.5, 2.716, 0.826, 3.942, 8.215},
};

TEST(CarteIonospheriqueTest, MatchesThePublishedCheckValues) {
  for (const MapCase& c : kCases) {
    SCOPED_TRACE(c.name);
    carteUsk carte{};
    // A failed load ends the whole test, not just this case, as there would be no map to compare.
    ASSERT_TRUE(
        fixture::chargerCarte(fixture::cheminCoefficients(c.month), c.index, c.array, c.nT, c.nG, c.level, carte));
    const double expected[4] = {c.at00, c.at06, c.at12, c.at18};
    const PointCarte point = pointCarte(c.lon_deg * kDegToRad, c.lat_deg * kDegToRad, c.mu_deg * kDegToRad);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(6 * i);
      const double value =
          evaluerCarte(carte, c.lon_deg * kDegToRad, c.lat_deg * kDegToRad, c.mu_deg * kDegToRad, 6.0 * i);
      // The 0 h value sets the tolerance for the whole row: 302.068 exceeds 100, so the hpF rows
      // allow 0.15 and the others 0.0015.
      EXPECT_NEAR(value, expected[i], kTolerance * (c.at00 > 100.0 ? 100.0 : 1.0));
      // The point's terms and the hour's harmonics, computed once for every map, give the same bits.
      EXPECT_EQ(evaluerCarte(carte, point, heureCarteEntiere(6 * i)), value);
    }
  }
}

// The map summed function by function, each function's time series first, in long double
// (with the kernel's own degree, as the maps are read with it).
long double referenceSum(const carteUsk& carte, double lon, double lat, double mu, int hour) {
  // The hour angle is zero at 12 h: 0 h gives -180 degrees and 18 h gives 90.
  const long double t = (hour - 12.0L) * 15.0L * static_cast<long double>(kDegToRad);
  const int harmonics = static_cast<int>(carte.entete[9]);
  long double total = 0.0L;
  int k = 0;
  for (int m = 0; m < 9; ++m) {
    // Each entry is the last function of order m, inclusive. Since k runs on from one order to the
    // next, an entry below k leaves that order empty.
    const int last = static_cast<int>(carte.entete[m]);
    long double power = 1.0L;
    for (int first = k; k <= last; ++k) {
      // Column 0 is the constant; harmonic j has its cosine in column 2j - 1 and its sine in
      // column 2j.
      long double series = carte.valeur[k][0];
      for (int j = 1; j <= harmonics; ++j)
        series += carte.valeur[k][2 * j - 1] * std::cos(j * t) + carte.valeur[k][2 * j] * std::sin(j * t);
      long double weight = power * std::pow(std::cos(static_cast<long double>(lat)), m);
      // Above order 0 the functions come in pairs, cosine of longitude first, then sine, counted
      // from the order's first function.
      if (m > 0)
        weight *= ((k - first) % 2 == 0) ? std::cos(m * static_cast<long double>(lon))
                                         : std::sin(m * static_cast<long double>(lon));
      total += series * weight;
      // In order 0 the power of sin(mu) rises after each function, giving 1, s, s squared; in
      // higher orders it rises only after the sine, so both members of a pair share it.
      if (m == 0 || (k - first) % 2 == 1) power *= std::sin(static_cast<long double>(mu));
    }
  }
  return total;
}

TEST(CarteIonospheriqueTest, FoldedMapGivesTheSumOfEveryFunctionAtEachHour) {
  for (const MapCase& c : kCases) {
    SCOPED_TRACE(c.name);
    carteUsk carte{};
    ASSERT_TRUE(
        fixture::chargerCarte(fixture::cheminCoefficients(c.month), c.index, c.array, c.nT, c.nG, c.level, carte));
    const double lon = c.lon_deg * kDegToRad, lat = c.lat_deg * kDegToRad, mu = c.mu_deg * kDegToRad;
    // Folding depends on the point alone, so one folded map serves all 24 hours.
    const CarteRepliee repliee = replierCarte(carte, pointCarte(lon, lat, mu));
    EXPECT_EQ(repliee.harmoniques, (c.nT - 1) / 2);
    for (int h = 0; h < 24; ++h) {
      SCOPED_TRACE(h);
      const double folded = evaluerCarte(repliee, heureCarteEntiere(h));
      const long double reference = referenceSum(carte, lon, lat, mu, h);
      EXPECT_NEAR(folded, static_cast<double>(reference), 1e-12 * std::fabs(static_cast<double>(reference)) + 1e-12);
      // A point read at one hour gives the bits of a point read at all of them.
      EXPECT_EQ(evaluerCarte(carte, lon, lat, mu, h), folded);
    }
  }
}

TEST(CarteIonospheriqueTest, WholeHoursKeepTheHarmonicsOfTheirHour) {
  struct Case {
    int heure, attendue;
  };
  // Hours outside 0 to 23 are held at the nearest end, not wrapped: -1 reads as 0 and 24 as 23.
  const Case cases[] = {{0, 0}, {7, 7}, {23, 23}, {-1, 0}, {24, 23}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heure);
    const HeureCarte& gardee = heureCarteEntiere(c.heure);
    const HeureCarte calculee = heureCarte(static_cast<double>(c.attendue));
    for (int j = 1; j <= kHarmoniquesMax; ++j) {
      EXPECT_EQ(gardee.cosinus[j], calculee.cosinus[j]);
      EXPECT_EQ(gardee.sinus[j], calculee.sinus[j]);
    }
  }
  EXPECT_NEAR(heureCarte(18.0).cosinus[1], 0.0, 1e-7);  // T = 90 degrees at 18:00
  EXPECT_NEAR(heureCarte(18.0).sinus[2], 0.0, 1e-7);
  EXPECT_NEAR(heureCarte(18.0).sinus[1], 1.0, 1e-7);
}

TEST(CarteIonospheriqueTest, DamagedIndexVectorStaysInsideTheMap) {
  carteUsk carte{};
  carte.nA = 5;
  carte.nB = 3;
  // Entry 1 runs order 1 up to function 1000 though only rows 0 to 4 are filled, entry 2 ends
  // before it starts, and entry 9 asks for 99 harmonics.
  const double index[10] = {2, 1000, -7, 4, 4, 4, 4, 4, 4, 99};
  for (int i = 0; i < 10; ++i) carte.entete[i] = index[i];
  for (int g = 0; g < 5; ++g) carte.valeur[g][0] = 1.0;
  // Functions 0..2 (order 0) and one pair of order 1 at the equator, lon 0, mu 0:
  // 1 + 0 + 0 + cos(0) + 0 = 2.
  EXPECT_NEAR(evaluerCarte(carte, 0.0, 0.0, 0.0, 12.0), 2.0, 1e-12);
  // The rows still hold 1, so an exact zero shows that none of them is read into the sum.
  carte.nA = 0;
  EXPECT_EQ(evaluerCarte(carte, 0.0, 0.0, 0.0, 12.0), 0.0);
}

}  // namespace
