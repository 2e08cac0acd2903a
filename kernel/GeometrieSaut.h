#pragma once

namespace kernel {

// Values of a parabolic layer at one vertical frequency, for a hop of
// angular range theta_rad.
struct ValeursReflexion {
  double obliqueFrequency_mhz = 0.0;  // fob: the oblique frequency reflected at this height; 0 when none
  double virtualHeight_km = 0.0;      // h'
  double trueHeight_km = 0.0;         // hr
};

// Parabolic layer of critical frequency fc_mhz, base height h0_km and
// semi-thickness ym_km, sounded at the vertical frequency fv_mhz.
ValeursReflexion hauteurReflexion(double fv_mhz, double fc_mhz, double h0_km, double ym_km, double theta_rad);

class MemoReflexion;

// Group delay in seconds of one hop of range hopRange_km carrying f_mhz by a
// parabolic layer (fc_mhz, h0_km, ym_km), for a ray leaving at elevation_deg. The values of
// the layer are kept in memo when one is given.
double geometrieSaut(double f_mhz, double fc_mhz, double h0_km, double ym_km, double hopRange_km, double elevation_deg,
                     MemoReflexion* memo = nullptr);

}  // namespace kernel
