#pragma once

namespace kernel {

// Elevation angle in degrees of a hop of range hopRange_km, read from the
// tables of observed elevations (linear between 250-km grid points).
// tableDistance and tableDistance2 serve E and sporadic-E hops (high and low
// frequency end), tableClasse and tableClasse2 F hops, by the hour's M(3000)F2
// value m3000 (clamped to 2.2..3.8).
double tableDistance(double hopRange_km);
double tableDistance2(double hopRange_km);
double tableClasse(double hopRange_km, double m3000);
double tableClasse2(double hopRange_km, double m3000);

}  // namespace kernel
