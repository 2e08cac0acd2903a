#include "kernel/ionosphere/EcranCoucheE.h"

#include "kernel/ionosphere/CoucheE.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace kernel;

constexpr int kStudyHour = 12;

TEST(EcranCoucheETest, HighestCrossingTimesTheFactorAtEachProbability) {
  GeometrieMode g;
  listeModes(1, 0.1, 0.8, 1000.0, 1.0, nullptr, g);
  ASSERT_EQ(g.nTraverseeE, 2);
  double median = 0.0;
  for (int j = 0; j < g.nTraverseeE; ++j)
    median = std::max(median, foE(g.traverseeE[j].lon_rad, g.traverseeE[j].lat_rad, 6, 100, kStudyHour));
  median *= 1.80;  // 1F over 1000 km: column 4 of row 1

  const int probabilites[] = {30, 50, 90};
  double ecran[kMaxProbabilities][kHours] = {};
  frequenceEcran(g, 1000.0, 6, 100, 3, probabilites, kStudyHour, kStudyHour, ecran);
  EXPECT_NEAR(ecran[0][kStudyHour], 0.98 * median, 1e-9);
  EXPECT_NEAR(ecran[1][kStudyHour], median, 1e-9);
  EXPECT_NEAR(ecran[2][kStudyHour], 1.04 * median, 1e-9);
  EXPECT_EQ(ecran[1][kStudyHour + 1], 0.0);  // hours outside the study are left alone
}

TEST(EcranCoucheETest, NightScreeningIsTheFloorOfFoETimesTheFactor) {
  // June, IR5 100, 0 h UT: both crossing points of a 1F hop of 1000 km from 46 S 6 E lie in
  // the southern winter's night (sun 150 degrees or more from the zenith, set for 7 hours),
  // where foE keeps its floor 0.38 sqrt(1 + 0.0065 x 100) = 0.38 x 1.284523 = 0.488119 MHz.
  // With the factor 1.80 (1F over 1000 km) the median screening frequency is 0.878614 MHz;
  // at 30 % x 0.98 = 0.861042, at 90 % x 1.04 = 0.913759.
  GeometrieMode g;
  listeModes(1, 0.1, -0.8, 1000.0, 1.0, nullptr, g);
  ASSERT_EQ(g.nTraverseeE, 2);
  const int probabilites[] = {30, 50, 90};
  double ecran[kMaxProbabilities][kHours] = {};
  frequenceEcran(g, 1000.0, 6, 100, 3, probabilites, 0, 0, ecran);
  EXPECT_NEAR(ecran[0][0], 0.861042, 1e-5);
  EXPECT_NEAR(ecran[1][0], 0.878614, 1e-5);
  EXPECT_NEAR(ecran[2][0], 0.913759, 1e-5);
}

TEST(EcranCoucheETest, EModeIsNotScreened) {
  GeometrieMode g;
  listeModes(8, 0.1, 0.8, 1000.0, 1.0, nullptr, g);
  ASSERT_EQ(g.nTraverseeE, 0);
  const int probabilites[] = {50};
  double ecran[kMaxProbabilities][kHours] = {};
  ecran[0][kStudyHour] = 7.0;
  frequenceEcran(g, 1000.0, 6, 100, 1, probabilites, kStudyHour, kStudyHour, ecran);
  EXPECT_EQ(ecran[0][kStudyHour], 0.0);
}

// The factor's row is the mode's number of hops and its column the length of one hop,
// whatever the mode's row in the mode table: a mixed F-E+F mode over 4000 km makes two
// hops of 2000 km (factor 3.15, where the table's row 20 gave 1.0), the long-path 6F
// six hops (row 4), E+F two hops, of which only the F hop crosses the E layer.
TEST(EcranCoucheETest, FactorOfTheModesHopsAndHopLength) {
  const struct {
    int mode;
    double length_km;
    double factor;
  } cases[] = {
      {20, 4000.0, 3.15},   // F-E+F: 2 hops of 2000 km, row 2 column 8
      {22, 7000.0, 3.73},   // F-E+2F: 3 hops of 2333 km, row 3 column 9
      {11, 3000.0, 2.60},   // E+F: 2 hops of 1500 km, row 2 column 6
      {24, 18000.0, 4.51},  // long-path 6F: 6 hops of 3000 km, row 4 column 12
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(tableModes(c.mode).nom);
    GeometrieMode g;
    listeModes(c.mode, 0.1, 0.8, c.length_km, 1.0, nullptr, g);
    ASSERT_GT(g.nTraverseeE, 0);
    double highest = 0.0;
    for (int j = 0; j < g.nTraverseeE; ++j)
      highest = std::max(highest, foE(g.traverseeE[j].lon_rad, g.traverseeE[j].lat_rad, 6, 100, kStudyHour));
    const int probabilites[] = {50};
    double ecran[kMaxProbabilities][kHours] = {};
    frequenceEcran(g, c.length_km, 6, 100, 1, probabilites, kStudyHour, kStudyHour, ecran);
    EXPECT_NEAR(ecran[0][kStudyHour], c.factor * highest, 1e-9);
  }
}

}  // namespace
