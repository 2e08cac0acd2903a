/*
 * Reads polygons out of GeoJSON text and paints them onto a grid of cells. parseGeoJsonPolygons
 * goes down through readGeometry, readPolygon and readRing, which throw a SourceError at the line
 * of the value that does not fit. SurfaceMask::paint works row by row: it finds where polygon
 * edges cross the latitude of the cell centres and fills the cells between pairs of crossings.
 */
#include "tools/SurfaceMask.h"

#include "tools/JsonValue.h"
#include "tools/SourceError.h"
#include "tools/SourceText.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace kerneldata {

namespace {

using Ring = std::vector<std::pair<double, double>>;

[[noreturn]] void fail(const std::string& name, const JsonValue& at, const std::string& what) {
  throw SourceError(name, at.line(), what);
}

Ring readRing(const std::string& name, const JsonValue& value) {
  // Four points make a closed triangle, its first point being repeated at the end. paint joins the
  // last point to the first itself.
  if (value.kind() != JsonValue::Kind::Array || value.items().size() < 4)
    fail(name, value, "ring of at least 4 points expected");
  Ring ring;
  for (const JsonValue& point : value.items()) {
    if (point.kind() != JsonValue::Kind::Array || point.items().size() < 2 ||
        point.items()[0].kind() != JsonValue::Kind::Number || point.items()[1].kind() != JsonValue::Kind::Number)
      fail(name, point, "point [longitude, latitude] expected");
    double lon = point.items()[0].number(), lat = point.items()[1].number();
    // The margin admits coordinates a rounding error past the edge, such as 180.0000005.
    if (std::fabs(lon) > 180.000001 || std::fabs(lat) > 90.000001) fail(name, point, "point outside the globe");
    ring.emplace_back(lon, lat);
  }
  return ring;
}

GeoPolygon readPolygon(const std::string& name, const JsonValue& value) {
  if (value.kind() != JsonValue::Kind::Array || value.items().empty()) fail(name, value, "list of rings expected");
  GeoPolygon polygon;
  for (const JsonValue& ring : value.items()) polygon.rings.push_back(readRing(name, ring));
  return polygon;
}

void readGeometry(const std::string& name, const JsonValue& geometry, std::vector<GeoPolygon>& out) {
  const JsonValue* type = geometry.member("type");
  const JsonValue* coordinates = geometry.member("coordinates");
  if (!type || type->kind() != JsonValue::Kind::String || !coordinates)
    fail(name, geometry, "geometry with \"type\" and \"coordinates\" expected");
  if (type->string() == "Polygon") {
    out.push_back(readPolygon(name, *coordinates));
  } else if (type->string() == "MultiPolygon") {
    if (coordinates->kind() != JsonValue::Kind::Array) fail(name, *coordinates, "list of polygons expected");
    for (const JsonValue& polygon : coordinates->items()) out.push_back(readPolygon(name, polygon));
  } else {
    fail(name, geometry, "geometry \"" + type->string() + "\" is not a polygon");
  }
}

}  // namespace

std::vector<GeoPolygon> parseGeoJsonPolygons(const std::string& name, const std::string& text) {
  JsonValue document = JsonValue::parse(name, text);
  std::vector<GeoPolygon> polygons;
  const JsonValue* features = document.member("features");
  if (features) {
    if (features->kind() != JsonValue::Kind::Array) fail(name, *features, "\"features\" is not a list");
    for (const JsonValue& feature : features->items()) {
      const JsonValue* geometry = feature.member("geometry");
      if (!geometry) fail(name, feature, "feature without geometry");
      readGeometry(name, *geometry, polygons);
    }
  } else {
    readGeometry(name, document, polygons);
  }
  // Reached for an empty feature list, or when every geometry is a MultiPolygon without members.
  if (polygons.empty()) throw SourceError(name, "holds no polygon");
  return polygons;
}

std::vector<GeoPolygon> readGeoJsonPolygons(const std::string& path) {
  return parseGeoJsonPolygons(path, readSource(path));
}

SurfaceMask::SurfaceMask(int rows, int columns)
    : rows_(rows), columns_(columns), cells_(static_cast<size_t>(rows) * columns, 0.0) {}

void SurfaceMask::paint(const std::vector<GeoPolygon>& polygons, double value) {
  std::vector<double> crossings;
  for (int row = 0; row < rows_; ++row) {
    double lat = latitude_deg(row);
    for (const GeoPolygon& polygon : polygons) {
      // Longitudes where the polygon's edges cross this latitude; between the first and
      // second, third and fourth, ... the row is inside.
      crossings.clear();
      // All rings of a polygon share one list, so the crossings of a hole split the span of the
      // outer ring. The list is emptied for each polygon, so overlapping polygons do not cancel
      // each other.
      for (const Ring& ring : polygon.rings) {
        for (size_t k = 0; k < ring.size(); ++k) {  // closing edge included
          auto [x1, y1] = ring[k];
          auto [x2, y2] = ring[(k + 1) % ring.size()];
          // An edge counts only when exactly one of its ends is above lat. An outline passing
          // through a vertex at that latitude is so counted once, and a level edge is skipped
          // before it could make y2 - y1 zero below.
          if ((y1 <= lat) == (y2 <= lat)) continue;
          // The edge from (0, 0) to (10, 10) crosses latitude 5 at 0 + 5 * 10 / 10 = 5.
          crossings.push_back(x1 + (lat - y1) * (x2 - x1) / (y2 - y1));
        }
      }
      std::sort(crossings.begin(), crossings.end());
      for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
        // Cells whose centre lies in [crossings[k], crossings[k+1]).
        double first = (crossings[k] + 180.0) * columns_ / 360.0 - 0.5;
        double last = (crossings[k + 1] + 180.0) * columns_ / 360.0 - 0.5;
        // With 360 columns, crossings at 10 and 12 give 189.5 and 191.5, so columns 190 and 191
        // are filled, centred at 10.5 and 11.5. Spans that meet at a crossing share no cell.
        int from = std::max(0, static_cast<int>(std::ceil(first)));
        int to = std::min(columns_ - 1, static_cast<int>(std::ceil(last)) - 1);
        for (int column = from; column <= to; ++column) cells_[static_cast<size_t>(row) * columns_ + column] = value;
      }
    }
  }
}

}  // namespace kerneldata
