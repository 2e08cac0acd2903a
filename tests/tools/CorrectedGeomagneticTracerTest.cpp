/*
 * Reads the geomagnetic coefficient table at a chosen epoch and checks the coefficients, the field
 * computed from them and the refusal of malformed tables. The model then goes to
 * CorrectedGeomagneticTracer, whose points are compared with expected corrected geomagnetic (CGM)
 * coordinates within tolerances, or must come back undefined.
 */
#include "tools/CorrectedGeomagneticTracer.h"

#include "tools/SourceError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kerneldata {
namespace {

const std::string kModel = std::string(HLV_SHARED_DATA_DIR) + "/aacgmv2/magmodel_1590-2025.txt";

TEST(IgrfModelTest, ReadsTheEpochColumn) {
  IgrfModel model = IgrfModel::read(kModel, 1965.0);
  EXPECT_EQ(model.degree(), 10);
  EXPECT_EQ(model.g(1, 0), -30334.0);
  EXPECT_EQ(model.g(1, 1), -2119.0);
  EXPECT_EQ(model.h(1, 1), 5776.0);
  // The same file gives degree 10 for 1965 and 13 for 2020, so the degree follows the epoch and
  // not the table's size.
  EXPECT_EQ(IgrfModel::read(kModel, 2020.0).degree(), 13);
}

TEST(IgrfModelTest, FieldHasTheEarthsMagnitudeAndSense) {
  IgrfModel model = IgrfModel::read(kModel, 1965.0);
  // The arguments are the distance in Earth radii, the colatitude in radians and the longitude;
  // 0.01 is about 0.6 degree from the pole.
  FieldVector north = model.field(1.0, 0.01, 0.0);
  double total = std::sqrt(north.radial_nt * north.radial_nt + north.colatitude_nt * north.colatitude_nt +
                           north.longitude_nt * north.longitude_nt);
  EXPECT_GT(total, 55000.0);
  EXPECT_LT(total, 62000.0);
  EXPECT_LT(north.radial_nt, 0.0);  // pointing down in the north
  FieldVector equator = model.field(1.0, M_PI / 2, 0.0);
  EXPECT_LT(equator.colatitude_nt, 0.0);  // pointing north at the equator
  // The field falls as the cube of the distance far out.
  FieldVector far = model.field(10.0, M_PI / 2, 0.0);
  // At 10 radii the dipole term g(1, 0) is divided by 10^3, giving about -30.3 nT; the tolerance
  // leaves room for the higher terms, which fall faster still.
  EXPECT_NEAR(far.colatitude_nt, -30334.0 / 1000.0, 3.0);
}

TEST(IgrfModelTest, MalformedTablesAreRefused) {
  struct Case {
    const char* name;
    std::string text;
  };
  // The first table is complete but has only 1960 and 1970: asking for 1965 is refused, not
  // interpolated. In "bad order" the order 2 exceeds the degree 1, and "missing h" has g 1 1
  // without its h 1 1.
  const Case cases[] = {
      {"no epoch", "g/h n m 1960.0 1970.0\ng 1 0 -1 -2\ng 1 1 -1 -2\nh 1 1 1 2\n"},
      {"short row", "g/h n m 1960.0 1965.0\ng 1 0 -1\ng 1 1 -1 -2\nh 1 1 1 2\n"},
      {"bad order", "g/h n m 1960.0 1965.0\ng 1 2 -1 -2\n"},
      {"missing h", "g/h n m 1960.0 1965.0\ng 1 0 -1 -2\ng 1 1 -1 -2\n"},
      {"no header", "g 1 0 -1 -2\n"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(IgrfModel("model.txt", c.text, 1965.0), SourceError);
  }
}

TEST(CorrectedGeomagneticTracerTest, GeographicPolesMatchTheKernelsFixedValues) {
  IgrfModel model = IgrfModel::read(kModel, kGeomCorEpoch);
  CorrectedGeomagneticTracer tracer(model);
  struct Case {
    const char* name;
    double latitude_deg;
    double cgmLatitude_deg;
    double latitudeTolerance_deg;
    double cgmLongitude_deg;
  };
  // The latitudes stop 0.001 degree short of the poles, and the south is allowed twice the
  // latitude tolerance of the north.
  const Case cases[] = {
      {"north", 89.999, 81.6, 0.5, 169.8},
      {"south", -89.999, -74.5, 1.0, 17.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CgmPoint pole = tracer.trace(c.latitude_deg, 0.0);
    // Stops here when the trace found no point, before its coordinates are compared.
    ASSERT_TRUE(pole.defined);
    EXPECT_NEAR(pole.latitude_deg, c.cgmLatitude_deg, c.latitudeTolerance_deg);
    EXPECT_NEAR(pole.longitude_deg, c.cgmLongitude_deg, 1.5);
  }
}

// An untraceable point is reported through the defined flag, not by an exception. Longitudes may
// be given eastward past 180: 283 is 77 W.
TEST(CorrectedGeomagneticTracerTest, MidLatitudesAndDipEquator) {
  IgrfModel model = IgrfModel::read(kModel, kGeomCorEpoch);
  CorrectedGeomagneticTracer tracer(model);
  // Europe sits a few degrees poleward in CGM; the longitude is about 80 degrees east of
  // the geographic one there.
  CgmPoint paris = tracer.trace(48.8, 2.3);
  ASSERT_TRUE(paris.defined);
  EXPECT_NEAR(paris.latitude_deg, 44.0, 3.0);
  EXPECT_NEAR(paris.longitude_deg, 80.0, 5.0);
  // At the dip equator in Peru the field line stays below the dipole equator's distance.
  EXPECT_FALSE(tracer.trace(-12.0, 283.0).defined);
}

}  // namespace
}  // namespace kerneldata
