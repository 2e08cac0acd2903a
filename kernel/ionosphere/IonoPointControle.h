#pragma once
// The ionosphere at the reflection points of a mode: per point, hour and
// probability the layer's critical frequency and the point's limiting
// (operational) frequency, and the mode's MUF, the smallest of its points.

#include "kernel/geometry/GeometrieMode.h"
#include "kernel/run/KernelConstants.h"

#include <vector>

namespace kernel {

struct KernelState;

constexpr double kMufInfinie_mhz = 1.0e20;  // a mode MUF no point has limited

struct IonoPoint {
  char couche = 'F';
  // Critical frequency of the layer at the point at each probability slot
  // and hour: foE ('E', 'M'), foF2 ('F'), sporadic-E value ('S'; 0 where
  // the maps give no sporadic-E layer).
  double fc_mhz[kMaxProbabilities][kHours] = {};
  // Limiting frequency of the point: its operational MUF.
  double mufOperationnelle_mhz[kMaxProbabilities][kHours] = {};
  double mufDecile_mhz[kNombreDecilesMuf][kHours] = {};  // at kProbabilitesDecilesMuf
  double m3000[kHours] = {};                             // M(3000)F2 ('F' points)
  double hauteurF_km[kHours] = {};                       // F-layer height ('F' points)
};

struct IonoMode {
  int nombrePoints = 0;
  std::vector<IonoPoint> point;                          // the mode's points only: a point's values take 3.6 KB
  double muf_mhz[kMaxProbabilities][kHours] = {};        // mode MUF
  double mufDecile_mhz[kNombreDecilesMuf][kHours] = {};  // mode MUF at kProbabilitesDecilesMuf
};

// A reflection point at one hour before any probability: the medians of its critical
// frequency and basic MUF, and the ratios that move them to a probability.
struct MedianesPoint {
  char couche = 'F';
  bool vide = false;         // 'S': no sporadic-E layer at the point
  double fc_mhz = 0.0;       // median critical frequency
  double base_mhz = 0.0;     // median basic MUF
  double rL = 0.0;           // ratio reached at 30 % ('S', 'F')
  double rU = 0.0;           // ratio reached at 90 % ('S', 'F')
  double m3000 = 0.0;        // M(3000)F2 ('F')
  double hauteurF_km = 0.0;  // F-layer height ('F')
};

// The reflection points of a mode at one hour.
struct IonoModeHeure {
  int nombrePoints = 0;
  MedianesPoint point[kMaxPointsReflexion];
};

// Coefficients of the basic MUF from the elevation of the mode.
struct CoefficientsMuf {
  double c1;  // E-layer factor
  double c2;
  double c3;  // F layer: (c3 M(3000)F2 + c2) foF2
};
CoefficientsMuf coefficientsMuf(double beta_rad);

// Fills `iono` for the hours and probabilities of the link in `etat`, with
// the transmitter's power and antenna.
void ionoPointControle(const KernelState& etat, const GeometrieMode& geometrie, IonoMode& iono);

// The medians of the mode's reflection points at hour heure, from the maps.
void ionoMedianes(const KernelState& etat, const GeometrieMode& geometrie, int heure, IonoModeHeure& medianes);

// The mode MUF at one probability in percent from the hour's medians: what
// ionoPointControle gives for a link of that single probability.
double mufProbabilite(const KernelState& etat, const GeometrieMode& geometrie, const IonoModeHeure& medianes, int heure,
                      int probabilite);

}  // namespace kernel
