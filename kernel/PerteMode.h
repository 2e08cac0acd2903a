#pragma once

#include "kernel/ModeGeometry.h"

namespace kernel {

// Loss in dB of the ground reflections of a mode at f_mhz: every ground point but
// the last, which is the receiver, at the mode's elevation.
double pertesReflexionSol(const GeometrieMode& geometrie, double f_mhz);

// Losses of a sky-wave mode that no term of the chain stands for (sporadic
// focusing and defocusing, polarisation coupling, scattering, ...): the term Lz
// that ITU-R Recommendation P.533-14 (section 5.2.1) adds to every mode of its
// short-path method, at the value it recommends (and its Study Group's reference
// software uses). Its per-reflection ground loss is not added on top: the
// Fresnel losses of the ground points stand for it.
constexpr double kPerteNonIncluse_db = 9.14;

// Propagation loss ("AFF") in dB of a mode: absorption term X(f), mode constant A,
// the ground reflections and the losses not otherwise included.
double perteMode(double absorption, double termeA, double pertesSol_db);

// Field strength ("CHAMP") in dB above 1 uV/m from the transmitter power in kW,
// the antenna gains in dB (each floored at -30 dB) and the loss.
double champMode(double puissance_kw, double gainEmission_db, double gainReception_db, double perte_db);

// An antenna gain as every caller takes it: never below -30 dB.
double gainPlancher(double gain_db);

}  // namespace kernel
