/*
 * Merges the ground wave and the sky-wave paths into one band per probability and runs the
 * reliability study hour by hour. For each hour etudeFiabilite gathers the MUF and LUF already in
 * resultats, which must therefore be filled beforehand, and passes them to fiabiliteHeure with a
 * caching source for other probabilities. That source calls fiabiliteHoraire, which asks each path
 * for its band.
 */
#include "kernel/reliability/FiabiliteHoraire.h"

#include "kernel/groundwave/OndeSolLiaison.h"
#include "kernel/run/KernelConstants.h"
#include "kernel/run/TraceOutput.h"
#include "kernel/run/resultatsHoraires.h"

#include <algorithm>
#include <cstdio>

namespace kernel {

namespace {

// Keeps only the outer limits: bands of 2 to 5 MHz and 8 to 15 MHz merge into 2 to 15 MHz.
void ajoute(BandeLiaison& lien, double luf_mhz, double muf_mhz) {
  lien.muf_mhz = std::max(lien.muf_mhz, muf_mhz);
  lien.luf_mhz = std::min(lien.luf_mhz, luf_mhz);
}

// The band at each probability of one hour, each computed once.
class BandesDeLHeure {
 public:
  BandesDeLHeure(int heure, const parametresLiaison& liaison, const OndeSolLiaison* ondeSol,
                 const BandeChemin& cheminCiel)
      : heure_(heure), liaison_(liaison), ondeSol_(ondeSol), cheminCiel_(cheminCiel) {}

  BandeLiaison operator()(int probabilite) {
    const int p = std::clamp(probabilite, 0, 100);
    // A separate flag is needed because a band with no open path is also a valid result to keep.
    if (!connue_[p]) {
      bande_[p] = fiabiliteHoraire(heure_, p, liaison_, ondeSol_, cheminCiel_);
      connue_[p] = true;
    }
    return bande_[p];
  }

 private:
  int heure_;
  const parametresLiaison& liaison_;
  const OndeSolLiaison* ondeSol_;
  const BandeChemin& cheminCiel_;
  bool connue_[101] = {};
  BandeLiaison bande_[101];
};

void ligneHeure(TraceOutput& trace, int heure) {
  char ligne[40];
  // The accents are single Latin-1 bytes, and the space after each escape ends it.
  std::snprintf(ligne, sizeof ligne, "Etude de la fiabilit\xE9 \xE0 %2dh00", heure);
  trace.Trace(ligne);
}

}  // namespace

BandeLiaison fiabiliteHoraire(int heure, int probabilite, const parametresLiaison& liaison,
                              const OndeSolLiaison* ondeSol, const BandeChemin& cheminCiel) {
  BandeLiaison lien;
  const bool avecOndeSol = ondeSol != nullptr;
  if (avecOndeSol) {
    const LimitesOndeSol sol = ondeSol->limites(probabilite, heure);
    if (sol.bande()) ajoute(lien, sol.basse_mhz, sol.limite_mhz);
  }
  const int premier = avecOndeSol ? 0 : 1;
  // With the ground flag and a ground wave this is 0 and the loop does not run; with the flag
  // alone only path 1 is tried.
  const int dernier = liaison.drapeauSol ? premier : kDernierModeEtudie;
  for (int chemin = std::max(premier, 1); chemin <= dernier; ++chemin) {
    BandeLiaison mode;
    if (!cheminCiel || !cheminCiel(chemin, heure, probabilite, mode)) continue;
    // A path whose LUF reaches its MUF carries nothing and must not widen the link's band.
    if (mode.luf_mhz < mode.muf_mhz) ajoute(lien, mode.luf_mhz, mode.muf_mhz);
  }
  return lien;
}

void etudeFiabilite(const parametresLiaison& liaison, resultatsHoraires& resultats, TraceOutput& trace,
                    const OndeSolLiaison* ondeSol, const BandeChemin& cheminCiel) {
  trace.Trace("Etude de la fiabilite");
  const int n = std::clamp(liaison.nombreFrequences, 0, kMaxLinkFrequencies);
  for (int h = liaison.premiereHeure; h <= liaison.derniereHeure; ++h) {
    ligneHeure(trace, h);
    // The results are indexed by probability, then hour, while BandesConnues needs one hour's
    // values side by side.
    double muf[kMaxProbabilities];
    double luf[kMaxProbabilities];
    for (int k = 0; k < liaison.nombreProbabilites; ++k) {
      muf[k] = resultats.muf_mhz[k][h];
      luf[k] = resultats.luf_mhz[k][h];
    }
    const BandesConnues connues{liaison.probabilites, muf, luf, liaison.nombreProbabilites};
    BandesDeLHeure bandes(h, liaison, ondeSol, cheminCiel);
    int fiabilite[kFrequencySlots];
    // std::ref avoids copying the cache with its 101 bands into the std::function.
    fiabiliteHeure(connues, liaison.frequences_mhz, n, std::ref(bandes), fiabilite);
    for (int i = 0; i < n; ++i) resultats.fiabilite[i][h] = fiabilite[i];
  }
}

}  // namespace kernel
