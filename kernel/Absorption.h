#pragma once
// Ionospheric absorption of a sky-wave mode: the regular day-time absorption
// (with the winter anomaly of high latitudes) and the high-latitude
// (auroral) absorption, summed over the mode's absorption points.

#include "kernel/KernelConstants.h"
#include "kernel/ModeGeometry.h"
#include "kernel/grilleGeomCor.h"

namespace kernel {

// What the absorption needs of the link.
struct ContexteAbsorption {
    int annee = 0;
    int mois = 1;
    int ir5 = 0;
    const grilleGeomCor* geomCor = nullptr;  // corrected geomagnetic grid
};

// Regular absorption index of a point (east longitude, latitude, radians)
// at universal hour heure.
double indiceAbsorption(double lon_rad, double lat_rad, int mois, int ir5, int heure);

// High-latitude absorption index of a point; declinaison_rad is the solar
// declination of the month.
double absorptionAurorale(const grilleGeomCor& grille, double lon_rad, double lat_rad, int ir5,
                          int annee, int mois, double declinaison_rad, int heure);

// The absorption of one mode at one hour: per absorption point the index at
// each probability and the longitudinal gyrofrequency, from which the
// absorption term X(f) follows for any frequency.
struct AbsorptionMode {
    int nombrePoints = 0;
    double secanteIncidence = 1.0;  // secant of the angle of incidence at 80 km
    double indice[kMaxPointsAbsorption][kMaxProbabilities] = {};
    double gyroLongitudinale_mhz[kMaxPointsAbsorption] = {};

    // X(f) at probability slot k.
    double terme(int k, double f_mhz) const;
};

AbsorptionMode absorptionMode(const GeometrieMode& geometrie, const ContexteAbsorption& contexte,
                              int heure, int nombreProbabilites, const int* probabilites);

// The absorption of one mode at one hour before any probability: per point the median
// indices and the longitudinal gyrofrequence.
struct AbsorptionMedianes {
    int nombrePoints = 0;
    int mois = 1;
    double secanteIncidence = 1.0;
    double lat_rad[kMaxPointsAbsorption] = {};
    double regulier[kMaxPointsAbsorption] = {};   // regular index
    bool aurorale[kMaxPointsAbsorption] = {};     // high-latitude point
    double auroral[kMaxPointsAbsorption] = {};    // high-latitude index
    double gyroLongitudinale_mhz[kMaxPointsAbsorption] = {};
};

AbsorptionMedianes absorptionMedianes(const GeometrieMode& geometrie, const ContexteAbsorption& contexte,
                                      int heure);

// The absorption at each of the probabilities from the hour's medians.
AbsorptionMode absorptionProbabilites(const AbsorptionMedianes& medianes, int nombreProbabilites,
                                      const int* probabilites);

}  // namespace kernel
