/*
 * Spreads a median over a list of probabilities by scaling normal quantiles, with separate slopes
 * below and above 50 %. The decile functions differ just in where their two ratios come from:
 * constants, a month table, or the caller. For the F layer, rapportsNiveau first interpolates the
 * ratios from the month's table by local hour, modified dip and IR5, and decileNiveau then applies
 * them. The values are rewritten in place, so a second call on the same array would take the first
 * result as its median.
 */
#include "kernel/ionosphere/ValeurProbabilite.h"

#include "kernel/run/KernelConstants.h"

#include <algorithm>
#include <cmath>

namespace kernel {

namespace {

// z(p) for p = 1..99, to four decimals.
constexpr double kQuantiles[99] = {
    -2.3263, -2.0537, -1.8808, -1.7507, -1.6449, -1.5548, -1.4758, -1.4051, -1.3408, -1.2816, -1.2265, -1.1750, -1.1264,
    -1.0803, -1.0364, -0.9945, -0.9542, -0.9154, -0.8779, -0.8416, -0.8064, -0.7722, -0.7388, -0.7063, -0.6745, -0.6433,
    -0.6128, -0.5828, -0.5534, -0.5244, -0.4959, -0.4677, -0.4399, -0.4125, -0.3853, -0.3585, -0.3319, -0.3055, -0.2793,
    -0.2533, -0.2275, -0.2019, -0.1764, -0.1510, -0.1257, -0.1004, -0.0753, -0.0502, -0.0251, 0.0000,  0.0251,  0.0502,
    0.0753,  0.1004,  0.1257,  0.1510,  0.1764,  0.2019,  0.2275,  0.2533,  0.2793,  0.3055,  0.3319,  0.3585,  0.3853,
    0.4125,  0.4399,  0.4677,  0.4959,  0.5244,  0.5534,  0.5828,  0.6128,  0.6433,  0.6745,  0.7063,  0.7388,  0.7722,
    0.8064,  0.8416,  0.8779,  0.9154,  0.9542,  0.9945,  1.0364,  1.0803,  1.1264,  1.1750,  1.2265,  1.2816,  1.3408,
    1.4051,  1.4758,  1.5548,  1.6449,  1.7507,  1.8808,  2.0537,  2.3263,
};

// Monthly ratios of the absorption index, January first.
constexpr double kSaisonBas[12] = {0.85, 0.88, 0.89, 0.92, 0.92, 0.92, 0.92, 0.92, 0.89, 0.89, 0.89, 0.84};
constexpr double kSaisonHaut[12] = {1.5, 1.45, 1.4, 1.4, 1.28, 1.28, 1.28, 1.28, 1.28, 1.28, 1.44, 1.5};

// Breakpoints of the modified dip classes: -2.0, -1.5, ..., 2.5.
constexpr double kPremierSeuil = -2.0;
constexpr double kPasSeuil = 0.5;

}  // namespace

double quantileNormal(int percent) { return kQuantiles[std::clamp(percent, 1, 99) - 1]; }

void valeurProbabilite(double* valeurs, double rL, double rU, int nombre, const int* probabilites) {
  // Read before the loop, because the first pass overwrites valeurs[0]. The array must have room
  // for at least one value even when nombre is 0.
  const double m = valeurs[0];
  for (int k = 0; k < nombre; ++k) {
    const int p = probabilites[k];
    // Each slope is fixed by one anchor: p = 30 uses z(70) and gives rL m, p = 90 gives rU m, and
    // p = 50 gives m since z(50) = 0. With m = 10, rL = 0.6 and rU = 3.0, 30 % gives 6 and 90 %
    // gives 30.
    if (p < 50)
      valeurs[k] = m - ((1.0 - rL) * m / quantileNormal(70)) * quantileNormal(100 - p);
    else
      valeurs[k] = m + ((rU - 1.0) * m / quantileNormal(90)) * quantileNormal(p);
  }
}

void decileCoucheE(double* valeurs, int nombre, const int* probabilites) {
  // With rL above 1 and rU below 1 the value falls as the probability rises, the reverse of the
  // noise and screening ratios below.
  valeurProbabilite(valeurs, 1.02, 0.95, nombre, probabilites);
}

void decileMuf(double* valeurs, double rL, double rU, int nombre, const int* probabilites) {
  valeurProbabilite(valeurs, rL, rU, nombre, probabilites);
}

void decileSaison(double* valeurs, int mois, double lat_rad, int nombre, const int* probabilites) {
  int m = std::clamp(mois, 1, 12);
  // The integer division wraps the shifted month: June gives 12 - 0 = 12, July gives 13 - 12 = 1.
  // The equator itself counts as south here, whereas saisonMuf counts it as north.
  if (lat_rad <= 0.0) m = m + 6 - 12 * ((m + 5) / 12);
  valeurProbabilite(valeurs, kSaisonBas[m - 1], kSaisonHaut[m - 1], nombre, probabilites);
}

void decileBruit(double* valeurs, int nombre, const int* probabilites) {
  valeurProbabilite(valeurs, 0.6, 3.0, nombre, probabilites);
}

void decileSignal(double* valeurs, int nombre, const int* probabilites) {
  valeurProbabilite(valeurs, 0.98, 1.04, nombre, probabilites);
}

RapportsNiveau rapportsNiveau(const tableRS& rs, double lon_rad, double lat_rad, double dip_rad, int heure, int ir5) {
  double t = std::fmod(lon_rad / (15.0 * kDegToRad) + heure, 24.0);
  if (t < 0.0) t += 24.0;
  const int row = std::clamp(static_cast<int>(t), 0, kRsHours - 1);

  // Near the poles cos(latitude) vanishes and the modified dip grows
  // without bound: the outermost class applies.
  const double cosLat = std::max(std::fabs(std::cos(lat_rad)), 1.0e-12);
  const double mu = dip_rad / std::sqrt(cosLat);
  int lower = 0;
  double fraction = 0.0;
  const double position = (mu - kPremierSeuil) / kPasSeuil;
  // The negated test also sends a NaN position to the first class, before any cast to an index.
  if (!(position > 0.0)) {
    lower = 0;
  } else if (position >= kRsDipClasses - 1) {
    lower = kRsDipClasses - 1;
  } else {
    lower = static_cast<int>(position);
    // A modified dip of 0.3 gives position 4.6, so class 4 (dip 0.0) and class 5 (dip 0.5) are
    // mixed with fraction 0.6.
    fraction = position - lower;
  }
  // In the last class upper equals lower, which keeps the index inside the table.
  const int upper = std::min(lower + 1, kRsDipClasses - 1);

  double v[kRsValues];
  for (int i = 0; i < kRsValues; ++i) {
    const double a = rs.valeur[lower][row][i];
    v[i] = a + (rs.valeur[upper][row][i] - a) * fraction;
  }
  // Columns 0 and 1 give rU, 2 and 3 give rL, each pair at IR5 0 and 200, in percent. With 120 and
  // 130 at IR5 100, rU is 1.25.
  const double scale = ir5 / 200.0;
  RapportsNiveau r;
  r.rU = (v[0] + (v[1] - v[0]) * scale) / 100.0;
  r.rL = (v[2] + (v[3] - v[2]) * scale) / 100.0;
  return r;
}

void decileNiveau(double* valeurs, const RapportsNiveau& rapports, int nombre, const int* probabilites) {
  valeurProbabilite(valeurs, rapports.rL, rapports.rU, nombre, probabilites);
}

}  // namespace kernel
