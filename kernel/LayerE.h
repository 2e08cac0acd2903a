#pragma once
// Critical frequency of the regular E layer.

namespace kernel {

// foE (MHz) at east longitude lon_rad and latitude lat_rad, at universal
// hour heure of month mois, for the solar index ir5.
double foE(double lon_rad, double lat_rad, int mois, int ir5, int heure);

// Solar declination of the month (radians), as the E-layer and absorption
// models take it.
double declinaisonMois(int mois);

}  // namespace kernel
