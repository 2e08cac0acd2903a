#pragma once
// The kernel's one rule for a value at a given probability (percent of the
// days of the month on which it is reached) from its median and two ratios,
// and the accessors that supply the ratios of each quantity.

#include "kernel/data/tableRS.h"

namespace kernel {

// Standard normal quantile z(p) for a whole percent p (clamped to 1..99).
double quantileNormal(int percent);

// On entry valeurs[0] holds the median m; on return valeurs[k] holds the value
// at probabilites[k], k < nombre. rL is the ratio reached at 30 %, rU at 90 %.
void valeurProbabilite(double* valeurs, double rL, double rU, int nombre, const int* probabilites);

// E-layer limiting frequency at E and F-E-F points.
void decileCoucheE(double* valeurs, int nombre, const int* probabilites);
// Sporadic-E points: ratios from the point's own deciles.
void decileMuf(double* valeurs, double rL, double rU, int nombre, const int* probabilites);
// Absorption index, by the month's ratios (the season is shifted by six
// months south of the equator, latitude <= 0).
void decileSaison(double* valeurs, int mois, double lat_rad, int nombre, const int* probabilites);
// High-latitude absorption index.
void decileBruit(double* valeurs, int nombre, const int* probabilites);
// E-layer screening.
void decileSignal(double* valeurs, int nombre, const int* probabilites);

// Ratios of the F-layer MUF at a point (east longitude, latitude, dip at the
// point, all in radians) at a universal hour, from the month's table at IR5.
struct RapportsNiveau {
  double rL;  // below 50 %
  double rU;  // 50 % and above
};
RapportsNiveau rapportsNiveau(const tableRS& rs, double lon_rad, double lat_rad, double dip_rad, int heure, int ir5);

// F-layer limiting frequency at a point by the ratios of rapportsNiveau.
void decileNiveau(double* valeurs, const RapportsNiveau& rapports, int nombre, const int* probabilites);

}  // namespace kernel
