#pragma once
// Gains of the kernel's antennas towards a ray: the ITU-R vertical monopole
// without artificial ground plane, the constant-gain antenna and the
// measured gain diagram.

#include "kernel/text/descriptionAntenne.h"

namespace kernel {

constexpr double kGainMinimum_db = -30.0;  // callers raise lower gains to this
constexpr double kGainHorsDiagramme_db = -99.9;

// Cosine integral Ci(x) and sine integral Si(x), x > 0.
void integralesSinCos(double x, double& ci, double& si);

// Gain in dB of the vertical monopole at elevation_deg and f_mhz over a ground
// of conductivity sigma_sm and relative permittivity epsilon; hauteur in
// metres when positive, else |hauteur| in wavelengths; gainAdditionnel_db
// added. correction_db receives the low-height correction alone.
double gainAntenneUIT(double elevation_deg, double f_mhz, double sigma_sm, double epsilon, double hauteur,
                      double gainAdditionnel_db, double& correction_db);

// Gain in dB of a measured diagram at f_mhz and elevation_deg for a mode
// (the long-path modes 24 and 25 use the opposite direction); -99.9 outside
// the diagram's elevations.
double gainDiagramme(const descriptionAntenne& antenne, double f_mhz, int mode, double elevation_deg);

// Gain of any antenna record towards the ray, raised to -30 dB.
double gainAntenne(const descriptionAntenne& antenne, double f_mhz, int mode, double elevation_deg);

}  // namespace kernel
