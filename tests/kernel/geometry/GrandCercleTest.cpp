/*
 * Checks the great-circle routines on a spherical Earth: distance and azimuth of a link, then the
 * point reached by walking an azimuth over a distance. Expected results come from independent
 * figures, from simple arcs, or from a round trip in which distanceAzimut supplies what
 * geometrieControle must walk back to the far end. Inputs are kept in degrees and converted to
 * radians at the calls. Two conventions matter throughout: distanceAzimut gives the azimuth at its
 * second point, and geometrieControle takes and returns longitude before latitude, with longitudes
 * wrapped into one positive turn.
 */
#include "kernel/geometry/AngleWrap.h"
#include "kernel/geometry/GrandCercle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kernel;

constexpr double kToleranceKm = 5.0;
constexpr double kAzimuthToleranceDeg = 0.5;

// Degrees, north and east positive. Latitude comes first here, the reverse of geometrieControle's
// argument order.
struct Place {
  double lat_deg;
  double lon_deg;
};

constexpr Place kParisCentre{48.8567, 2.3508};
constexpr Place kNewYork{40.7128, -74.0060};

// Gives the azimuth leaving `from`, so `to` is passed as the first point. For Paris to New York,
// New York goes first and the result is the 291.8 degrees seen from Paris.
double azimuthDeg(const Place& from, const Place& to, double* distance = nullptr) {
  double d = 0.0, az = 0.0;
  // The azimuth is given at the second point, towards the first.
  distanceAzimut(to.lat_deg * kDegToRad, to.lon_deg * kDegToRad, from.lat_deg * kDegToRad, from.lon_deg * kDegToRad, d,
                 az);
  if (distance) *distance = d;
  return az * kRadToDeg;
}

TEST(GrandCercleTest, ParisNewYorkMatchesIndependentValues) {
  double d = 0.0;
  // Spherical-Earth values of this link: 5837 km, 291.8 deg leaving Paris,
  // 53.9 deg leaving New York.
  EXPECT_NEAR(azimuthDeg(kParisCentre, kNewYork, &d), 291.8, kAzimuthToleranceDeg);
  EXPECT_NEAR(d, 5837.0, kToleranceKm);
  EXPECT_NEAR(azimuthDeg(kNewYork, kParisCentre, &d), 53.9, kAzimuthToleranceDeg);
  EXPECT_NEAR(d, 5837.0, kToleranceKm);
}

