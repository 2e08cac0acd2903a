/*
 * Follows a field line step by step and turns the place where it crosses the dipole equator into a
 * latitude and a longitude. The constructor derives three perpendicular unit vectors from the
 * degree-one coefficients, and dipole heights and longitudes are projections on them. trace
 * advances with the directions from unitField, and fillGrid calls trace for a whole column before
 * bridging its undefined points. The model is held by reference, so it must outlive the tracer.
 */
#include "tools/CorrectedGeomagneticTracer.h"

#include <cmath>
#include <vector>

namespace kerneldata {

namespace {

constexpr double kDeg = M_PI / 180.0;
constexpr double kStepFraction = 0.05;  // RK4 step as a fraction of the radius
constexpr double kDipoleRadius = 40.0;  // beyond this radius the line is finished as a dipole line
constexpr int kMaxSteps = 20000;

double wrap360(double longitude_deg) {
  // std::fmod keeps the sign of its argument: -30 stays -30 here and becomes 330 below.
  double value = std::fmod(longitude_deg, 360.0);
  return value < 0.0 ? value + 360.0 : value;
}

}  // namespace

CorrectedGeomagneticTracer::CorrectedGeomagneticTracer(const IgrfModel& model) : model_(model) {
  // The dipole moment points along -(g11, h11, g10); its northern pole is along minus that.
  double gx = -model.g(1, 1), gy = -model.h(1, 1), gz = -model.g(1, 0);
  double norm = std::sqrt(gx * gx + gy * gy + gz * gz);
  axis_ = {gx / norm, gy / norm, gz / norm};
  // Dipole longitude 0 is the meridian through the geographic south pole, so the north pole
  // lies at dipole longitude 180.
  Vec y{-axis_.y, axis_.x, 0.0};  // geographic z x axis
  // Needs a dipole axis tilted against the geographic one: with g(1,1) and h(1,1) both zero this
  // length is zero and y has no direction.
  double ny = std::sqrt(y.x * y.x + y.y * y.y);
  y = {y.x / ny, y.y / ny, 0.0};
  // The cross product y x axis_. Its z component is -(axis_.x^2 + axis_.y^2) / ny, which is
  // negative, and that is what puts the geographic north pole at dipole longitude 180.
  meridian_ = {y.y * axis_.z - y.z * axis_.y, y.z * axis_.x - y.x * axis_.z, y.x * axis_.y - y.y * axis_.x};
  east_ = y;
}

CorrectedGeomagneticTracer::Vec CorrectedGeomagneticTracer::unitField(const Vec& p) const {
  double r = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
  // Rounding can carry p.z / r slightly past 1 in size, where std::acos would give NaN.
  double colatitude = std::acos(std::fmax(-1.0, std::fmin(1.0, p.z / r)));
  double longitude = std::atan2(p.y, p.x);
  // Far out, the terms of degree n fall as r^-(n+2): those below a part in 10^6 of the
  // dipole are left out.
  int degree = r < 3.0 ? 0 : 1 + static_cast<int>(std::ceil(6.0 * std::log(10.0) / std::log(r)));
  // The degree passed is 14 at r = 3 and 7 at r = 10. The formula is kept away from the ground,
  // where log(r) is zero.
  FieldVector b = model_.field(r, colatitude, longitude, degree);
  double st = std::sin(colatitude), ct = std::cos(colatitude);
  double sp = std::sin(longitude), cp = std::cos(longitude);
  // Rotates the outward, southward and eastward components into the geographic Cartesian axes;
  // only the direction is kept afterwards.
  Vec v{b.radial_nt * st * cp + b.colatitude_nt * ct * cp - b.longitude_nt * sp,
        b.radial_nt * st * sp + b.colatitude_nt * ct * sp + b.longitude_nt * cp,
        b.radial_nt * ct - b.colatitude_nt * st};
  double norm = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / norm, v.y / norm, v.z / norm};
}

double CorrectedGeomagneticTracer::dipoleLongitude_deg(const Vec& p) const {
  double along = p.x * meridian_.x + p.y * meridian_.y + p.z * meridian_.z;
  double across = p.x * east_.x + p.y * east_.y + p.z * east_.z;
  return wrap360(std::atan2(across, along) / kDeg);
}

