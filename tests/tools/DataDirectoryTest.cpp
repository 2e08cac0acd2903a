// The data directory the build made (<build>/kernel/data), read by the kernel's own loaders
// and evaluated by the kernel's own models: every file loads, and the values are physically
// right.

#include "DataDirectoryFixture.h"

#include "kernel/data/DataLoaders.h"
#include "kernel/geometry/ChampGeomagnetique.h"
#include "kernel/geometry/ClasseSol.h"
#include "kernel/geometry/CoordonneesGeomCor.h"
#include "kernel/ionosphere/CarteIonospherique.h"
#include "kernel/noise/BruitAtmospherique.h"
#include "kernel/noise/BruitRecepteur.h"
#include "kernel/run/erreur.h"
#include "tools/KernelDataConverter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kerneldata {
namespace testing {
namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;
constexpr double kCheckTolerance = 0.002;  // relative; the check values are given to three decimals

double modifiedDip(double latitude_rad, double longitude_rad) {
  kernel::ChampGeomagnetique field = kernel::champGeomagnetique(latitude_rad, longitude_rad, 0.0);
  return kernel::inclinaisonModifiee(field.inclinaison_rad, latitude_rad);
}

std::unique_ptr<kernel::cartesUsk> loadMaps(int month, int ir5) {
  auto maps = std::make_unique<kernel::cartesUsk>();
  kernel::loadUsk(builtDataDirectory(), month, ir5, *maps);
  return maps;
}

TEST(DataDirectoryTest, HoldsEveryFileWithItsSizeAndTag) {
  struct Case {
    const char* file;
    size_t bytes;
  };
  const Case cases[] = {
      {"uskfoF2.tsi", 142756},      {"uskM3.tsi", 63988},
      {"uskhpF.tsi", 48004},        {"uskEs10i.tsi", 13684},
      {"uskEs50i.tsi", 20980},      {"uskEs90i.tsi", 13684},
      {"uskEs10s.tsi", 13684},      {"uskEs50s.tsi", 20980},
      {"uskEs90s.tsi", 13684},      {"rs.bin", 46128},
      {"no1m3223.bin", 134256},     {"nofr3223.bin", 8112},
      {"nodp3223.bin", 5808},       {"cGeomCor.bin", 12 + 89 * (576 + 8)},
      {"Terre.bin", 12 + 1680 + 8},
  };
  ASSERT_EQ(KernelDataConverter::targetFiles().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string bytes = readBytes(builtDataDirectory() + "/" + c.file);
    EXPECT_EQ(bytes.size(), c.bytes);
    bool sequential = std::string(c.file) == "cGeomCor.bin" || std::string(c.file) == "Terre.bin";
    EXPECT_EQ(bytes.substr(sequential ? 4 : 0, 4), kernel::kSystemTag);
  }
}

TEST(DataDirectoryTest, KernelLoadersReadEveryMonthAndBothIr5Classes) {
  auto grid = std::make_unique<kernel::grilleGeomCor>();
  auto terre = std::make_unique<kernel::grilleTerre>();
  try {
    kernel::loadcGeomCor(builtDataDirectory(), *grid);
    kernel::loadTerre(builtDataDirectory(), *terre);
    for (int month = 1; month <= 12; ++month) {
      SCOPED_TRACE("month " + std::to_string(month));
      auto table = std::make_unique<kernel::tableRS>();
      kernel::loadRS(builtDataDirectory(), month, *table);
      for (int ir5 : {0, 94, 95, 250}) {
        auto maps = loadMaps(month, ir5);
        EXPECT_EQ(maps->foF2.nA, 76);
        EXPECT_EQ(maps->es50.nA, 61);
        EXPECT_EQ(maps->es50.nB, 7);
      }
      kernel::BruitAtmospherique noise = kernel::CALBR1(builtDataDirectory(), 0.1, 0.8, month);
      EXPECT_GT(noise.fam_db[0], 0.0);
    }
  } catch (const kernel::KernelError& error) {
    FAIL() << error.routine() << " " << error.code() << " " << error.message();
  }
}

// The check values computed from the public maps at 51.5 N 0 E, modified dip 60 degrees,
// January, at 00, 06, 12 and 18 UT: the maps at IR5 0 and 100 are the public levels 1 and 2;
// the h'F levels stand at IR5 10 and 180; the sporadic-E files hold one level each.
TEST(DataDirectoryTest, MapsReproduceTheSourceCheckValues) {
  struct Case {
    const char* name;
    int ir5;
    kernel::carteUsk kernel::cartesUsk::*map;
    double expected[4];
  };
  const Case cases[] = {
      {"foF2", 0, &kernel::cartesUsk::foF2, {2.176, 0.883, 5.716, 2.300}},
      {"foF2", 100, &kernel::cartesUsk::foF2, {2.369, 0.877, 9.190, 3.841}},
      {"M3", 0, &kernel::cartesUsk::m3000, {3.031, 3.143, 3.699, 3.389}},
      {"M3", 100, &kernel::cartesUsk::m3000, {2.651, 2.773, 3.249, 3.074}},
      {"hpF", 10, &kernel::cartesUsk::hpF, {302.068, 258.611, 225.157, 244.815}},
      {"hpF", 180, &kernel::cartesUsk::hpF, {343.254, 286.644, 226.444, 231.282}},
      {"Es50i", 0, &kernel::cartesUsk::es50, {2.331, 1.557, 2.581, 1.905}},
      {"Es10i", 0, &kernel::cartesUsk::es10, {4.007, 3.245, 3.225, 3.979}},
      {"Es90i", 0, &kernel::cartesUsk::es90, {1.392, 1.213, 1.810, 1.209}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " IR5 " + std::to_string(c.ir5));
    auto maps = loadMaps(1, c.ir5);
    for (int k = 0; k < 4; ++k) {
      double value = kernel::evaluerCarte((*maps).*c.map, 0.0, 51.5 * kDeg, 60.0 * kDeg, 6.0 * k);
      EXPECT_NEAR(value, c.expected[k], kCheckTolerance * c.expected[k]) << "hour " << 6 * k;
    }
  }
  // July, 12 S 285 E, modified dip 0.5 degree: foF2 at IR5 0, and the median sporadic E of
  // high solar activity (the "s" file, from IR5 95).
  auto low = loadMaps(7, 0);
  auto high = loadMaps(7, 150);
  const double foF2Expected[4] = {5.386, 2.830, 4.083, 5.598};
  const double esExpected[4] = {2.716, 0.826, 3.942, 8.215};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(kernel::evaluerCarte(low->foF2, 285.0 * kDeg, -12.0 * kDeg, 0.5 * kDeg, 6.0 * k), foF2Expected[k],
                kCheckTolerance * foF2Expected[k]);
    EXPECT_NEAR(kernel::evaluerCarte(high->es50, 285.0 * kDeg, -12.0 * kDeg, 0.5 * kDeg, 6.0 * k), esExpected[k],
                kCheckTolerance * esExpected[k]);
  }
}

