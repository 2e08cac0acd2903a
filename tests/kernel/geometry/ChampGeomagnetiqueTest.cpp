/*
 * Checks the geomagnetic field model in two ways: against seven reference points on the ground and
 * at height, then for plausible bounds over a grid of the whole globe. The model works in radians,
 * so the tests convert on the way in and out.
 */
#include "kernel/geometry/AngleWrap.h"
#include "kernel/geometry/ChampGeomagnetique.h"

#include <gtest/gtest.h>

namespace {

using namespace kernel;

constexpr double kFieldToleranceDeg = 0.05;
// Ignoring the height would fail by far: over Paris the value falls by 0.1616 MHz between the
// ground and 300 km.
constexpr double kGyrofrequencyToleranceMhz = 0.002;

// Reference values evaluated independently from the same coefficients,
// converted to Schmidt semi-normalisation and summed with the closed-form
// Legendre functions; the model is close to the 1960 reference field.
TEST(ChampGeomagnetiqueTest, MatchesAnIndependentEvaluation) {
  struct Case {
    const char* place;
    double lat_deg, lon_deg, height_km;
    double declination_deg, dip_deg, gyro_mhz;
  };
  const Case cases[] = {
      {"Paris, ground", 48.85, 2.35, 0.0, -6.4775, 64.8117, 1.3107},
      {"Paris, 300 km", 48.85, 2.35, 300.0, -6.992, 64.5036, 1.1491},
      {"Melbourne", -37.8, 145.0, 0.0, 10.6212, -69.0555, 1.7179},
      {"Gulf of Guinea", 0.0, 0.0, 0.0, -14.2072, -19.7887, 0.8597},
      {"New York", 40.7, 286.0, 0.0, -11.2119, 71.9045, 1.5902},
      {"South Atlantic, 300 km", -50.0, 300.0, 300.0, 8.1224, -47.214, 0.8069},
      {"Bering Sea, 100 km", 70.0, 200.0, 100.0, 25.1707, 79.0819, 1.5242},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    const ChampGeomagnetique f = champGeomagnetique(c.lat_deg * kDegToRad, c.lon_deg * kDegToRad, c.height_km);
    EXPECT_NEAR(f.declinaison_rad * kRadToDeg, c.declination_deg, kFieldToleranceDeg);
    EXPECT_NEAR(f.inclinaison_rad * kRadToDeg, c.dip_deg, kFieldToleranceDeg);
    EXPECT_NEAR(f.gyrofrequence_mhz, c.gyro_mhz, kGyrofrequencyToleranceMhz);
  }
}

TEST(ChampGeomagnetiqueTest, DipAndGyrofrequencyStayInTheirRangesOverTheGlobe) {
  for (int lat = -90; lat <= 90; lat += 10) {
    // The range covers western longitudes in both forms, such as -30 and 330. The latitudes
    // include both poles, where a NaN would fail the comparisons below.
    for (int lon = -180; lon < 360; lon += 30) {
      SCOPED_TRACE(lat);
      SCOPED_TRACE(lon);
      const ChampGeomagnetique f = champGeomagnetique(lat * kDegToRad, lon * kDegToRad, 300.0);
      EXPECT_GT(f.gyrofrequence_mhz, 0.6);
      EXPECT_LT(f.gyrofrequence_mhz, 1.7);
      // The sign of the dip is checked only from 40 degrees on, because the dip equator is not the
      // geographic one: the reference dip at 0 N, 0 E is already -19.8 degrees.
      if (lat >= 40) {
        EXPECT_GT(f.inclinaison_rad, 0.0);
      }
      if (lat <= -40) {
        EXPECT_LT(f.inclinaison_rad, 0.0);
      }
    }
  }
}

}  // namespace
