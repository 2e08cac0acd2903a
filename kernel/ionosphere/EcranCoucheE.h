#pragma once

#include "kernel/geometry/GeometrieMode.h"
#include "kernel/run/KernelConstants.h"

namespace kernel {

// E-layer screening frequency of an F mode for every probability and computed hour:
// the highest over its E-layer crossing points of foE times the screening factor of
// the mode's hops and path length, taken at each probability. 0 for a mode that
// crosses no E layer on its way.
//   geometrie     the mode's control points (its E-layer crossings) and layer counts
//   longueur_km   path length the mode covers
//   mois, ir5     month and solar index of the link
//   probabilites  nombre probabilities in percent
// The screening frequency of the mode at hour h at the median: the highest foE times the
// factor over its E-layer crossings; negative when it crosses none.
double ecranMedian(const GeometrieMode& geometrie, double facteur, int mois, int ir5, int h);

// The screening factor of the mode (a fraction of foE), by its hops and the length of one.
double facteurEcranMode(const GeometrieMode& geometrie, double longueur_km);

// The screening frequency at each of the probabilities from ecranMedian.
void ecranProbabilites(double median, int nombre, const int* probabilites, double* valeurs);

void frequenceEcran(const GeometrieMode& geometrie, double longueur_km, int mois, int ir5, int nombre,
                    const int* probabilites, int premiereHeure, int derniereHeure,
                    double ecran_mhz[kMaxProbabilities][kHours]);

}  // namespace kernel
