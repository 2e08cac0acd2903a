#pragma once
// Corrected geomagnetic coordinates by interpolation in the loaded grid, and
// the magnetic local time built on them.

#include "kernel/data/grilleGeomCor.h"

namespace kernel {

struct CoordonneesGeomCor {
  double latitude_deg;   // corrected geomagnetic latitude
  double longitude_deg;  // corrected geomagnetic longitude, [0, 360)
};

// Corrected geomagnetic coordinates of the geographic point (degrees, east
// longitude; any longitude is brought into [0, 360) first).
CoordonneesGeomCor coordonneesGeomCor(const grilleGeomCor& grille, double lat_deg, double lon_deg);

// Magnetic local time in whole hours at universal hour heure of the 15th of
// the month, for a point of corrected longitude longitudeCorrigee_deg.
int heureMagnetiqueLocale(const grilleGeomCor& grille, int annee, int mois, int heure, int longitudeCorrigee_deg);

}  // namespace kernel
