#pragma once
// The ionosphere at the reflection points of a mode: per point, hour and
// probability the layer's critical frequency and the point's limiting
// (operational) frequency, and the mode's MUF, the smallest of its points.

#include "kernel/KernelConstants.h"
#include "kernel/ModeGeometry.h"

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
    double m3000[kHours] = {};        // M(3000)F2 ('F' points)
    double hauteurF_km[kHours] = {};  // F-layer height ('F' points)
};

struct IonoMode {
    int nombrePoints = 0;
    IonoPoint point[kMaxPointsReflexion];
    double muf_mhz[kMaxProbabilities][kHours] = {};  // mode MUF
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

}  // namespace kernel
