// Physical checks of the data directory the build made (<build>/kernel/data).

#include "DataDirectoryFixture.h"

#include "kernel/DataFileLayout.h"
#include "tools/KernelDataConverter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kerneldata {
namespace testing {
namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;
constexpr double kMapTolerance = 0.002;  // the check values are given to three decimals

TEST(DataDirectoryTest, HoldsEveryFileWithItsSizeAndTag) {
    struct Case {
        const char* file;
        size_t bytes;
    };
    const Case cases[] = {
        {"uskfoF2.tsi", 142756}, {"uskM3.tsi", 63988},    {"uskhpF.tsi", 48004},   {"uskEs10i.tsi", 13684},
        {"uskEs50i.tsi", 20980}, {"uskEs90i.tsi", 13684}, {"uskEs10s.tsi", 13684}, {"uskEs50s.tsi", 20980},
        {"uskEs90s.tsi", 13684}, {"rs.bin", 46128},       {"no1m3223.bin", 134256}, {"nofr3223.bin", 8112},
        {"nodp3223.bin", 5808},  {"cGeomCor.bin", 12 + 89 * (576 + 8)}, {"Terre.bin", 12 + 1680 + 8},
    };
    ASSERT_EQ(KernelDataConverter::targetFiles().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string bytes = readBytes(builtDataDirectory() + "/" + c.file);
        EXPECT_EQ(bytes.size(), c.bytes);
        size_t tagAt = std::string(c.file) == "cGeomCor.bin" || std::string(c.file) == "Terre.bin" ? 4 : 0;
        EXPECT_EQ(bytes.substr(tagAt, 4), kernel::kSystemTag);
    }
}

// The check values computed from the public maps at 51.5 N 0 E, modified dip 60 degrees,
// January, at 00, 06, 12 and 18 UT; level 1 is IR5 0 (h'F: 10), level 2 IR5 100 (h'F: 180).
TEST(DataDirectoryTest, MapsReproduceTheSourceCheckValues) {
    struct Case {
        const char* file;
        int ir5;
        double expected[4];
    };
    const Case cases[] = {
        {"uskfoF2.tsi", 0, {2.176, 0.883, 5.716, 2.300}},     {"uskfoF2.tsi", 100, {2.369, 0.877, 9.190, 3.841}},
        {"uskM3.tsi", 0, {3.031, 3.143, 3.699, 3.389}},       {"uskM3.tsi", 100, {2.651, 2.773, 3.249, 3.074}},
        {"uskhpF.tsi", 10, {302.068, 258.611, 225.157, 244.815}},
        {"uskhpF.tsi", 180, {343.254, 286.644, 226.444, 231.282}},
        {"uskEs50i.tsi", 0, {2.331, 1.557, 2.581, 1.905}},    {"uskEs10i.tsi", 0, {4.007, 3.245, 3.225, 3.979}},
        {"uskEs90i.tsi", 0, {1.392, 1.213, 1.810, 1.209}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " IR5 " + std::to_string(c.ir5));
        kernel::carteUsk map = loadMap(builtDataDirectory(), c.file, 1, c.ir5);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(mapValue(map, 60.0 * kDeg, 51.5 * kDeg, 0.0, 6.0 * k), c.expected[k], kMapTolerance * c.expected[k])
                << "hour " << 6 * k;
    }
    // July, 12 S 285 E, modified dip 0.5 degree: foF2 at IR5 0 and the high-activity median sporadic E.
    kernel::carteUsk foF2 = loadMap(builtDataDirectory(), "uskfoF2.tsi", 7, 0);
    kernel::carteUsk es = loadMap(builtDataDirectory(), "uskEs50s.tsi", 7, 150);
    const double foF2Expected[4] = {5.386, 2.830, 4.083, 5.598};
    const double esExpected[4] = {2.716, 0.826, 3.942, 8.215};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(mapValue(foF2, 0.5 * kDeg, -12.0 * kDeg, 285.0 * kDeg, 6.0 * k), foF2Expected[k], 0.01);
        EXPECT_NEAR(mapValue(es, 0.5 * kDeg, -12.0 * kDeg, 285.0 * kDeg, 6.0 * k), esExpected[k], 0.01);
    }
}

