#include "kernel/ionosphere/CarteIonospherique.h"

#include "kernel/run/KernelConstants.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kernel {

namespace {

// The map's index vector: for each longitude order, the 0-based index of
// its last geographic function (cumulative), then the number of time
// harmonics. A damaged vector is bounded by the map's own size so no
// function index leaves the coefficient array.
struct IndexCarte {
  int dernier[kOrdresLongitude];
  int harmoniques;
};

IndexCarte lireIndex(const carteUsk& carte) {
  IndexCarte index{};
  int previous = -1;
  for (int m = 0; m < kOrdresLongitude; ++m) {
    int last = static_cast<int>(std::lround(carte.entete[m]));
    last = std::clamp(last, previous, carte.nA - 1);
    index.dernier[m] = last;
    previous = last;
  }
  const int h = static_cast<int>(std::lround(carte.entete[kOrdresLongitude]));
  index.harmoniques = std::clamp(h, 0, (carte.nB - 1) / 2);
  return index;
}

}  // namespace

double inclinaisonModifiee(double dip_rad, double lat_rad) {
  const double c = std::max(std::cos(lat_rad), 1.0e-12);
  return std::atan(dip_rad / std::sqrt(c));
}

PointCarte pointCarte(double lon_rad, double lat_rad, double mu_rad) {
  PointCarte p;
  p.sinMu = std::sin(mu_rad);
  const double cosLat = std::cos(lat_rad);
  double cosPower = 1.0;
  for (int m = 1; m < kOrdresLongitude; ++m) {
    cosPower *= cosLat;
    p.cosOrdre[m] = cosPower * std::cos(m * lon_rad);
    p.sinOrdre[m] = cosPower * std::sin(m * lon_rad);
  }
  return p;
}

HeureCarte heureCarte(double heure) {
  HeureCarte h;
  const double t_rad = (heure - 12.0) * 15.0 * kDegToRad;
  for (int j = 1; j <= kHarmoniquesMax; ++j) {
    h.cosinus[j] = std::cos(j * t_rad);
    h.sinus[j] = std::sin(j * t_rad);
  }
  return h;
}

const HeureCarte& heureCarteEntiere(int heure) {
  static const auto heures = [] {
    std::array<HeureCarte, kHours> table;
    for (int h = 0; h < kHours; ++h) table[h] = heureCarte(static_cast<double>(h));
    return table;
  }();
  return heures[static_cast<std::size_t>(std::clamp(heure, 0, kHours - 1))];
}

namespace {

// The weight of each of the map's geographic functions at the point; returns how many it has.
int poids(const IndexCarte& index, int nA, const PointCarte& point, double (&w)[kUskMaxRows]) {
  int k = 0;
  // Order 0: the powers of sin(mu).
  double power = 1.0;
  for (; k <= index.dernier[0] && k < nA; ++k) {
    w[k] = power;
    power *= point.sinMu;
  }
  // Orders m >= 1: sin^n(mu) cos^m(lat) times cos(m lon), then sin(m lon).
  for (int m = 1; m < kOrdresLongitude; ++m) {
    const double cm = point.cosOrdre[m];
    const double sm = point.sinOrdre[m];
    power = 1.0;
    while (k + 1 <= index.dernier[m] && k + 1 < nA) {
      w[k] = power * cm;
      w[k + 1] = power * sm;
      power *= point.sinMu;
      k += 2;
    }
  }
  return k;
}

}  // namespace

CarteRepliee replierCarte(const carteUsk& carte, const PointCarte& point) {
  CarteRepliee repliee;
  const int nA = std::clamp(carte.nA, 0, kUskMaxRows);
  if (nA == 0 || carte.nB < 1 || carte.nB > kUskMaxColumns) return repliee;
  const IndexCarte index = lireIndex(carte);
  repliee.harmoniques = index.harmoniques;
  double w[kUskMaxRows];
  const int fonctions = poids(index, nA, point, w);
  // Each time coefficient sums the functions in their order.
  for (int j = 0; j <= 2 * index.harmoniques; ++j) {
    double somme = 0.0;
    for (int k = 0; k < fonctions; ++k) somme += carte.valeur[k][j] * w[k];
    repliee.terme[j] = somme;
  }
  return repliee;
}

// U(T) = b0 + sum_j (b(2j-1) cos jT + b(2j) sin jT).
double evaluerCarte(const CarteRepliee& carte, const HeureCarte& h) {
  double u = carte.terme[0];
  for (int j = 1; j <= carte.harmoniques; ++j)
    u += carte.terme[2 * j - 1] * h.cosinus[j] + carte.terme[2 * j] * h.sinus[j];
  return u;
}

double evaluerCarte(const carteUsk& carte, const PointCarte& point, const HeureCarte& heure) {
  return evaluerCarte(replierCarte(carte, point), heure);
}

double evaluerCarte(const carteUsk& carte, double lon_rad, double lat_rad, double mu_rad, double heure) {
  return evaluerCarte(carte, pointCarte(lon_rad, lat_rad, mu_rad), heureCarte(heure));
}

}  // namespace kernel
