/*
 * Checks the path from GeoJSON land polygons through a painted latitude-longitude mask to a fitted
 * ground series. The first two tests feed text to the parser, one to see which mask cells the
 * polygons fill, the other to see which file and line an error carries. The last two try the
 * least-squares solver on a small system with a known answer, then fit a land band whose symmetry
 * tells which coefficients must vanish.
 */
#include "tools/GroundSeriesFit.h"

#include "tools/SourceError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kerneldata {
namespace {

constexpr double kRadPerDeg = M_PI / 180.0;

TEST(SurfaceMaskTest, PaintsPolygonsWithHolesAndMultiPolygons) {
  const char* json = R"({"type": "FeatureCollection", "features": [
      {"type": "Feature", "properties": {"name": "a \"quoted\" name"}, "geometry": {"type": "Polygon", "coordinates": [
        [[-20, -20], [20, -20], [20, 20], [-20, 20], [-20, -20]],
        [[-5, -5], [5, -5], [5, 5], [-5, 5], [-5, -5]]]}},
      {"type": "Feature", "properties": null, "geometry": {"type": "MultiPolygon", "coordinates": [
        [[[100, 40], [120, 40], [120, 60], [100, 60], [100, 40]]],
        [[[-180, -90], [180, -90], [180, -80], [-180, -80], [-180, -90]]]]}}]})";
  // The Polygon gives one entry and the MultiPolygon two, hence three. The escaped quotes in the
  // name and the null properties must not disturb the parser.
  std::vector<GeoPolygon> polygons = parseGeoJsonPolygons("mask.json", json);
  ASSERT_EQ(polygons.size(), 3u);
  SurfaceMask mask(180, 360);  // one-degree cells
  mask.paint(polygons, 1.0);
  // Row 0 starts at the south pole and column 0 at 180 W, so (10.5, 10.5) falls in row 100, column
  // 190. The half degrees put the samples at cell centres, away from polygon edges.
  auto at = [&](double lat, double lon) {
    return mask.value(static_cast<int>(lat + 90.0), static_cast<int>(lon + 180.0));
  };
  EXPECT_EQ(at(10.5, 10.5), 1.0);
  EXPECT_EQ(at(0.5, 0.5), 0.0);  // the hole
  EXPECT_EQ(at(30.5, 0.5), 0.0);
  EXPECT_EQ(at(50.5, 110.5), 1.0);
  EXPECT_EQ(at(-85.5, -170.5), 1.0);  // a cap along the pole
  EXPECT_EQ(at(-75.5, -170.5), 0.0);
}

TEST(SurfaceMaskTest, MalformedGeoJsonNamesTheLine) {
  struct Case {
    const char* name;
    const char* text;
    int line;
  };
  // A closed ring repeats its first point, so the three positions of the short ring name just two
  // corners. Latitude 95 stands on the second line of its text, and that is the line expected.
  const Case cases[] = {
      {"cut", "{\"type\": \"Polygon\",\n \"coordinates\": [[[0, 0], [1, 0]", 2},
      {"not a polygon", "{\"type\": \"Point\",\n\n \"coordinates\": [0, 0]}", 1},
      {"short ring", "{\"type\": \"Polygon\",\n \"coordinates\": [[[0, 0], [1, 0], [0, 0]]]}", 2},
      {"outside the globe", "{\"type\": \"Polygon\", \"coordinates\": [[[0, 0], [1, 0],\n [1, 95], [0, 0]]]}", 2},
      {"text after", "{\"type\": \"Polygon\", \"coordinates\": [[[0, 0], [1, 0], [1, 1], [0, 0]]]}\n x", 2},
      {"deep", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      parseGeoJsonPolygons("mask.json", c.text);
      ADD_FAILURE() << "no error";
    } catch (const SourceError& error) {
      EXPECT_EQ(error.file(), "mask.json");
      EXPECT_EQ(error.line(), c.line) << error.what();
    }
  }
}

TEST(GroundSeriesFitTest, LeastSquaresSolvesAnOverdeterminedSystem) {
  // Rows (1, x) for x = 0..3 against y = 2 + 3x + noise that cancels.
  std::vector<double> a = {1, 0, 1, 1, 1, 2, 1, 3};
  std::vector<double> b = {2.1, 4.9, 8.1, 10.9};
  std::vector<double> x = solveLeastSquares(a, b, 4, 2);
  // The noise +0.1, -0.1, +0.1, -0.1 sums to zero but still tilts the line: the slope is 14.8 / 5
  // = 2.96 and the intercept 6.5 - 2.96 x 1.5 = 2.06.
  EXPECT_NEAR(x[0], 2.06, 1e-9);
  EXPECT_NEAR(x[1], 2.96, 1e-9);
}

TEST(GroundSeriesFitTest, EquatorialBandGivesAZonalSymmetricSeries) {
  // Land from 30 S to 30 N all round: no longitude terms, no odd powers of sin(latitude),
  // land at the equator and sea at 60 degrees.
  SurfaceMask mask(90, 180);
  // With two-degree cells the edges at 30 S and 30 N lie on cell borders, so the painted rows
  // mirror each other across the equator.
  GeoPolygon band;
  band.rings.push_back({{-180, -30}, {180, -30}, {180, 30}, {-180, 30}, {-180, -30}});
  mask.paint({band}, 1.0);
  kernel::grilleTerre fitted;
  fitGroundSeries(mask, fitted);
  for (int k = 0; k < kernel::kTerreLatitudeTerms; ++k) {
    SCOPED_TRACE(k);
    // Starts at 1 because m = 0 is the zonal part, which the band does need.
    for (int m = 1; m < kernel::kTerreLongitudeTerms; ++m) {
      EXPECT_NEAR(fitted.cosinus[k][m], 0.0, 1e-9);
      EXPECT_NEAR(fitted.sinus[k][m], 0.0, 1e-9);
    }
    if (k % 2 == 1) {
      EXPECT_NEAR(fitted.cosinus[k][0], 0.0, 1e-6);
    }
  }
  // A short series can't follow the sharp coast, so the bounds leave room for ripple around 1 and
  // 0.
  EXPECT_GT(groundSeries(fitted, 0.0, 1.0), 0.8);
  EXPECT_LT(std::fabs(groundSeries(fitted, 60.0 * kRadPerDeg, 1.0)), 0.2);
  EXPECT_LT(std::fabs(groundSeries(fitted, -60.0 * kRadPerDeg, 2.0)), 0.2);
}

}  // namespace
}  // namespace kerneldata