// foF2 at a mid-latitude noon in a solar-maximum month: near 10 MHz and far above the night
// value; M(3000)F2 near 3 at every hour.
TEST(DataDirectoryTest, MidLatitudeIonosphereIsPlausible) {
    struct Site {
        const char* name;
        double latitude_deg, longitude_deg;
    };
    const Site sites[] = {{"Paris", 48.8, 2.3}, {"Washington", 38.9, 283.0}, {"Tokyo", 35.7, 139.7}};
    for (const Site& site : sites) {
        SCOPED_TRACE(site.name);
        double lat = site.latitude_deg * kDeg, lon = site.longitude_deg * kDeg;
        double mu = modifiedDip_rad(lat, lon);
        double localNoon = 12.0 - site.longitude_deg / 15.0;
        while (localNoon < 0) localNoon += 24.0;
        double midnight = std::fmod(localNoon + 12.0, 24.0);
        for (int month : {3, 10}) {
            SCOPED_TRACE("month " + std::to_string(month));
            kernel::carteUsk foF2 = loadMap(builtDataDirectory(), "uskfoF2.tsi", month, 150);
            double noon = mapValue(foF2, mu, lat, lon, localNoon);
            double night = mapValue(foF2, mu, lat, lon, midnight);
            EXPECT_GT(noon, 8.0);
            EXPECT_LT(noon, 15.0);
            EXPECT_GT(noon, 1.5 * night);
            kernel::carteUsk m3 = loadMap(builtDataDirectory(), "uskM3.tsi", month, 100);
            for (int hour = 0; hour < 24; hour += 3) {
                double m = mapValue(m3, mu, lat, lon, hour);
                EXPECT_GT(m, 2.3) << "hour " << hour;
                EXPECT_LT(m, 3.8) << "hour " << hour;
            }
        }
    }
}

// Atmospheric noise at 1 MHz: the check values, and the tropics at night above everything else.
TEST(DataDirectoryTest, NoiseMapsGiveTheCheckValuesAndTropicalNightsAreLoudest) {
    kernel::carteBruit1MHz january = loadNoiseMap(builtDataDirectory(), 1);
    const double paris[6] = {71.56, 64.73, 28.36, 34.31, 59.44, 69.11};
    const double washington[6] = {71.27, 63.18, 35.06, 40.92, 60.48, 71.47};
    for (int b = 1; b <= 6; ++b) {
        SCOPED_TRACE("block " + std::to_string(b));
        EXPECT_NEAR(noiseAt1Mhz(january, b, 48.8 * kDeg, 2.3 * kDeg), paris[b - 1], 0.02);
        EXPECT_NEAR(noiseAt1Mhz(january, b, 39.0 * kDeg, 283.0 * kDeg), washington[b - 1], 0.02);
    }
    // Block 1 (00-04 local time) in July: equatorial Africa and Brazil well above the polar
    // regions and the mid-latitude oceans, and above the same places by day (block 4).
    kernel::carteBruit1MHz july = loadNoiseMap(builtDataDirectory(), 7);
    struct Place {
        const char* name;
        double latitude_deg, longitude_deg;
    };
    const Place tropics[] = {{"Congo", 0.0, 20.0}, {"Brazil", -10.0, 300.0}, {"Indonesia", 0.0, 110.0}};
    const Place quiet[] = {{"Antarctica", -80.0, 40.0}, {"Arctic", 85.0, 0.0}, {"South Pacific", -50.0, 220.0}};
    double quietest = -1e9;
    for (const Place& place : quiet)
        quietest = std::max(quietest, noiseAt1Mhz(july, 1, place.latitude_deg * kDeg, place.longitude_deg * kDeg));
    for (const Place& place : tropics) {
        SCOPED_TRACE(place.name);
        double night = noiseAt1Mhz(july, 1, place.latitude_deg * kDeg, place.longitude_deg * kDeg);
        double day = noiseAt1Mhz(july, 4, place.latitude_deg * kDeg, place.longitude_deg * kDeg);
        EXPECT_GT(night, quietest + 10.0);
        EXPECT_GT(night, day + 15.0);
        EXPECT_GT(night, 80.0);
        EXPECT_LT(night, 110.0);
    }
}