// foF2 at a mid-latitude noon in a solar-maximum month: near 10 MHz and far above the night
// value; M(3000)F2 near 3 at every hour.
TEST(DataDirectoryTest, MidLatitudeIonosphereIsPlausible) {
  struct Site {
    const char* name;
    double latitude_deg, longitude_deg;
  };
  const Site sites[] = {{"Paris", 48.8, 2.3}, {"Washington", 38.9, -77.0}, {"Tokyo", 35.7, 139.7}};
  for (const Site& site : sites) {
    SCOPED_TRACE(site.name);
    double lat = site.latitude_deg * kDeg, lon = site.longitude_deg * kDeg;
    double mu = modifiedDip(lat, lon);
    double localNoon = std::fmod(12.0 - site.longitude_deg / 15.0 + 24.0, 24.0);
    double localMidnight = std::fmod(localNoon + 12.0, 24.0);
    for (int month : {3, 10}) {
      SCOPED_TRACE("month " + std::to_string(month));
      auto maps = loadMaps(month, 150);
      double noon = kernel::evaluerCarte(maps->foF2, lon, lat, mu, localNoon);
      double night = kernel::evaluerCarte(maps->foF2, lon, lat, mu, localMidnight);
      EXPECT_GT(noon, 8.0);
      EXPECT_LT(noon, 15.0);
      EXPECT_GT(noon, 1.5 * night);
      for (int hour = 0; hour < 24; hour += 3) {
        double m3 = kernel::evaluerCarte(maps->m3000, lon, lat, mu, hour);
        EXPECT_GT(m3, 2.3) << "hour " << hour;
        EXPECT_LT(m3, 3.8) << "hour " << hour;
      }
    }
  }
}

