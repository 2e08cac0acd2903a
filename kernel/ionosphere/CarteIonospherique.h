#pragma once
// Evaluation of a numerical ionospheric map (foF2, M(3000)F2, F-layer height,
// sporadic-E deciles) at a point and a universal hour.

#include "kernel/data/cartesUsk.h"

namespace kernel {

constexpr int kOrdresLongitude = 9;                        // longitude orders 0..8
constexpr int kHarmoniquesMax = (kUskMaxColumns - 1) / 2;  // time harmonics a map can hold

// What the maps take of a point: the sine of its modified dip, and cos^m(lat) times the
// cosine and the sine of m times its longitude for each order m >= 1. The same for every map
// and hour at the point, so computed once for them.
struct PointCarte {
  double sinMu = 0.0;
  double cosOrdre[kOrdresLongitude] = {};
  double sinOrdre[kOrdresLongitude] = {};
};
PointCarte pointCarte(double lon_rad, double lat_rad, double mu_rad);

// cos jT and sin jT of the time harmonics at a universal hour, the same for every map and point.
struct HeureCarte {
  double cosinus[kHarmoniquesMax + 1] = {};
  double sinus[kHarmoniquesMax + 1] = {};
};
HeureCarte heureCarte(double heure);
// The same at a whole hour 0..23, computed once for the run.
const HeureCarte& heureCarteEntiere(int heure);

// A map folded at one point: its geographic functions summed once, leaving the 2n+1
// coefficients of its time series there, so that each further hour costs 2n+1 terms
// instead of every function's series.
struct CarteRepliee {
  int harmoniques = 0;
  double terme[kUskMaxColumns] = {};
};
CarteRepliee replierCarte(const carteUsk& carte, const PointCarte& point);

// Value of a folded map at an hour.
double evaluerCarte(const CarteRepliee& carte, const HeureCarte& heure);

// Value of the map at a point and hour: the folded map at that hour, so that a point read
// once and a point read at every hour give the same values.
double evaluerCarte(const carteUsk& carte, const PointCarte& point, const HeureCarte& heure);

// Value of the map at east longitude lon_rad, latitude lat_rad and modified
// dip angle mu_rad = atan(I / sqrt(cos lat)), at universal hour heure.
double evaluerCarte(const carteUsk& carte, double lon_rad, double lat_rad, double mu_rad, double heure);

// The modified dip angle of a point from its dip (radians).
double inclinaisonModifiee(double dip_rad, double lat_rad);

}  // namespace kernel
