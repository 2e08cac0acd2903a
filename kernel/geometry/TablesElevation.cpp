/*
 * Reads hop elevations out of constant tables by linear interpolation. The E-hop functions
 * interpolate once, along the range; the F-hop functions do so in the two rows that bracket m3000
 * and then interpolate between the results. The four public functions differ only in the table
 * they pass on, and out-of-range inputs are held to the table's ends.
 */
#include "kernel/geometry/TablesElevation.h"

#include <algorithm>
#include <cmath>

namespace kernel {
namespace {

constexpr double kGridStep_km = 250.0;

// Thirteen points at 250 km spacing reach 3000 km; the fifteen of the class tables reach 3500 km.
constexpr double kDistance[13] = {90.0, 42.5, 22.5, 15.1, 10.5, 8.0, 6.0, 5.25, 4.5, 3.75, 3.0, 2.5, 2.0};
constexpr double kDistance2[13] = {90.0, 34.0, 17.0, 10.0, 7.0, 5.5, 2.5, 2.1, 1.7, 1.15, 0.6, 0.3, 0.0};

// Rows stand for m3000 = 2.2, 2.4, ... 3.6, columns for the range.
constexpr double kClasse[8][15] = {
    {90.0, 78.5, 64.0, 50.5, 40.5, 33.0, 27.0, 23.25, 19.5, 17.0, 14.5, 12.75, 11.0, 9.25, 7.5},
    {90.0, 78.0, 60.5, 46.5, 36.0, 29.5, 24.5, 20.75, 17.0, 14.75, 12.5, 11.25, 9.0, 8.25, 7.5},
    {90.0, 77.0, 57.0, 44.0, 34.0, 26.0, 21.0, 18.0, 15.0, 12.75, 10.5, 9.25, 8.0, 6.75, 5.5},
    {90.0, 75.0, 54.5, 40.0, 30.5, 24.0, 19.5, 16.5, 13.5, 11.25, 9.0, 7.75, 6.5, 5.37, 4.25},
    {90.0, 71.5, 50.5, 36.0, 27.5, 21.0, 16.5, 14.0, 11.5, 10.0, 8.5, 6.25, 6.0, 5.0, 4.0},
    {90.0, 70.0, 46.0, 33.0, 24.5, 19.0, 15.5, 12.75, 10.0, 8.75, 7.5, 6.0, 4.5, 3.75, 3.0},
    {90.0, 66.0, 44.0, 29.5, 22.0, 17.5, 14.0, 11.5, 9.0, 7.25, 5.5, 4.75, 4.0, 3.75, 3.5},
    {90.0, 63.5, 40.0, 27.5, 20.5, 16.0, 12.5, 10.25, 8.0, 6.25, 4.5, 3.75, 3.0, 1.5, 0.0},
};

// Class 6 at 2750 km reads 0.9: as 0.09 it was the one cell of either table to rise with
// the range (2.0, 0.09, 0.2) and to fall below the next class (0.75); 0.9 lies between its
// neighbours both ways, as every other cell does.
constexpr double kClasse2[8][15] = {
    {90.0, 75.8, 57.0, 41.25, 28.5, 22.25, 17.8, 14.7, 11.6, 9.5, 7.4, 5.8, 4.2, 3.0, 1.75},
    {90.0, 74.0, 53.0, 37.0, 27.0, 20.75, 16.25, 13.25, 10.25, 8.25, 6.25, 4.75, 3.25, 2.12, 1.0},
    {90.0, 71.5, 49.0, 33.3, 24.2, 18.3, 14.25, 11.5, 8.75, 6.87, 5.0, 3.62, 2.25, 0.7, 0.15},
    {90.0, 69.0, 45.0, 30.0, 21.5, 16.25, 12.5, 10.0, 7.5, 5.25, 3.0, 2.25, 1.5, 0.75, 0.0},
    {90.0, 66.0, 41.0, 26.5, 19.0, 14.0, 10.5, 8.25, 6.0, 4.5, 3.0, 1.25, 0.5, 0.25, 0.0},
    {90.0, 63.0, 37.0, 24.0, 17.0, 12.5, 9.5, 7.25, 5.0, 3.5, 2.0, 0.9, 0.2, 0.1, 0.0},
    {90.0, 60.0, 33.0, 21.0, 15.0, 11.0, 8.0, 6.0, 4.0, 2.75, 1.5, 0.75, 0.0, 0.0, 0.0},
    {90.0, 56.5, 30.2, 19.2, 13.4, 9.7, 7.1, 5.3, 3.5, 2.25, 1.0, 0.5, 0.0, 0.0, 0.0},
};

// Linear interpolation in a row of values at 0, 250, 500, ... km; the last value holds beyond.
double interpolateRow(const double* row, int count, double hopRange_km) {
  // The upper cap keeps the conversion to int in range even for an infinite input. In kDistance,
  // 600 km gives position 2.4 and so 22.5 + (15.1 - 22.5) * 0.4 = 19.54 degrees.
  const double position = std::fmin(std::fmax(hopRange_km, 0.0), 1.0e6) / kGridStep_km;  // NaN gives 0
  const int i = static_cast<int>(position);
  // Must come before the interpolation, which reads row[i + 1].
  if (i >= count - 1) return row[count - 1];
  return row[i] + (row[i + 1] - row[i]) * (position - i);
}

double interpolateClasses(const double (*table)[15], double hopRange_km, double m3000) {
  const double x = std::fmin(std::fmax(m3000, 2.2), 3.8);  // NaN gives 2.2, never an int conversion of NaN
  // The small offset stops rounding from dropping a value that sits on a class boundary into the
  // class below.
  const int c = std::clamp(static_cast<int>(x * 5.0 - 10.0 + 0.0001), 1, 8);
  // From 3.6 to 3.8 both rows are the eighth, so the result stays constant there.
  const int upper = std::min(c + 1, 8);
  const double lowValue = interpolateRow(table[c - 1], 15, hopRange_km);
  const double highValue = interpolateRow(table[upper - 1], 15, hopRange_km);
  // For m3000 = 2.9 the class is 4, which starts at 2.8, so the weight is 0.5; at 1000 km kClasse
  // gives 30.5 and 27.5, hence 29 degrees.
  return lowValue + (highValue - lowValue) * (x - (2.2 + 0.2 * (c - 1))) / 0.2;
}

}  // namespace

// The count has to match the array's length, since interpolateRow sees only a pointer.
double tableDistance(double hopRange_km) { return interpolateRow(kDistance, 13, hopRange_km); }

double tableDistance2(double hopRange_km) { return interpolateRow(kDistance2, 13, hopRange_km); }

double tableClasse(double hopRange_km, double m3000) { return interpolateClasses(kClasse, hopRange_km, m3000); }

double tableClasse2(double hopRange_km, double m3000) { return interpolateClasses(kClasse2, hopRange_km, m3000); }

}  // namespace kernel
