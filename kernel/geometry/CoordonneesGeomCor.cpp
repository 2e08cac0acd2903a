#include "kernel/geometry/CoordonneesGeomCor.h"

#include "kernel/geometry/AngleWrap.h"

#include <algorithm>
#include <cmath>

namespace kernel {

namespace {

// The grid rows lie at 88, 86, ..., -88 degrees; the geographic poles are
// outside it and carry fixed corrected coordinates.
constexpr CoordonneesGeomCor kPoleNord{81.6, 169.8};
constexpr CoordonneesGeomCor kPoleSud{-74.5, 17.3};

// Grid point of 1-based row r (latitude 90 - 2r) and column c (longitude 5(c - 1)).
const pointGeomCor& noeud(const grilleGeomCor& g, int r, int c) {
  return g.point[std::clamp(r, 1, kGeomCorRows) - 1][(c - 1 + kGeomCorColumns) % kGeomCorColumns];
}

// Around each corrected pole the grid cells fold; a fan of eight triangles
// from the pole's geographic position to the ring of grid points around it
// replaces them.
struct Eventail {
  double lat0_deg, lon0_deg;  // geographic position of the corrected pole
  int r0, c0;                 // grid point at the centre of the ring
  double valeurPole;          // corrected latitude at the pole
};

constexpr Eventail kEventailNord{80.0, 280.0, 5, 57, 90.0};
constexpr Eventail kEventailSud{-75.0, 127.0, 82, 26, -90.0};

// Bring corner longitudes onto one side of the 0/360 seam.
void rendreContinues(double* lon, int n) {
  const double highest = *std::max_element(lon, lon + n);
  for (int i = 0; i < n; ++i) {
    if (highest - lon[i] > 180.0) lon[i] += 360.0;
  }
}

CoordonneesGeomCor dansEventail(const grilleGeomCor& g, const Eventail& e, double lat, double lon) {
  // Ring points n = 1..8 as (row, column) offsets, and the one before the first.
  static const int kAnneau[9][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
  double u = 0.0, v = 0.0;
  int ra = 0, ca = 0, rb = 0, cb = 0;
  for (int n = 1; n <= 8; ++n) {
    ra = e.r0 + kAnneau[n - 1][0];
    ca = e.c0 + kAnneau[n - 1][1];
    rb = e.r0 + kAnneau[n][0];
    cb = e.c0 + kAnneau[n][1];
    const double dLatA = (90.0 - 2.0 * ra) - e.lat0_deg;
    const double dLonA = 5.0 * (ca - 1) - e.lon0_deg;
    const double dLatB = (90.0 - 2.0 * rb) - e.lat0_deg;
    const double dLonB = 5.0 * (cb - 1) - e.lon0_deg;
    const double det = dLonB * dLatA - dLonA * dLatB;
    if (det == 0.0) continue;
    u = ((lat - e.lat0_deg) * dLonB - (lon - e.lon0_deg) * dLatB) / det;
    v = ((lon - e.lon0_deg) * dLatA - (lat - e.lat0_deg) * dLonA) / det;
    if (u >= 0.0 && u <= 1.0 && v >= 0.0 && v <= 1.0 && u + v <= 1.0) break;
  }
  const pointGeomCor& a = noeud(g, ra, ca);
  const pointGeomCor& b = noeud(g, rb, cb);
  CoordonneesGeomCor out;
  out.latitude_deg = e.valeurPole * (1.0 - u - v) + u * a.latitude_deg + v * b.latitude_deg;
  double lons[2] = {a.longitude_deg, b.longitude_deg};
  rendreContinues(lons, 2);
  out.longitude_deg = (u + v == 0.0) ? 0.0 : (u * lons[0] + v * lons[1]) / (u + v);
  return out;
}

}  // namespace

CoordonneesGeomCor coordonneesGeomCor(const grilleGeomCor& g, double lat_deg, double lon_deg) {
  const double lat = std::clamp(lat_deg, -90.0, 90.0);
  // A longitude west of Greenwich would index before the first column.
  const double lon = wrapDegrees360(lon_deg);
  const int i = static_cast<int>((90.0 - lat) / 2.0);
  if (i >= 90) return kPoleSud;
  const int j = std::clamp(static_cast<int>(lon / 5.0 + 1.0), 1, kGeomCorColumns);
  const int j2 = (j + 1 > kGeomCorColumns) ? j - 71 : j + 1;

  CoordonneesGeomCor out;
  if ((i == 4 || i == 5) && (j == 56 || j == 57)) {
    out = dansEventail(g, kEventailNord, lat, lon);
  } else if ((i == 81 || i == 82) && (j == 25 || j == 26)) {
    out = dansEventail(g, kEventailSud, lat, lon);
  } else {
    // Corners: 0 = (row i+1, j), 1 = (row i+1, j2), 2 = (row i, j), 3 = (row i, j2).
    CoordonneesGeomCor corner[4];
    auto at = [&g](int r, int c) {
      const pointGeomCor& p = noeud(g, r, c);
      return CoordonneesGeomCor{p.latitude_deg, p.longitude_deg};
    };
    corner[0] = (i == 89) ? kPoleSud : at(i + 1, j);
    corner[1] = (i == 89) ? kPoleSud : at(i + 1, j2);
    corner[2] = (i == 0) ? kPoleNord : at(i, j);
    corner[3] = (i == 0) ? kPoleNord : at(i, j2);
    double lons[4] = {corner[0].longitude_deg, corner[1].longitude_deg, corner[2].longitude_deg,
                      corner[3].longitude_deg};
    rendreContinues(lons, 4);
    const double y = (lat - (88.0 - 2.0 * i)) / 2.0;
    const double x = (lon - 5.0 * (j - 1)) / 5.0;
    auto bilinear = [x, y](double p00, double p01, double p10, double p11) {
      return p00 + (p01 - p00) * x + (p10 - p00) * y + (p00 + p11 - p10 - p01) * x * y;
    };
    out.latitude_deg =
        bilinear(corner[0].latitude_deg, corner[1].latitude_deg, corner[2].latitude_deg, corner[3].latitude_deg);
    out.longitude_deg = bilinear(lons[0], lons[1], lons[2], lons[3]);
  }
  if (out.longitude_deg >= 360.0) out.longitude_deg -= 360.0;
  return out;
}

int heureMagnetiqueLocale(const grilleGeomCor& g, int annee, int mois, int heure, int longitudeCorrigee_deg) {
  const int y = (annee >= 1900) ? annee - 1900 : annee;
  // Days from the epoch of the solar ephemeris to the 15th of the month.
  const double d = static_cast<int>(1461.0 * ((mois - 8) / 6 + y) / 4.0) + (153 * ((mois + 9) % 12) + 2) / 5 + 15 -
                   18204 + heure / 24.0;
  const double obliquity = 0.40920618 - 6.218433e-9 * d;
  const double meanLongitude = 4.8883395 + 0.01720279 * d;
  const double meanAnomaly = 6.2482905 + 0.01720197 * d;
  const double eclipticLongitude = meanLongitude + 0.03345 * std::sin(meanAnomaly);
  const double declination_deg = std::asin(std::sin(obliquity) * std::sin(eclipticLongitude)) * 57.29578;
  const double rightAscension =
      std::atan2(std::cos(obliquity) * std::sin(eclipticLongitude), std::cos(eclipticLongitude));
  const double sidereal = 1.7466477 + 6.3003883 * d + 5.0639996e-15 * d * d;
  double subSolar_deg = std::fmod((rightAscension - sidereal) * 57.29578, 360.0);
  if (subSolar_deg <= -180.0) subSolar_deg += 360.0;
  // Magnetic midnight is the corrected longitude of the anti-solar point.
  const CoordonneesGeomCor antiSolar = coordonneesGeomCor(g, -declination_deg, subSolar_deg + 180.0);
  // Whole hours after magnetic midnight: rounded down on both sides of it
  // (truncating a negative difference towards zero would put every point
  // west of midnight one hour late).
  int mlt = static_cast<int>(std::floor((longitudeCorrigee_deg - antiSolar.longitude_deg) / 15.0));
  if (mlt < 0) mlt += 24;
  return mlt;
}

}  // namespace kernel
