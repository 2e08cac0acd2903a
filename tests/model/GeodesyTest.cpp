#include "model/Geodesy.h"

#include "model/NumberText.h"
#include "model/StationListNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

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
      {12.99, 1, 0}, {-12.59, 1, 1}, {-12.60, 1, 0}, {0.59f, 1, 1},   // a float's rounding is not a 60th minute
      {12.99, 0, 1}, {1e300, 1, 0},  {1.995, 1, 0},  {-1.995, 1, 0},  // 99.5 minutes, rounded into no degree
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(isValidAngle(c.value, c.unit), c.valid);
  }
}

TEST(GeodesyTest, ShowsAnAngleAtItsDecimalsWithTheMinutesCarried) {
  struct Case {
    double value;  // in the unit
    int unit;
    int decimals;
    double shown;
  };
  const Case cases[] = {
      {1.5958, 1, 2, 2.00},   {1.5949, 1, 2, 1.59},
      {-1.5958, 1, 2, -2.00}, {179.5999, 1, 2, 180.00},
      {12.3051, 1, 2, 12.31}, {0.0049, 1, 2, 0.0},
      {-0.0049, 1, 2, 0.0},   {1.5958, 1, 3, 1.596},
      {1.5996, 1, 3, 2.000},  {1.5994, 1, 3, 1.599},
      {311.09, 1, 1, 311.1},  {311.55, 1, 1, 312.0},
      {1.29, 1, 0, 1.0},      {1.31, 1, 0, 2.0},
      {1.5958, 0, 2, 1.60},   {-1.5949, 0, 2, -1.59},
      {1.993, 0, 2, 1.99},    {-0.0049, 0, 2, 0.0},
      {-0.0001, 0, 2, 0.0},   {-0.0001, 1, 2, 0.0},
      {-0.0, 0, 2, 0.0},      {-0.0, 1, 2, 0.0},
      {-0.004, 0, 1, 0.0},    {1.75, 1, 2, 2.15},  // minutes past 59 as degMinToDeg reads them: 1 degree 75 minutes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " unit " + std::to_string(c.unit) + " decimals " +
                 std::to_string(c.decimals));
    const double shown = shownAngle(c.value, c.unit, c.decimals);
    EXPECT_NEAR(shown, c.shown, 1e-9);
    // An angle that rounds to zero is shown without a sign: never "-0.00", never "Sud".
    EXPECT_EQ(std::signbit(shown), std::signbit(c.shown));
  }
  const double infinite = std::numeric_limits<double>::infinity();
  EXPECT_EQ(shownAngle(infinite, 1, 2), infinite);
  EXPECT_TRUE(std::isnan(shownAngle(std::nan(""), 1, 2)));
}

// A position shown in degrees and minutes, read back by the editors' check: accepted as
// it stands, within their bounds, and within half a minute of the stored value, even
// where the minutes round to 60 and carry into the degree.
TEST(GeodesyTest, APositionShownInDegreesAndMinutesReadsBackAsItself) {
  struct Case {
    double degrees;  // stored as the catalogue stores it: a float
    bool latitude;
    const char* text;  // the absolute value shown, its sign giving the side
  };
  const Case cases[] = {
      {48.9916, true, "48.59"}, {2.9916, false, "2.59"},     {48.9999, true, "49.00"},  {151.9999, false, "152.00"},
      {0.9999, true, "1.00"},   {0.9999, false, "1.00"},     {-1.9925, true, "2.00"},   {-1.9925, false, "2.00"},
      {89.9999, true, "90.00"}, {89.9999, false, "90.00"},   {-89.9999, true, "90.00"}, {-179.9999, false, "180.00"},
      {1.993, false, "2.00"},   {-70.99966, false, "71.00"}, {-0.0001, true, "0.00"},
  };
  constexpr double kHalfMinute = 0.5 / 60.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.degrees) + (c.latitude ? " latitude" : " longitude"));
    const StationListNode station("Station", "Pays", c.latitude ? c.degrees : 0.0, c.latitude ? 0.0 : c.degrees, 0);
    const double value = shownAngle(c.latitude ? station.getLatitude(1) : station.getLongitude(1), 1, 2);
    const std::string text = formatDouble(std::fabs(value), 2, 0);
    EXPECT_EQ(text, c.text);
    const double typed = parseDecimal(text.c_str());
    EXPECT_EQ(isValidAngle(typed, 1), 1);
    EXPECT_LE(typed, c.latitude ? 90.0 : 180.0);
    const double back = degMinToDeg(value < 0.0 ? -typed : typed);
    EXPECT_NEAR(back, double(c.latitude ? station.latitude() : station.longitude()), kHalfMinute);
    EXPECT_NEAR(back, c.degrees, kHalfMinute);
  }
}

// An angle typed in a field is the one the field showed exactly when it reads as the text
// shown, to the last decimal: a third decimal that rounds to it is the same, one step of
// the last decimal is not, however the stored value lies between two steps.
TEST(GeodesyTest, ATypedAngleIsTheOneShownWhenItReadsAsTheTextShown) {
  struct Case {
    double typed;  // in the unit, signed
    double value;  // stored, in the unit
    int unit;
    bool same;
  };
  const Case cases[] = {
      {1.99, 1.993, 0, true},     {2.00, 1.993, 0, false},   {1.98, 1.993, 0, false},   {1.994, 1.993, 0, true},
      {1.996, 1.993, 0, false},   {36.75, 36.754, 0, true},  {36.76, 36.754, 0, false}, {0.0, -0.0001, 0, true},
      {-0.01, -0.0001, 0, false}, {12.31, 12.30, 1, false},  {12.30, 12.30, 1, true},   {45.31, 45.30, 1, false},
      {3.05, 3.0354, 1, false},   {3.04, 3.0354, 1, true},   {2.00, 1.5958, 1, true},   {1.59, 1.5958, 1, false},
      {0.0, -0.00006, 1, true},   {-1.59, -1.5949, 1, true}, {1.59, -1.5949, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.typed) + " for " + std::to_string(c.value) + " unit " + std::to_string(c.unit));
    EXPECT_EQ(readsAsShownAngle(c.typed, c.value, c.unit, 2), c.same);
  }
  EXPECT_FALSE(readsAsShownAngle(std::nan(""), 1.0, 0, 2));
  EXPECT_FALSE(readsAsShownAngle(1.0, std::numeric_limits<double>::infinity(), 1, 2));
}

// The arrows of a field in degrees and minutes step whole minutes, carried across the
// degree and across zero, and give a value the check of the minutes takes.
TEST(GeodesyTest, AddedMinutesCarryAcrossTheDegreeAndZero) {
  struct Case {
    double value;
    int minutes;
    double result;
  };
  const Case cases[] = {
      {2.00, -1, 1.59},  {1.59, 1, 2.00},    {46.57, 3, 47.00}, {179.59, 1, 180.00}, {89.59, 1, 90.00},
      {12.30, 1, 12.31}, {12.30, -1, 12.29}, {0.00, -1, -0.01}, {0.01, -1, 0.00},    {-0.01, 1, 0.00},
      {-2.00, 1, -1.59}, {-1.59, -1, -2.00}, {1.5958, 1, 2.01}, {1.75, -1, 2.14},    {0.00, 61, 1.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " + " + std::to_string(c.minutes));
    const double result = addMinutes(c.value, c.minutes);
    EXPECT_NEAR(result, c.result, 1e-9);
    EXPECT_EQ(std::signbit(result), std::signbit(c.result));
    EXPECT_EQ(isValidAngle(result, 1), 1);
  }
}

}  // namespace
