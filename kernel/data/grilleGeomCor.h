#pragma once
// Corrected geomagnetic coordinates on a 2-degree by 5-degree geographic grid ("cGeomCor.bin").

namespace kernel {

constexpr int kGeomCorRows = 89;     // row r (0-based) at geographic latitude 88 - 2r degrees
constexpr int kGeomCorColumns = 72;  // column c (0-based) at geographic longitude 5c degrees east

// The values as the file stores them, 32-bit reals: a grid of doubles would take twice the
// pages to load at every start for no digit more. No initialisers: the grid is loaded whole
// at start-up before it is read, and clearing it first cost as much as decoding the file.
// Value-initialised (`{}`, std::make_unique) it is zero.
struct pointGeomCor {
  float latitude_deg;   // corrected geomagnetic latitude, degrees
  float longitude_deg;  // corrected geomagnetic longitude, degrees (0..360)
};

struct grilleGeomCor {
  pointGeomCor point[kGeomCorRows][kGeomCorColumns];  // [row][column], 0-based
};

}  // namespace kernel
