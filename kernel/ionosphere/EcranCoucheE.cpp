/*
 * Takes the highest foE among a mode's E-layer crossings, scales it by a factor of hops and path
 * length, then spreads that median over the requested probabilities. frequenceEcran chains these
 * steps for a range of hours.
 */
#include "kernel/ionosphere/EcranCoucheE.h"

#include "kernel/ionosphere/CoucheE.h"
#include "kernel/ionosphere/ValeurProbabilite.h"
#include "kernel/skywave/RechercheFrequence.h"

#include <algorithm>

namespace kernel {

double facteurEcranMode(const GeometrieMode& geometrie, double longueur_km) {
  return facteurEcran(nombreSauts(geometrie.comptes), longueur_km) * 0.01;
}

double ecranMedian(const GeometrieMode& geometrie, double facteur, int mois, int ir5, int h) {
  if (geometrie.nTraverseeE <= 0) return -1.0;
  // The probability rule scales the median, so the highest point at the
  // median is the highest at every probability.
  double highest = 0.0;
  for (int j = 0; j < geometrie.nTraverseeE; ++j) {
    const PointChemin& p = geometrie.traverseeE[j];
    highest = std::max(highest, foE(p.lon_rad, p.lat_rad, mois, ir5, h) * facteur);
  }
  return highest;
}

void ecranProbabilites(double median, int nombre, const int* probabilites, double* valeurs) {
  // Clears kMaxProbabilities slots whatever nombre is, so valeurs must have that full size. The
  // negative median of a mode without crossings then leaves zeros.
  std::fill(valeurs, valeurs + kMaxProbabilities, 0.0);
  if (median < 0.0) return;
  valeurs[0] = median;
  decileSignal(valeurs, nombre, probabilites);
}

void frequenceEcran(const GeometrieMode& geometrie, double longueur_km, int mois, int ir5, int nombre,
                    const int* probabilites, int premiereHeure, int derniereHeure,
                    double ecran_mhz[kMaxProbabilities][kHours]) {
  // The factor depends on neither the hour nor the crossing, so it is computed once. Hours outside
  // the range are left untouched in ecran_mhz.
  const double factor = facteurEcranMode(geometrie, longueur_km);
  for (int h = premiereHeure; h <= derniereHeure; ++h) {
    double valeurs[kMaxProbabilities];
    ecranProbabilites(ecranMedian(geometrie, factor, mois, ir5, h), nombre, probabilites, valeurs);
    for (int k = 0; k < nombre; ++k) ecran_mhz[k][h] = valeurs[k];
  }
}

}  // namespace kernel
