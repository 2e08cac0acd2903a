#pragma once
// Corrected geomagnetic coordinates on a 2-degree by 5-degree geographic grid ("cGeomCor.bin").

namespace kernel {

constexpr int kGeomCorRows = 89;     // row r (0-based) at geographic latitude 88 - 2r degrees
constexpr int kGeomCorColumns = 72;  // column c (0-based) at geographic longitude 5c degrees east

struct pointGeomCor {
  double latitude_deg = 0;   // corrected geomagnetic latitude, degrees
  double longitude_deg = 0;  // corrected geomagnetic longitude, degrees (0..360)
};

struct grilleGeomCor {
  pointGeomCor point[kGeomCorRows][kGeomCorColumns];  // [row][column], 0-based
};

}  // namespace kernel
