#include "kernel/LimiteOndeSol.h"

#include <cmath>

namespace kernel {

namespace {

constexpr int kPointsGrille = 5;
constexpr double kGrille_mhz[kPointsGrille] = {2.0, 14.0, 26.0, 38.0, 50.0};
constexpr double kLargeurMin_mhz = 0.01;
constexpr double kAssezProche_db = 0.3;
constexpr int kPassesMax = 64;  // halving 12 MHz reaches 0.01 MHz in 11 passes
constexpr double kSansOndeSol = -1.0;

// The threshold between two grid points, the first meeting the criterion: the loss rises
// through it (method 'A') or the signal-to-noise ratio falls through it (method 'S').
bool encadre(char methode, double bas, double haut, double seuil) {
    if (methode == 'A') return bas < seuil && seuil <= haut;
    return bas > seuil && seuil >= haut;
}

bool satisfait(char methode, double valeur, double seuil) {
    return methode == 'A' ? valeur <= seuil : valeur >= seuil;
}

// No bracket on the grid: the highest grid frequency that meets the criterion is the limit.
// For a loss that grows and a ratio that falls with frequency this is 50 MHz when the whole
// grid meets it and none when none does. It also holds for a criterion that runs the other
// way, as the ratio of a short link does where the noise falls faster than the loss grows:
// judging by the direction of the ends would turn that case round.
double sansEncadrement(char methode, const double valeurs[kPointsGrille], double seuil) {
    for (int i = kPointsGrille - 1; i >= 0; --i) {
        if (satisfait(methode, valeurs[i], seuil)) return kGrille_mhz[i];
    }
    return kSansOndeSol;
}

double limite(char methode, double seuil, const CritereOndeSol& critere) {
    double valeurs[kPointsGrille];
    for (int i = 0; i < kPointsGrille; ++i) valeurs[i] = critere(kGrille_mhz[i]);
    int paire = -1;
    for (int i = 0; i + 1 < kPointsGrille; ++i) {
        if (encadre(methode, valeurs[i], valeurs[i + 1], seuil)) paire = i;
    }
    if (paire < 0) return sansEncadrement(methode, valeurs, seuil);

    double bas = kGrille_mhz[paire];
    double haut = kGrille_mhz[paire + 1];
    double valeurBas = valeurs[paire];
    double valeurHaut = valeurs[paire + 1];
    for (int passe = 0; passe < kPassesMax; ++passe) {
        if (passe > 0) {
            const double milieu = (bas + haut) / 2.0;
            const double valeurMilieu = critere(milieu);
            if ((valeurBas - seuil) * (valeurMilieu - seuil) <= 0.0) {
                haut = milieu;
                valeurHaut = valeurMilieu;
            } else {
                bas = milieu;
                valeurBas = valeurMilieu;
            }
        }
        const double ecartBas = std::fabs(valeurBas - seuil);
        const double ecartHaut = std::fabs(valeurHaut - seuil);
        if (haut - bas < kLargeurMin_mhz) return ecartBas <= ecartHaut ? haut : bas;
        if (ecartBas <= kAssezProche_db) return bas;
        if (ecartHaut <= kAssezProche_db) return haut;
    }
    return (bas + haut) / 2.0;
}

}  // namespace

LimitesOndeSol ondeSolFiabilite(char methode, double seuil_db, const CritereOndeSol& critere) {
    LimitesOndeSol r;
    r.limite_mhz = limite(methode, seuil_db, critere);
    r.basse_mhz = r.limite_mhz > 1.0 ? 2.0 : r.limite_mhz;
    return r;
}

}  // namespace kernel