// Atmospheric noise: the check values of the public representation at 1 MHz, its frequency
// law and spreads, and the tropics at night above everything else.
TEST(DataDirectoryTest, NoiseMapsGiveTheCheckValuesAndTropicalNightsAreLoudest) {
  kernel::BruitAtmospherique paris = kernel::CALBR1(builtDataDirectory(), 2.3 * kDeg, 48.8 * kDeg, 1);
  kernel::BruitAtmospherique washington = kernel::CALBR1(builtDataDirectory(), -77.0 * kDeg, 39.0 * kDeg, 1);
  const double parisExpected[6] = {71.56, 64.73, 28.36, 34.31, 59.44, 69.11};
  const double washingtonExpected[6] = {71.27, 63.18, 35.06, 40.92, 60.48, 71.47};
  for (int b = 0; b < 6; ++b) {
    SCOPED_TRACE("block " + std::to_string(b + 1));
    EXPECT_NEAR(paris.fam_db[b], parisExpected[b], 0.02);
    EXPECT_NEAR(washington.fam_db[b], washingtonExpected[b], 0.02);
  }
  const double frequencies_mhz[] = {1.0, 5.0, 10.0, 20.0};
  const double faExpected[] = {71.55, 52.23, 35.96, 3.46};
  for (int k = 0; k < 4; ++k)
    EXPECT_NEAR(kernel::bruitAtmospheriqueMedian(paris, 0, frequencies_mhz[k]), faExpected[k], 0.05)
        << frequencies_mhz[k] << " MHz";
  // The spreads of set 1: p = 90 adds the upper spread, p = 10 takes off the lower one.
  const double median[6] = {};
  double upper[6], lower[6];
  kernel::bruitAtmospheriqueFrequence(90, 1.0, median, paris, upper);
  kernel::bruitAtmospheriqueFrequence(10, 1.0, median, paris, lower);
  EXPECT_NEAR(upper[0], 10.6, 0.05);
  EXPECT_NEAR(-lower[0], 8.3, 0.05);
  kernel::bruitAtmospheriqueFrequence(90, 10.0, median, paris, upper);
  kernel::bruitAtmospheriqueFrequence(10, 10.0, median, paris, lower);
  EXPECT_NEAR(upper[0], 5.2, 0.05);
  EXPECT_NEAR(-lower[0], 4.2, 0.05);

  // Block 1 (00-04 local time) in July: equatorial Africa, Brazil and Indonesia well above
  // the polar regions and the mid-latitude oceans, and above the same places by day.
  struct Place {
    const char* name;
    double latitude_deg, longitude_deg;
  };
  const Place tropics[] = {{"Congo", 0.0, 20.0}, {"Brazil", -10.0, -60.0}, {"Indonesia", 0.0, 110.0}};
  const Place quiet[] = {{"Antarctica", -80.0, 40.0}, {"Arctic", 85.0, 0.0}, {"South Pacific", -50.0, -140.0}};
  double quietest = -1e9;
  for (const Place& place : quiet)
    quietest = std::max(
        quietest,
        kernel::CALBR1(builtDataDirectory(), place.longitude_deg * kDeg, place.latitude_deg * kDeg, 7).fam_db[0]);
  for (const Place& place : tropics) {
    SCOPED_TRACE(place.name);
    kernel::BruitAtmospherique noise =
        kernel::CALBR1(builtDataDirectory(), place.longitude_deg * kDeg, place.latitude_deg * kDeg, 7);
    EXPECT_GT(noise.fam_db[0], quietest + 10.0);
    EXPECT_GT(noise.fam_db[0], noise.fam_db[3] + 15.0);
    EXPECT_GT(noise.fam_db[0], 80.0);
    EXPECT_LT(noise.fam_db[0], 110.0);
  }
}