CgmPoint CorrectedGeomagneticTracer::trace(double latitude_deg, double longitude_deg) const {
  double lat = latitude_deg * kDeg, lon = longitude_deg * kDeg;
  Vec p{std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
  double startHeight = dipoleHeight(p);
  double hemisphere = startHeight >= 0.0 ? 1.0 : -1.0;
  // Follow the field in the sense that leaves the ground.
  Vec b0 = unitField(p);
  // Fixed once for the whole trace, so the steps keep running the same way along the line after it
  // bends back towards the Earth.
  double sense = (b0.x * p.x + b0.y * p.y + b0.z * p.z) < 0.0 ? -1.0 : 1.0;

  CgmPoint result;
  for (int step = 0; step < kMaxSteps; ++step) {
    double r = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    if (r > kDipoleRadius) {
      // For example, r = 41 with a cosine of 0.6 gives an equator radius of 41 / 0.64 = 64.1 and a
      // latitude of 82.8 degrees.
      double height = dipoleHeight(p) / r;  // cosine of the dipole colatitude
      double equatorRadius = r / (1.0 - height * height);
      result.defined = true;
      result.latitude_deg = hemisphere * std::acos(std::sqrt(1.0 / equatorRadius)) / kDeg;
      result.longitude_deg = dipoleLongitude_deg(p);
      return result;
    }
    // The step grows with the distance, from 0.05 Earth radii at the ground to 1 at r = 20, so the
    // smooth outer part takes few steps.
    double h = sense * kStepFraction * r;
    auto at = [&](const Vec& base, const Vec& k, double f) {
      return Vec{base.x + f * k.x, base.y + f * k.y, base.z + f * k.z};
    };
    Vec k1 = unitField(p);
    Vec k2 = unitField(at(p, k1, h / 2));
    Vec k3 = unitField(at(p, k2, h / 2));
    Vec k4 = unitField(at(p, k3, h));
    Vec next{p.x + h / 6 * (k1.x + 2 * k2.x + 2 * k3.x + k4.x), p.y + h / 6 * (k1.y + 2 * k2.y + 2 * k3.y + k4.y),
             p.z + h / 6 * (k1.z + 2 * k2.z + 2 * k3.z + k4.z)};
    double before = dipoleHeight(p), after = dipoleHeight(next);
    if ((after > 0.0) != (before > 0.0) || after == 0.0) {
      // The crossing is placed by linear interpolation along the step: heights of 0.3 before and
      // -0.1 after give t = 0.75.
      double t = before / (before - after);
      Vec crossing = at(p, Vec{next.x - p.x, next.y - p.y, next.z - p.z}, t);
      double equatorRadius = std::sqrt(crossing.x * crossing.x + crossing.y * crossing.y + crossing.z * crossing.z);
      // Under 1 the square root below would exceed 1 and std::acos would have no value, so the
      // point stays undefined.
      if (equatorRadius < 1.0) return result;
      result.defined = true;
      result.latitude_deg = hemisphere * std::acos(std::sqrt(1.0 / equatorRadius)) / kDeg;
      result.longitude_deg = dipoleLongitude_deg(crossing);
      return result;
    }
    // Comes after the crossing test, so a step that passes the dipole equator above the ground but
    // ends below it still counts as a crossing.
    if (next.x * next.x + next.y * next.y + next.z * next.z < 1.0) return result;  // back on the ground
    p = next;
  }
  return result;
}

void CorrectedGeomagneticTracer::fillGrid(kernel::grilleGeomCor& grid) const {
  using kernel::kGeomCorColumns;
  using kernel::kGeomCorRows;
  for (int c = 0; c < kGeomCorColumns; ++c) {
    std::vector<CgmPoint> column(kGeomCorRows);
    for (int r = 0; r < kGeomCorRows; ++r) column[r] = trace(88.0 - 2.0 * r, 5.0 * c);
    for (int r = 0; r < kGeomCorRows; ++r) {
      // A copy, so filled values never go back into column and only traced points serve as
      // neighbours for the rest of a gap.
      CgmPoint point = column[r];
      if (!point.defined) {
        int above = r, below = r;
        while (above >= 0 && !column[above].defined) --above;
        while (below < kGeomCorRows && !column[below].defined) ++below;
        // The cells of such a column keep what the caller's grid held.
        if (above < 0 && below >= kGeomCorRows) continue;  // no defined point in the column
        // A gap at either end of the column has one defined neighbour; both ends are set to it, t
        // becomes 0 and its values are repeated.
        if (above < 0) above = below;
        if (below >= kGeomCorRows) below = above;
        const CgmPoint& a = column[above];
        const CgmPoint& b = column[below];
        double t = below == above ? 0.0 : static_cast<double>(r - above) / (below - above);
        // The longitudes are joined the short way round: from 350 to 10, lonB becomes 370, and the
        // middle, 360, wraps to 0.
        double lonB = b.longitude_deg;
        if (lonB - a.longitude_deg > 180.0) lonB -= 360.0;
        if (a.longitude_deg - lonB > 180.0) lonB += 360.0;
        point.latitude_deg = a.latitude_deg + t * (b.latitude_deg - a.latitude_deg);
        point.longitude_deg = wrap360(a.longitude_deg + t * (lonB - a.longitude_deg));
      }
      grid.point[r][c].latitude_deg = point.latitude_deg;
      grid.point[r][c].longitude_deg = point.longitude_deg;
    }
  }
}

}  // namespace kerneldata
