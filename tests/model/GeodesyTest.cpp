#include "model/Geodesy.h"

#include <gtest/gtest.h>

namespace {

constexpr double kToleranceKm = 0.5;
constexpr double kToleranceDeg = 0.05;

struct PathCase {
  const char* name;
  float lat1_deg, lon1_deg, lat2_deg, lon2_deg;
  double distance_km;
  double azimuth_deg;
};

// Expected values from the haversine distance and the atan2 azimuth on a 6371.2 km sphere.
const PathCase kPathCases[] = {
    {"Paris to New York", 48.8567f, 2.3508f, 40.7128f, -74.006f, 5837.32, 291.79},
    {"New York to Paris", 40.7128f, -74.006f, 48.8567f, 2.3508f, 5837.32, 53.70},
    {"Sydney to London", -33.8688f, 151.2093f, 51.5074f, -0.1278f, 16994.47, 319.17},
    {"Tokyo to Rio", 35.6762f, 139.6503f, -22.9068f, -43.1729f, 18569.83, 11.63},
    {"due east on the equator", 0, 0, 0, 90, 10007.86, 90},
    {"due west on the equator", 0, 0, 0, -90, 10007.86, 270},
    {"north on one meridian", 10, 20, 30, 20, 2223.97, 0},
    {"south on one meridian", 30, 20, 10, 20, 2223.97, 180},
    {"east across the date line", 0, 170, 0, -170, 2223.97, 90},
    {"west across the date line", 0, -170, 0, 170, 2223.97, 270},
    {"slightly west, northward", 10, 20, 30, 19.998f, 2223.97, 360 - 0.0017},
    {"same point", 45, 5, 45, 5, 0, 0},
    {"from the north pole", 90, 0, 10, 40, 8895.87, 180},
    {"antipodes", 0, 0, 0, 180, 20015.74, 0},
};

TEST(GeodesyTest, DistancesAndAzimuthsOfKnownPaths) {
  for (const PathCase& c : kPathCases) {
    SCOPED_TRACE(c.name);
    const GeoPoint from(c.lat1_deg, c.lon1_deg);
    const GeoPoint to(c.lat2_deg, c.lon2_deg);
    EXPECT_NEAR(greatCircleDistance(from, to), c.distance_km, kToleranceKm);
    const float azimuth = greatCircleAzimuth(from, to);
    EXPECT_GE(azimuth, 0.0f);
    EXPECT_LT(azimuth, 360.0f);
    EXPECT_NEAR(azimuth, c.azimuth_deg, kToleranceDeg);
  }
}

TEST(GeodesyTest, ConvertsDegreesAndMinutes) {
  struct Case {
    double degrees;
    double degreesMinutes;
  };
  const Case cases[] = {
      {45.5, 45.3}, {-45.5, -45.3},      {0.0, 0.0},     {12.25, 12.15},
      {-0.5, -0.3}, {59.0 / 60.0, 0.59}, {180.0, 180.0}, {-179.0 - 59.0 / 60.0, -179.59},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    EXPECT_NEAR(degToDegMin(c.degrees), c.degreesMinutes, 1e-9);
    EXPECT_NEAR(degMinToDeg(c.degreesMinutes), c.degrees, 1e-9);
  }
}

TEST(GeodesyTest, AcceptsMinutesZeroToFiftyNine) {
  struct Case {
    double value;
    int unit;
    int valid;
  };
  const Case cases[] = {
      {12.59, 1, 1}, {12.58, 1, 1},  {12.00, 1, 1},  {12.60, 1, 0},
      {12.99, 1, 0}, {-12.59, 1, 1}, {-12.60, 1, 0}, {0.59f, 1, 1},  // a float's rounding is not a 60th minute
      {12.99, 0, 1}, {1e300, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(isValidAngle(c.value, c.unit), c.valid);
  }
}

}  // namespace
