#pragma once
// Evaluation of a numerical ionospheric map (foF2, M(3000)F2, F-layer height,
// sporadic-E deciles) at a point and a universal hour.

#include "kernel/cartesUsk.h"

namespace kernel {

// Value of the map at east longitude lon_rad, latitude lat_rad and modified
// dip angle mu_rad = atan(I / sqrt(cos lat)), at universal hour heure.
double evaluerCarte(const carteUsk& carte, double lon_rad, double lat_rad, double mu_rad, double heure);

// The modified dip angle of a point from its dip (radians).
double inclinaisonModifiee(double dip_rad, double lat_rad);

}  // namespace kernel