TEST(GrandCercleTest, MeridianPathPointsNorthOrSouth) {
  struct Case {
    const char* name;
    Place first, second;
    double azimuth_deg;
    double distance_km;
  };
  // The azimuth is the one at the second point: from the equator, a first point at 10 N lies due
  // north, hence 0. In the last case the points are 0.0005 rad apart in longitude, which would
  // turn the true bearing by more than a degree, yet exactly 180 is expected: so small a
  // difference counts as a common meridian.
  const Case cases[] = {
      {"first point north", {10.0, 0.5}, {0.0, 0.5}, 0.0, 1111.98},
      {"first point south", {-20.0, -60.0}, {0.0, -60.0}, 180.0, 2223.96},
      {"within the meridian tolerance", {30.0, 0.0}, {31.0, 0.0005 * kRadToDeg}, 180.0, 111.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double d = 0.0, az = -1.0;
    distanceAzimut(c.first.lat_deg * kDegToRad, c.first.lon_deg * kDegToRad, c.second.lat_deg * kDegToRad,
                   c.second.lon_deg * kDegToRad, d, az);
    EXPECT_NEAR(az * kRadToDeg, c.azimuth_deg, 1e-9);
    EXPECT_NEAR(d, c.distance_km, 0.5);
  }
}

TEST(GrandCercleTest, DegenerateLinksStayFinite) {
  struct Case {
    const char* name;
    Place first, second;
    double distance_km;
  };
  // Places where the bearing is undefined or the trigonometry is at its limits. With a pole as one
  // end the longitudes drop out: from 50 N to the pole is 40 degrees of arc, whatever the 10 and
  // 40 degrees east.
  const Case cases[] = {
      {"antipodes", {45.0, 10.0}, {-45.0, -170.0}, kPi * kernel::kEarthRadius_km},
      {"station at the north pole", {50.0, 10.0}, {90.0, 40.0}, 40.0 * kDegToRad * kernel::kEarthRadius_km},
      {"station at the south pole", {-90.0, 0.0}, {-60.0, 120.0}, 30.0 * kDegToRad * kernel::kEarthRadius_km},
      {"same place", {12.3, 45.6}, {12.3, 45.6}, 0.0},
      {"nearly the same place", {12.3, 45.6}, {12.3 + 1e-9, 45.6 + 1e-6}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An azimuth of -1 lies outside the accepted range, so an output left unwritten fails below.
    double d = -1.0, az = -1.0;
    distanceAzimut(c.first.lat_deg * kDegToRad, c.first.lon_deg * kDegToRad, c.second.lat_deg * kDegToRad,
                   c.second.lon_deg * kDegToRad, d, az);
    EXPECT_TRUE(std::isfinite(d));
    EXPECT_TRUE(std::isfinite(az));
    EXPECT_NEAR(d, c.distance_km, 1.0);
    // Only the range is checked, since at a pole, at the antipode or at zero distance no single
    // azimuth is right. The upper end is excluded: a full turn must read 0.
    EXPECT_GE(az, 0.0);
    EXPECT_LT(az, 2.0 * kPi);
  }
}

TEST(GrandCercleTest, ReverseLinkHasTheSameLengthAndAConsistentAzimuth) {
  const Place tokyo{35.68, 139.69};
  const Place santiago{-33.45, -70.67};
  double there = 0.0, back = 0.0;
  const double azTokyo = azimuthDeg(tokyo, santiago, &there);
  const double azSantiago = azimuthDeg(santiago, tokyo, &back);
  EXPECT_NEAR(there, back, 1e-6);
  // Leaving each end along its azimuth over the whole length reaches the other end.
  double lon = 0.0, lat = 0.0;
  geometrieControle(santiago.lon_deg * kDegToRad, santiago.lat_deg * kDegToRad, azSantiago * kDegToRad, back, lon, lat);
  EXPECT_NEAR(lat * kRadToDeg, tokyo.lat_deg, 0.01);
  EXPECT_NEAR(lon * kRadToDeg, tokyo.lon_deg, 0.01);
  geometrieControle(tokyo.lon_deg * kDegToRad, tokyo.lat_deg * kDegToRad, azTokyo * kDegToRad, there, lon, lat);
  EXPECT_NEAR(lat * kRadToDeg, santiago.lat_deg, 0.01);
  // Santiago's -70.67 comes back as 289.33; Tokyo's 139.69 is already within the turn and needs no
  // shift.
  EXPECT_NEAR(lon * kRadToDeg, santiago.lon_deg + 360.0, 0.01);
}

TEST(GrandCercleTest, ControlPointNearTheStartIsTheStartWithItsLongitudeWrapped) {
  double lon = 0.0, lat = 0.0;
  // A step of 0.05 km would change the latitude by about 4e-6 rad, far more than the exact
  // comparison below allows, so the start itself must be returned. Its longitude is still wrapped:
  // -75 becomes 285.
  geometrieControle(-75.0 * kDegToRad, 40.0 * kDegToRad, 1.0, 0.05, lon, lat);
  EXPECT_DOUBLE_EQ(lat, 40.0 * kDegToRad);
  EXPECT_NEAR(lon * kRadToDeg, 285.0, 1e-9);
}

TEST(GrandCercleTest, GoingEastAcrossTheZeroMeridianWrapsToASmallLongitude) {
  double lon = 0.0, lat = 0.0;
  // On the equator, heading east, 2 degrees of arc are 2 degrees of longitude: 359 + 2 = 361,
  // which wraps to 1.
  geometrieControle(359.0 * kDegToRad, 0.0, kPi / 2.0, 2.0 * kDegToRad * kernel::kEarthRadius_km, lon, lat);
  EXPECT_NEAR(lon * kRadToDeg, 1.0, 1e-6);
  EXPECT_NEAR(lat, 0.0, 1e-9);
}

TEST(GrandCercleTest, LongPathAzimuthBeyondOneTurnLeadsTheSameWay) {
  // Short-path azimuth 300 degrees: the long path leaves at 120 degrees,
  // given as 300 + 180 = 480 degrees.
  double lonA = 0.0, latA = 0.0, lonB = 0.0, latB = 0.0;
  geometrieControle(0.2, 0.3, 480.0 * kDegToRad, 5000.0, lonA, latA);
  geometrieControle(0.2, 0.3, 120.0 * kDegToRad, 5000.0, lonB, latB);
  EXPECT_NEAR(lonA, lonB, 1e-9);
  EXPECT_NEAR(latA, latB, 1e-9);
  EXPECT_GT(lonA, 0.2);  // eastward
}

TEST(GrandCercleTest, WrapsAnglesIntoOneTurn) {
  EXPECT_NEAR(wrapTwoPi(2.0 * kPi + 0.5), 0.5, 1e-12);
  EXPECT_NEAR(wrapTwoPi(-0.5), 2.0 * kPi - 0.5, 1e-12);
  // The turn is half open: its upper end folds to 0, in radians as in degrees.
  EXPECT_DOUBLE_EQ(wrapTwoPi(2.0 * kPi), 0.0);
  EXPECT_DOUBLE_EQ(wrapDegrees360(-75.0), 285.0);
  EXPECT_DOUBLE_EQ(wrapDegrees360(360.0), 0.0);
}

TEST(GrandCercleTest, WalkingTheAzimuthReachesTheOtherEnd) {
  double d = 0.0;
  const double az = azimuthDeg(kParisCentre, kNewYork, &d) * kDegToRad;
  double lon = 0.0, lat = 0.0;
  geometrieControle(kParisCentre.lon_deg * kDegToRad, kParisCentre.lat_deg * kDegToRad, az, d, lon, lat);
  // 0.01 degree of latitude is about 1.1 km on the ground.
  EXPECT_NEAR(lat * kRadToDeg, kNewYork.lat_deg, 0.01);
  EXPECT_NEAR(lon * kRadToDeg, kNewYork.lon_deg + 360.0, 0.01);
}

}  // namespace

// Though outside the unnamed namespace, this test still sees its constants, azimuthDeg and the
// kernel names brought in there.
TEST(GrandCercleTest, WalkingTheLongPathReachesTheOtherEnd) {
  // The long path is longer than half a turn: its far end lies beyond the
  // start's antipode, where the circle comes back on the other side of the
  // start's meridian.
  struct Case {
    const char* name;
    Place from;
    Place to;
  };
  const Case cases[] = {
      {"Paris - Wellington", kParisCentre, {-41.3, 174.8}},
      {"Wellington - Paris", {-41.3, 174.8}, kParisCentre},
      {"Madrid - Auckland", {40.4, -3.7}, {-36.85, 174.76}},
      {"Tokyo - Buenos Aires", {35.68, 139.69}, {-34.6, -58.4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double d = 0.0;
    const double az = azimuthDeg(c.from, c.to, &d) * kDegToRad;
    ASSERT_GT(d, 16000.0);
    // The whole circumference, about 40031 km, less the short path: a 19000 km link leaves about
    // 21031 km the other way round.
    const double longPath_km = kPi * 2.0 * kernel::kEarthRadius_km - d;
    double lon = 0.0, lat = 0.0;
    // The opposite heading is passed without wrapping, so it may exceed one turn.
    geometrieControle(c.from.lon_deg * kDegToRad, c.from.lat_deg * kDegToRad, az + kPi, longPath_km, lon, lat);
    EXPECT_NEAR(lat * kRadToDeg, c.to.lat_deg, 0.01);
    EXPECT_NEAR(lon * kRadToDeg, wrapDegrees360(c.to.lon_deg), 0.01);
    // Halfway along, the long path is on the far side of the Earth from
    // the short path's midpoint.
    double lonShort = 0.0, latShort = 0.0;
    geometrieControle(c.from.lon_deg * kDegToRad, c.from.lat_deg * kDegToRad, az, d / 2.0, lonShort, latShort);
    geometrieControle(c.from.lon_deg * kDegToRad, c.from.lat_deg * kDegToRad, az + kPi, longPath_km / 2.0, lon, lat);
    // The two midpoints are d / 2 one way and (circumference - d) / 2 the other way from the
    // start, together half a turn. They are therefore antipodes: opposite latitudes, and
    // longitudes half a turn apart. Comparing the cosine with -1 avoids caring which longitude was
    // wrapped.
    EXPECT_NEAR(lat, -latShort, 1e-6);
    EXPECT_NEAR(std::cos(lon - lonShort), -1.0, 1e-6);
  }
}
