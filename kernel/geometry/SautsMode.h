#pragma once

namespace kernel {

struct RechercheSaut;

// What the group delay needs of one reflection point of a mode, at one
// probability and hour.
struct CoucheSaut {
  char couche = 'F';         // 'E', 'S', 'F' or 'M' (the E-layer top of an F-E-F element)
  double fc_mhz = 0.0;       // critical frequency of the layer at the point
  double hauteurF_km = 0.0;  // F-layer height at the point ('F' points only)
};

// Ground ranges of one hop of each layer at the mode's elevation.
struct PorteesSaut {
  double e_km = 0.0;
  double s_km = 0.0;
  double f_km = 0.0;
  double m_km = 0.0;
};

// Group delay in seconds of a mode at f_mhz: the sum of its hops' delays, each
// F-E-F element counting as two F hops less the E hop between them.
// Each hop's first search and sampled values are kept in recherches (one per point) when they
// are given: the frequencies a mode carries at one hour and probability search the same hops.
double sautsMode(const CoucheSaut* points, int count, const PorteesSaut& portees, double f_mhz, double elevation_deg,
                 RechercheSaut* recherches = nullptr);

}  // namespace kernel
