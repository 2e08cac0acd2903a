#pragma once
// Corrected geomagnetic coordinates on a 2-degree by 5-degree geographic grid ("cGeomCor.bin").

namespace kernel {

constexpr int kGeomCorRows = 89;     // row r (0-based) at geographic latitude 88 - 2r degrees
constexpr int kGeomCorColumns = 72;  // column c (0-based) at geographic longitude 5c degrees east

// No initialisers: the grid is loaded whole at start-up, and setting its 100 KB to zero first
// cost the kernel's start as much as decoding the file. Value-initialised (`{}`,
// std::make_unique) it is zero.
struct pointGeomCor {
  double latitude_deg;   // corrected geomagnetic latitude, degrees
  double longitude_deg;  // corrected geomagnetic longitude, degrees (0..360)
};

struct grilleGeomCor {
  pointGeomCor point[kGeomCorRows][kGeomCorColumns];  // [row][column], 0-based
};

}  // namespace kernel
