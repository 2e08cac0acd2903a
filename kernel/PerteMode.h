#pragma once

#include "kernel/ModeGeometry.h"

namespace kernel {

// Loss in dB of the ground reflections of a mode at f_mhz: every ground point but
// the last, which is the receiver, at the mode's elevation.
double pertesReflexionSol(const GeometrieMode& geometrie, double f_mhz);

// Propagation loss ("AFF") in dB of a mode: absorption term X(f), mode constant A
// and the ground reflections.
double perteMode(double absorption, double termeA, double pertesSol_db);

// Field strength ("CHAMP") in dB above 1 uV/m from the transmitter power in kW,
// the antenna gains in dB (each floored at -30 dB) and the loss.
double champMode(double puissance_kw, double gainEmission_db, double gainReception_db, double perte_db);

// An antenna gain as every caller takes it: never below -30 dB.
double gainPlancher(double gain_db);

}  // namespace kernel
