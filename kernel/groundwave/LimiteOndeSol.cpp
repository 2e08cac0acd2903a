#include "kernel/groundwave/LimiteOndeSol.h"

#include "kernel/skywave/FrequencyGrid.h"

namespace kernel {

namespace {

constexpr double kSansOndeSol = -1.0;

// The threshold between two grid points, the first meeting the criterion: the loss rises
// through it (method 'A') or the signal-to-noise ratio falls through it (method 'S').
bool encadre(char methode, double bas, double haut, double seuil) {
  if (methode == 'A') return bas < seuil && seuil <= haut;
  return bas > seuil && seuil >= haut;
}

bool satisfait(char methode, double valeur, double seuil) { return methode == 'A' ? valeur <= seuil : valeur >= seuil; }

// No bracket on the grid: the highest grid frequency that meets the criterion is the limit.
// For a loss that grows and a ratio that falls with frequency this is 50 MHz when the whole
// grid meets it and none when none does. It also holds for a criterion that runs the other
// way, as the ratio of a short link does where the noise falls faster than the loss grows:
// judging by the direction of the ends would turn that case round.
double sansEncadrement(char methode, const double valeurs[kFrequencyGridPoints], double seuil) {
  for (int i = kFrequencyGridPoints - 1; i >= 0; --i) {
    if (satisfait(methode, valeurs[i], seuil)) return kFrequencyGrid_mhz[i];
  }
  return kSansOndeSol;
}

double limite(char methode, double seuil, const CritereOndeSol& critere) {
  return searchFrequencyGrid(
      critere, seuil, [&](double bas, double haut) { return encadre(methode, bas, haut, seuil); },
      [&](const double valeurs[kFrequencyGridPoints]) { return sansEncadrement(methode, valeurs, seuil); });
}

}  // namespace

LimitesOndeSol ondeSolFiabilite(char methode, double seuil_db, const CritereOndeSol& critere) {
  LimitesOndeSol r;
  r.limite_mhz = limite(methode, seuil_db, critere);
  r.basse_mhz = r.limite_mhz > 1.0 ? 2.0 : r.limite_mhz;
  return r;
}

}  // namespace kernel
