#pragma once
// The month records of "rs.bin" (decile ratios of the F-layer MUF by modified-dip class and
// local hour) derived from the ITU-R P.1239 decile factors of foF2.
//
// Method:
// - Each modified-dip class (breakpoints mu = -2.0, -1.5, ..., 2.5, mu = I / sqrt|cos phi|)
//   is placed at the latitude where a centred dipole field (tan I = 2 tan phi) gives that mu:
//   |mu| = 0, 0.5, 1.0, 1.5, 2.0, 2.5 fall at 0, 15.0, 33.0, 51.2, 63.8, 71.6 degrees. The
//   tables' 5-degree rows are interpolated linearly there.
// - Classes with mu < 0 take the southern hemisphere's season of the month, the others the
//   northern one (winter November to February, equinox March, April, September, October,
//   summer May to August in the north; winter and summer exchanged in the south).
// - Hour row h covers local time h to h + 1: it takes the mean of the table columns h and
//   h + 1, the centre of the hour.
// - The three activity tables are placed at R12 = 25, 75 and 150; a least-squares line
//   through them gives the values at index 0 and 200, between which the kernel interpolates.
// - The ratio for probabilities of 50 % and above is the ratio at 90 % of days, the lower
//   decile factor itself. The ratio for probabilities below 50 % is the ratio at 30 % of days;
//   it is chosen so that the kernel's normal law gives the upper decile factor u at 10 %:
//   1 + (u - 1) z(70) / z(90), with z(70) = 0.5244 and z(90) = 1.2816.
// - Values are whole percents, as the table holds them.

#include "kernel/data/tableRS.h"
#include "tools/DecileFactorTable.h"

#include <array>

namespace kerneldata {

// |latitude| in degrees at which a centred dipole gives modified dip |mu| (radians).
double dipoleLatitudeForModifiedDip_deg(double modifiedDip);

// Season of month (1..12) on the northern (north = true) or southern hemisphere.
Season seasonOfMonth(int month, bool north);

std::array<kernel::tableRS, 12> buildRsTables(const DecileFactorTable& factors);

}  // namespace kerneldata
