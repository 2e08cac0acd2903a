#pragma once
// Basic transmission loss of the ground wave over a smooth spherical Earth of uniform
// ground, vertical polarisation, both antennas on the ground. Near the transmitter the flat-
// Earth field with a first curvature correction holds; further out the residue series.

#include "kernel/run/KernelConstants.h"

#include <complex>

namespace kernel {

// Radius of the Earth over which the ground wave travels: 4/3 of the geometric one, the
// effective radius of the standard atmosphere (its median refractivity gradient of
// -40 N-units per km, Recommendation ITU-R P.453), which stands for the bending of the wave
// by the lower atmosphere. The ITU-R ground-wave curves (Recommendation ITU-R P.368) and the
// programs that compute them are drawn for it; with the geometric radius the field beyond
// 100 km came out several dB too weak, the more so the longer the path.
constexpr double kRayonTerreOndeSol_km = 4.0 / 3.0 * kEarthRadius_km;

// Effective distance of the series: the chord 2a sin(d / 2a) of a path of distance_km
// along the Earth of radius a = kRayonTerreOndeSol_km.
double distanceEffective(double distance_km);

// Surface-impedance terms of the ground at one frequency.
struct TermesSurface {
  double lambda_m = 0.0;   // wavelength, m
  double x = 0.0;          // 60 sigma lambda: conduction term of the complex permittivity
  double b_rad = 0.0;      // phase term b of the impedance, radians
  double k = 0.0;          // impedance magnitude K (dimensionless)
  std::complex<double> q;  // K e^(j(3 pi / 4 - b))
};

//   permittivite     relative permittivity of the ground
//   conductivite_sm  ground conductivity, S/m
//   frequence_mhz    frequency, MHz
TermesSurface termesSurface(double permittivite, double conductivite_sm, double frequence_mhz);

// The two reference frequencies that bound the band of impedance terms (K from 0.5 to 0.65)
// where neither root expansion holds, and the losses there; the loss inside the band is the
// straight line in frequency between them.
struct PointsReference {
  bool faTrouvee = false;  // K falls through 0.65 between 1 and 40 MHz
  bool fbTrouvee = false;  // K falls through 0.5 between 1 and 40 MHz
  double fa_mhz = 0.0;     // frequency just below the K = 0.65 crossing, MHz
  double fb_mhz = 0.0;     // frequency just above the K = 0.5 crossing, MHz
  double la_db = 0.0;      // loss at fa over the link's distance, dB
  double lb_db = 0.0;      // loss at fb over the link's distance, dB
};

// fa and fb only (their losses left 0), from K at 2, 3, ... 40 MHz with K taken as 10 at 1 MHz.
PointsReference frequencesReference(double permittivite, double conductivite_sm);

// fa, fb and their losses over distance_km.
PointsReference pointsReference(double permittivite, double conductivite_sm, double distance_km);

// Loss of the near-field series (flat-Earth field with curvature correction), dB.
//   surface      impedance terms at the frequency
//   permittivite relative permittivity
//   d_km         effective distance (distanceEffective), km
double ondeSolSerie(const TermesSurface& surface, double permittivite, double d_km);

// Loss of the residue series at effective distance d_km, dB; inside the band between the
// expansions, the line between the reference points.
double ondeSolDistance(const TermesSurface& surface, double d_km, double frequence_mhz,
                       const PointsReference& reference);

// Ground-wave loss Lg in dB: the larger of the near-field and residue-series losses where
// each applies, never below 0 dB and never NaN.
//   distance_km  path length along the ground, km
//   reference    the link's reference points (from pointsReference)
double champOndeSol(double permittivite, double conductivite_sm, double distance_km, double frequence_mhz,
                    const PointsReference& reference);

}  // namespace kernel
