#pragma once
// Ionospheric absorption of a sky-wave mode: the regular day-time absorption
// (with the winter anomaly of high latitudes) and the high-latitude
// (auroral) absorption, summed over the mode's absorption points.

#include "kernel/data/grilleGeomCor.h"
#include "kernel/geometry/GeometrieMode.h"
#include "kernel/run/KernelConstants.h"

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
double absorptionAurorale(const grilleGeomCor& grille, double lon_rad, double lat_rad, int ir5, int annee, int mois,
                          double declinaison_rad, int heure);

// Share of the full absorption that a ray reflected by the E layer suffers, by
// the ratio of its vertical-incidence frequency to foE: the absorption-layer
// penetration factor phi_n of ITU-R P.533 (its figure of phi_n(fv/foE), in the
// polynomial form of the recommendation's reference program), divided by its
// value for rays that go through the layer (0.34), so that it is 1 from
// fv/foE = 10 on. Rays reflected low in the E region pass through less of the
// absorbing region (below 1 by day at low frequencies); near the layer's peak
// the deviative absorption raises it above 1.
double facteurPenetrationE(double fvSurFoE);

// The absorption of one mode at one hour: per absorption point the index at
// each probability and the longitudinal gyrofrequency, from which the
// absorption term X(f) follows for any frequency.
struct AbsorptionMode {
  int nombrePoints = 0;
  double secanteIncidence = 1.0;  // secant of the angle of incidence at 80 km
  // Cosine of the angle of incidence at 110 km, which turns the frequency into
  // the vertical-incidence frequency of E hops.
  double cosIncidence110 = 1.0;
  double indice[kMaxPointsAbsorption][kMaxProbabilities] = {};
  double gyroLongitudinale_mhz[kMaxPointsAbsorption] = {};
  // foE at the reflection point of the point's E hop at this hour; 0 for the
  // points of other hops, whose absorption is taken whole.
  double foE_mhz[kMaxPointsAbsorption] = {};

  // X(f) at probability slot k.
  double terme(int k, double f_mhz) const;
};

AbsorptionMode absorptionMode(const GeometrieMode& geometrie, const ContexteAbsorption& contexte, int heure,
                              int nombreProbabilites, const int* probabilites);

// The absorption of one mode at one hour before any probability: per point the median
// indices and the longitudinal gyrofrequence.
struct AbsorptionMedianes {
  int nombrePoints = 0;
  int mois = 1;
  double secanteIncidence = 1.0;
  double cosIncidence110 = 1.0;  // as in AbsorptionMode
  double lat_rad[kMaxPointsAbsorption] = {};
  double regulier[kMaxPointsAbsorption] = {};  // regular index
  bool aurorale[kMaxPointsAbsorption] = {};    // high-latitude point
  double auroral[kMaxPointsAbsorption] = {};   // high-latitude index
  double gyroLongitudinale_mhz[kMaxPointsAbsorption] = {};
  double foE_mhz[kMaxPointsAbsorption] = {};  // as in AbsorptionMode
};

AbsorptionMedianes absorptionMedianes(const GeometrieMode& geometrie, const ContexteAbsorption& contexte, int heure);

// The absorption at each of the probabilities from the hour's medians.
AbsorptionMode absorptionProbabilites(const AbsorptionMedianes& medianes, int nombreProbabilites,
                                      const int* probabilites);

}  // namespace kernel
