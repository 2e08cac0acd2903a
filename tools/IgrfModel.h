#pragma once
// One epoch of the International Geomagnetic Reference Field, read from a table of Schmidt
// semi-normalised coefficients (rows "g n m v1 v2 ...", "h n m ...", one column per epoch,
// nT), and the field it gives in geocentric spherical coordinates.

#include <string>
#include <vector>

namespace kerneldata {

struct FieldVector {
  double radial_nt = 0;      // outward
  double colatitude_nt = 0;  // towards increasing colatitude (south)
  double longitude_nt = 0;   // east
};

class IgrfModel {
 public:
  static constexpr double kReferenceRadius_km = 6371.2;

  // Reads the column of the epoch (e.g. 1965.0) from the table file; throws SourceError
  // naming file and line when the table is malformed or the epoch is missing.
  static IgrfModel read(const std::string& path, double epoch);
  IgrfModel(const std::string& name, const std::string& text, double epoch);

  int degree() const { return degree_; }
  double g(int n, int m) const { return g_[index(n, m)]; }
  double h(int n, int m) const { return h_[index(n, m)]; }

  // Field at radius r (in reference radii), colatitude and east longitude (radians), from
  // the terms up to maxDegree (all when 0 or above the model's degree).
  FieldVector field(double radius, double colatitude_rad, double longitude_rad, int maxDegree = 0) const;

 private:
  static int index(int n, int m) { return n * (n + 1) / 2 + m; }

  int degree_ = 0;
  std::vector<double> g_, h_;
};

}  // namespace kerneldata
