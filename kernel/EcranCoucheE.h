#pragma once

#include "kernel/KernelConstants.h"
#include "kernel/ModeGeometry.h"

namespace kernel {

// E-layer screening frequency of an F mode for every probability and computed hour:
// the highest over its E-layer crossing points of foE times the screening factor of
// the mode and path length, taken at each probability. 0 for a mode that crosses no E
// layer on its way.
//   geometrie     the mode's control points (its E-layer crossings)
//   mode          row of the mode table
//   longueur_km   path length the mode covers
//   mois, ir5     month and solar index of the link
//   probabilites  nombre probabilities in percent
void frequenceEcran(const GeometrieMode& geometrie, int mode, double longueur_km, int mois, int ir5,
                    int nombre, const int* probabilites, int premiereHeure, int derniereHeure,
                    double ecran_mhz[kMaxProbabilities][kHours]);

}  // namespace kernel
