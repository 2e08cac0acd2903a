/*
 * Turns foE at the mode's E-layer crossings into one screening frequency per hour and probability.
 * Only the hours from premiereHeure to derniereHeure, both included, are written; the rest of the
 * table keeps its contents.
 */
#include "kernel/EcranCoucheE.h"

#include "kernel/LayerE.h"
#include "kernel/ProbabilityValues.h"
#include "kernel/RechercheFrequence.h"

#include <algorithm>

namespace kernel {

void frequenceEcran(const GeometrieMode& geometrie, int mode, double longueur_km, int mois, int ir5,
                    int nombre, const int* probabilites, int premiereHeure, int derniereHeure,
                    double ecran_mhz[kMaxProbabilities][kHours])
{
    const double factor = facteurEcran(mode, longueur_km) * 0.01;
    for (int h = premiereHeure; h <= derniereHeure; ++h) {
        // Stays all zero for a mode without crossings, so every probability slot then receives 0.
        double valeurs[kMaxProbabilities] = {};
        if (geometrie.nTraverseeE > 0) {
            // The probability rule scales the median, so the highest point at the
            // median is the highest at every probability.
            double highest = 0.0;
            for (int j = 0; j < geometrie.nTraverseeE; ++j) {
                const PointChemin& p = geometrie.traverseeE[j];
                highest = std::max(highest, foE(p.lon_rad, p.lat_rad, mois, ir5, h) * factor);
            }
            // The median goes in through slot 0 and decileSignal works on the array in place.
            valeurs[0] = highest;
            decileSignal(valeurs, nombre, probabilites);
        }
        for (int k = 0; k < nombre; ++k)
            ecran_mhz[k][h] = valeurs[k];
    }
}

}  // namespace kernel
