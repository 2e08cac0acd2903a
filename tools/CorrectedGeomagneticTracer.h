#pragma once
// Corrected geomagnetic (CGM) coordinates of ground points, and the grid of "cGeomCor.bin".
//
// Method: the field line of the IGRF through the ground point is traced outward (fourth-order
// Runge-Kutta along the unit field vector, steps of 5 % of the radius) until it crosses the
// equatorial plane of the centred dipole of the same epoch (axis from g(1,0), g(1,1), h(1,1)).
// With the crossing at r_eq Earth radii, the CGM latitude is +/- arccos(sqrt(1 / r_eq)) (sign
// of the starting point's dipole hemisphere) and the CGM longitude is the dipole longitude of
// the crossing point (the geographic north pole at dipole longitude 180). Beyond 40 Earth
// radii the non-dipole terms no longer bend the line measurably, so the trace is finished
// analytically along the dipole line there (r_eq = r / sin^2 of the dipole colatitude,
// dipole longitude constant); far out, terms below a part in 10^6 are left out. Near the dip
// equator a line can come back to the ground before reaching the dipole equator; CGM is not
// defined there and the grid fills those points by linear interpolation along the meridian,
// as the CGM tables do.
//
// The grid uses IGRF epoch 1965 (see kGeomCorEpoch): the kernel keeps fixed values for the
// geographic poles, (81.6, 169.8) and (-74.5, 17.3), which match the CGM of the 1960s; a
// later epoch moves the north pole's value by a degree.

#include "kernel/data/grilleGeomCor.h"
#include "tools/IgrfModel.h"

namespace kerneldata {

constexpr double kGeomCorEpoch = 1965.0;

struct CgmPoint {
  bool defined = false;      // false when the field line returns to the ground first
  double latitude_deg = 0;   // CGM latitude
  double longitude_deg = 0;  // CGM longitude, 0..360
};

class CorrectedGeomagneticTracer {
 public:
  explicit CorrectedGeomagneticTracer(const IgrfModel& model);

  // CGM coordinates of the ground point at geographic latitude and east longitude (degrees).
  CgmPoint trace(double latitude_deg, double longitude_deg) const;

  // The 89 x 72 grid of the kernel (rows at latitude 88 - 2r, columns at longitude 5c),
  // gaps filled along the meridians.
  void fillGrid(kernel::grilleGeomCor& grid) const;

 private:
  struct Vec {
    double x, y, z;
  };
  Vec unitField(const Vec& position) const;  // geographic Cartesian, Earth radii
  double dipoleHeight(const Vec& p) const { return p.x * axis_.x + p.y * axis_.y + p.z * axis_.z; }
  double dipoleLongitude_deg(const Vec& p) const;

  const IgrfModel& model_;
  Vec axis_{};      // unit vector towards the dipole's northern pole
  Vec meridian_{};  // unit vector of dipole longitude 0, perpendicular to axis_
  Vec east_{};      // axis_ x meridian_: dipole longitude 90
};

}  // namespace kerneldata
