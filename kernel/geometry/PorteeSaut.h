#pragma once

namespace kernel {

// Geometry of one ionospheric hop over a spherical Earth.

// Ground range (km) of one hop reflected by layer `couche` ('E', 'S', 'F'
// or 'M') for a ray leaving the ground at elevation beta_rad.
double porteeSaut(double beta_rad, char couche);

// Mode constant A entering the loss (times 20) for a path of length_km,
// elevation beta_rad and the mode's counts of E, F, F-E-F and sporadic-E hops.
double termeMode(double length_km, double beta_rad, int nE, int nF, int nM, int nS);

}  // namespace kernel