TEST(DataDirectoryTest, GroundClassesFollowContinentsOceansAndIce) {
  auto terre = std::make_unique<kernel::grilleTerre>();
  kernel::loadTerre(builtDataDirectory(), *terre);
  struct Place {
    const char* name;
    double latitude_deg, longitude_deg;
    int expectedClass;
  };
  const Place places[] = {
      {"Sahara", 23.0, 10.0, 5},
      {"Siberia", 62.0, 100.0, 5},
      {"Amazon", -5.0, -60.0, 5},
      {"North America", 40.0, -100.0, 5},
      {"Australia", -25.0, 135.0, 5},
      {"Central Asia", 45.0, 75.0, 5},
      {"Pacific", 0.0, -150.0, 3},
      {"North Atlantic", 35.0, -40.0, 3},
      {"Indian Ocean", -30.0, 80.0, 3},
      {"South Pacific", -45.0, -120.0, 3},
      {"Southern Ocean", -55.0, 0.0, 3},
      {"East Antarctica", -80.0, 60.0, 1},
      {"West Antarctica", -82.0, -110.0, 1},
      {"South Pole", -89.0, 0.0, 1},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    EXPECT_EQ(kernel::classeSol(place.longitude_deg * kDeg, place.latitude_deg * kDeg, *terre), place.expectedClass);
  }
}

TEST(DataDirectoryTest, RsRatiosAreWholePercentsOnTheRightSides) {
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE("month " + std::to_string(month));
    auto table = std::make_unique<kernel::tableRS>();
    kernel::loadRS(builtDataDirectory(), month, *table);
    for (int c = 0; c < kernel::kRsDipClasses; ++c) {
      for (int h = 0; h < kernel::kRsHours; ++h) {
        for (int v = 0; v < kernel::kRsValues; ++v) {
          double value = table->valeur[c][h][v];
          EXPECT_EQ(value, std::round(value));
          // The ratio at 90 % of days lies below the median, the one at 30 % above.
          if (v < 2) {
            EXPECT_TRUE(value >= 40 && value <= 100) << c << " " << h << " " << value;
          } else {
            EXPECT_TRUE(value >= 100 && value <= 160) << c << " " << h << " " << value;
          }
        }
      }
    }
  }
}

TEST(DataDirectoryTest, CorrectedGeomagneticGridMeetsTheKernelsPoleValues) {
  auto grid = std::make_unique<kernel::grilleGeomCor>();
  kernel::loadcGeomCor(builtDataDirectory(), *grid);
  // Next to the geographic poles the interpolation meets the kernel's fixed pole values,
  // (81.6, 169.8) and (-74.5, 17.3), without a jump.
  for (double longitude : {0.0, 90.0, 180.0, 270.0}) {
    SCOPED_TRACE(longitude);
    kernel::CoordonneesGeomCor north = kernel::coordonneesGeomCor(*grid, 89.9, longitude);
    kernel::CoordonneesGeomCor south = kernel::coordonneesGeomCor(*grid, -89.9, longitude);
    EXPECT_NEAR(north.latitude_deg, 81.6, 0.5);
    EXPECT_NEAR(north.longitude_deg, 169.8, 2.0);
    EXPECT_NEAR(south.latitude_deg, -74.5, 0.8);
    EXPECT_NEAR(south.longitude_deg, 17.3, 2.0);
  }
  // The corrected poles lie where the kernel's triangle fans place them: 80 N 280 E (row 4,
  // column 56) and 75 S 127 E (near row 81, column 25).
  EXPECT_GT(grid->point[4][56].latitude_deg, 89.0);
  EXPECT_LT(grid->point[81][25].latitude_deg, -88.5);
  // Europe: a few degrees poleward, about 80 degrees east of the geographic longitude.
  kernel::CoordonneesGeomCor paris = kernel::coordonneesGeomCor(*grid, 48.8, 2.3);
  EXPECT_NEAR(paris.latitude_deg, 45.0, 2.0);
  EXPECT_NEAR(paris.longitude_deg, 80.0, 3.0);
  for (int r = 0; r < kernel::kGeomCorRows; ++r) {
    for (int c = 0; c < kernel::kGeomCorColumns; ++c) {
      const kernel::pointGeomCor& p = grid->point[r][c];
      ASSERT_LE(std::fabs(p.latitude_deg), 90.0) << r << " " << c;
      ASSERT_GE(p.longitude_deg, 0.0) << r << " " << c;
      ASSERT_LT(p.longitude_deg, 360.0) << r << " " << c;
    }
  }
}

}  // namespace
}  // namespace testing
}  // namespace kerneldata
