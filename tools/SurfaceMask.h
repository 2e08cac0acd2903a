#pragma once
// A regular latitude-longitude grid of surface classes (sea 0, land +1, ice -1) made from
// GeoJSON polygons (Polygon and MultiPolygon geometries, WGS84 degrees, holes allowed).

#include <string>
#include <vector>

namespace kerneldata {

struct GeoPolygon {
  // rings[0] is the outer ring, the others are holes; points are (longitude, latitude) in degrees.
  std::vector<std::vector<std::pair<double, double>>> rings;
};

// Every polygon of a GeoJSON FeatureCollection (or single geometry); throws SourceError
// naming the file and line when the text is not such a document.
std::vector<GeoPolygon> readGeoJsonPolygons(const std::string& path);
std::vector<GeoPolygon> parseGeoJsonPolygons(const std::string& name, const std::string& text);

class SurfaceMask {
 public:
  // rows x columns cells; cell (i, j) is centred at latitude -90 + (i + 0.5) * 180 / rows and
  // longitude -180 + (j + 0.5) * 360 / columns (degrees).
  SurfaceMask(int rows, int columns);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  double latitude_deg(int row) const { return -90.0 + (row + 0.5) * 180.0 / rows_; }
  double longitude_deg(int column) const { return -180.0 + (column + 0.5) * 360.0 / columns_; }
  double value(int row, int column) const { return cells_[static_cast<size_t>(row) * columns_ + column]; }

  // Sets value in every cell whose centre lies inside one of the polygons (even-odd rule).
  void paint(const std::vector<GeoPolygon>& polygons, double value);

 private:
  int rows_, columns_;
  std::vector<double> cells_;
};

}  // namespace kerneldata