TEST(DataDirectoryTest, GroundClassesFollowContinentsOceansAndIce) {
    kernel::grilleTerre terre = loadTerre(builtDataDirectory());
    struct Place {
        const char* name;
        double latitude_deg, longitude_deg;
        int expectedClass;
    };
    const Place places[] = {
        {"Sahara", 23.0, 10.0, 5},         {"Siberia", 62.0, 100.0, 5},       {"Amazon", -5.0, -60.0, 5},
        {"North America", 40.0, -100.0, 5}, {"Australia", -25.0, 135.0, 5},   {"Central Asia", 45.0, 75.0, 5},
        {"Pacific", 0.0, -150.0, 3},       {"North Atlantic", 35.0, -40.0, 3}, {"Indian Ocean", -30.0, 80.0, 3},
        {"South Pacific", -45.0, -120.0, 3}, {"Southern Ocean", -55.0, 0.0, 3},
        {"East Antarctica", -80.0, 60.0, 1}, {"West Antarctica", -82.0, -110.0, 1}, {"South Pole", -89.0, 0.0, 1},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        EXPECT_EQ(groundClass(terre, place.latitude_deg * kDeg, place.longitude_deg * kDeg), place.expectedClass);
    }
}

TEST(DataDirectoryTest, RsRatiosAreWholePercentsOnTheRightSides) {
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        kernel::tableRS table = loadRs(builtDataDirectory(), month);
        for (int c = 0; c < kernel::kRsDipClasses; ++c) {
            for (int h = 0; h < kernel::kRsHours; ++h) {
                for (int v = 0; v < kernel::kRsValues; ++v) {
                    double value = table.valeur[c][h][v];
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
    auto grid = std::make_unique<kernel::grilleGeomCor>(loadGeomCor(builtDataDirectory()));
    // The rows at 88 N and 88 S surround the geographic poles' fixed values (81.6, 169.8) and
    // (-74.5, 17.3): their means lie within a degree and a half of them.
    double north = 0, south = 0;
    for (int c = 0; c < kernel::kGeomCorColumns; ++c) {
        north += grid->point[0][c].latitude_deg / kernel::kGeomCorColumns;
        south += grid->point[kernel::kGeomCorRows - 1][c].latitude_deg / kernel::kGeomCorColumns;
    }
    EXPECT_NEAR(north, 81.6, 1.5);
    EXPECT_NEAR(south, -74.5, 1.5);
    // The corrected poles lie where the kernel's triangle fans place them: 80 N 280 E (row 4,
    // column 56) and 75 S 127 E (near row 81, column 25).
    EXPECT_GT(grid->point[4][56].latitude_deg, 89.0);
    EXPECT_LT(grid->point[81][25].latitude_deg, -88.5);
    // Everywhere: latitudes within +/- 90, longitudes within 0..360, and the corrected
    // latitude at mid-latitudes in the geographic range give or take 20 degrees.
    for (int r = 0; r < kernel::kGeomCorRows; ++r) {
        for (int c = 0; c < kernel::kGeomCorColumns; ++c) {
            const kernel::pointGeomCor& p = grid->point[r][c];
            ASSERT_LE(std::fabs(p.latitude_deg), 90.0);
            ASSERT_GE(p.longitude_deg, 0.0);
            ASSERT_LT(p.longitude_deg, 360.0);
            double latitude = 88.0 - 2.0 * r;
            if (std::fabs(latitude) >= 30.0 && std::fabs(latitude) <= 60.0) {
                ASSERT_NEAR(p.latitude_deg, latitude, 20.0) << r << " " << c;
            }
        }
    }
}

}  // namespace
}  // namespace testing
}  // namespace kerneldata
