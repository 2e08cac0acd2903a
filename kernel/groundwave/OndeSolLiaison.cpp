/*
 * Holds the ground wave of one link and feeds it to the path study. The constructor fixes the
 * reference points and builds a loss function that remembers its results; valeurs joins that loss
 * to the gains and the noise, and limites searches with it for the link's limit. rechercheLimites
 * stores those limits in the table that candidat and chemin read, so it has to run before them.
 * The link and the noise are held by reference and must outlive the object.
 */
#include "kernel/groundwave/OndeSolLiaison.h"

#include "kernel/run/KernelState.h"
#include "kernel/skywave/GainAntenne.h"
#include "kernel/skywave/MemoFrequence.h"

#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>

namespace kernel {

namespace {

// The table's value until a search replaces it; unused probability slots keep it, as do hours
// outside the link's range with method 'S'.
constexpr double kLimiteInitiale_mhz = 2.0;
constexpr int kModeCourt = 1;  // any short-path mode: the diagrams' first direction

}  // namespace

OndeSolLiaison::OndeSolLiaison(const parametresLiaison& liaison, const BruitLiaison& bruit, GainHorizontal gainEmission,
                               GainHorizontal gainReception)
    : liaison_(liaison),
      bruit_(bruit),
      gainEmission_(MemoFrequence::partage(std::move(gainEmission))),
      gainReception_(MemoFrequence::partage(std::move(gainReception))),
      reference_(pointsReference(liaison.permittivite, liaison.conductivite_sm, liaison.distanceOndeSol_km)) {
  // The loss function captures copies of these values, not this: the object can be copied or
  // moved, and a captured this would still point at the old one. Copies share the same map of
  // losses through the shared pointer.
  const double permittivite = liaison.permittivite;
  const double conductivite_sm = liaison.conductivite_sm;
  const double distance_km = liaison.distanceOndeSol_km;
  const PointsReference reference = reference_;
  // Every loss the link asks for is kept, none replaced by another frequency's: one costs the
  // roots of the residue series, some hundred thousand instructions, and a link asks for a
  // few dozen frequencies.
  auto pertes = std::make_shared<std::unordered_map<double, double>>();
  perte_ = [permittivite, conductivite_sm, distance_km, reference, pertes](double f) {
    const auto connue = pertes->find(f);
    if (connue != pertes->end()) return connue->second;
    const double perte_db = champOndeSol(permittivite, conductivite_sm, distance_km, f, reference);
    if (!std::isnan(f)) pertes->emplace(f, perte_db);  // a NaN would never be found again
    return perte_db;
  };
  for (auto& ligne : limite_mhz_) {
    for (double& l : ligne) l = kLimiteInitiale_mhz;
  }
}

double OndeSolLiaison::bruit(double frequence_mhz, int probabilite, int heure) const {
  return bruit_.bruit(probabilite, heure, frequence_mhz);
}

ValeursOndeSol OndeSolLiaison::valeurs(double frequence_mhz, double bruit_db) const {
  const double perte_db = perte_(frequence_mhz);
  // The delay follows distance_km, whereas the loss was computed for distanceOndeSol_km.
  return ondeSolSB(perte_db, liaison_.emetteur.puissance_kw, gainEmission_(frequence_mhz),
                   gainReception_(frequence_mhz), bruit_db, liaison_.distance_km);
}

ValeursOndeSol OndeSolLiaison::valeurs(double frequence_mhz, int probabilite, int heure) const {
  return valeurs(frequence_mhz, bruit(frequence_mhz, probabilite, heure));
}

LimitesOndeSol OndeSolLiaison::limites(int probabilite, int heure) const {
  if (liaison_.methode == 'A') {
    return ondeSolFiabilite('A', liaison_.seuil, [&](double f) { return perte_(f); });
  }
  // The noise changes with probability and hour but the loss does not, so a frequency met again in
  // a later search costs no new loss calculation.
  return ondeSolFiabilite('S', liaison_.seuil, [&](double f) { return valeurs(f, probabilite, heure).signalBruit_db; });
}

void OndeSolLiaison::rechercheLimites() {
  const int n = liaison_.nombreProbabilites;
  // The loss ignores the probability and hour passed here, so the first slot and hour 0 stand for
  // all. Every hour of the table is filled, even outside the link's range.
  if (liaison_.methode == 'A') {
    const double l = limites(liaison_.probabilites[0], 0).limite_mhz;
    for (int p = 0; p < n; ++p) {
      for (double& h : limite_mhz_[p]) h = l;
    }
    return;
  }
  for (int p = 0; p < n; ++p) {
    for (int h = liaison_.premiereHeure; h <= liaison_.derniereHeure; ++h) {
      limite_mhz_[p][h] = limites(liaison_.probabilites[p], h).limite_mhz;
    }
  }
}

EntreeOndeSol OndeSolLiaison::entree(int type, int slotProbabilite, int heure) const {
  EntreeOndeSol e;
  e.type = type;
  e.methode = liaison_.methode;
  e.seuil_db = liaison_.seuil;
  e.heure = heure;
  e.slotProbabilite = slotProbabilite;
  e.probabilite = liaison_.probabilites[slotProbabilite];
  e.limite_mhz = limite_mhz_[slotProbabilite][heure];
  return e;
}

void OndeSolLiaison::candidat(int slotProbabilite, int heure, resultatsHoraires& resultats, EtatEtude& etat) const {
  EntreeOndeSol e = entree(1, slotProbabilite, heure);
  // This local must live until etudeOndeSol returns, since the entry only points to it. Being
  // equal to the limit, the frequency is not skipped as too high.
  const double limite_mhz = e.limite_mhz;
  e.frequences_mhz = &limite_mhz;
  e.nombreFrequences = 1;
  const int probabilite = e.probabilite;
  etudeOndeSol(
      e, [&](int, double f) { return valeurs(f, probabilite, heure); }, resultats, etat);
}

void OndeSolLiaison::chemin(int slotProbabilite, int heure, resultatsHoraires& resultats, EtatEtude& etat,
                            std::ostream* debug) const {
  const int n = liaison_.nombreFrequences;
  // The link's frequencies and the limit share this array, so n must stay below kFrequencySlots.
  double frequences[kFrequencySlots];
  for (int i = 0; i < n; ++i) frequences[i] = liaison_.frequences_mhz[i];
  // With 5, 10 and 20 MHz and a limit of 12, slots 0, 1 and 3 are tried and slot 2 is skipped.
  frequences[n] = limite_mhz_[slotProbabilite][heure];  // the extra slot

  EntreeOndeSol e = entree(0, slotProbabilite, heure);
  e.frequences_mhz = frequences;
  e.nombreFrequences = n + 1;
  const int probabilite = e.probabilite;
  etudeOndeSol(
      e,
      [&](int slot, double f) {
        // The hourly noise must already be filled in for the link's slots; the limit's noise is
        // computed on demand.
        if (slot < n) return valeurs(f, etat.bruitHoraire_db[slot][slotProbabilite][heure]);
        return valeurs(f, probabilite, heure);
      },
      resultats, etat, debug);
}

OndeSolLiaison ondeSolDeLaLiaison(const KernelState& etat, const BruitLiaison& bruit) {
  const descriptionAntenne& emission = etat.antenneEmission;
  const descriptionAntenne& reception = etat.antenneReception;
  // The gain functions refer to the antennas inside etat, so etat must outlive the returned
  // object.
  return OndeSolLiaison(
      etat.liaison, bruit, [&emission](double f) { return gainAntenne(emission, f, kModeCourt, 0.0); },
      [&reception](double f) { return gainAntenne(reception, f, kModeCourt, 0.0); });
}

OndeSolLiaison& ondeSolDeLaLiaison(const KernelState& etat, const BruitLiaison& bruit,
                                   std::unique_ptr<OndeSolLiaison>& propre) {
  // When etat has one, propre is left untouched. Otherwise the result belongs to propre, which the
  // caller must keep as long as the reference is used.
  if (etat.ondeSol != nullptr) return *etat.ondeSol;
  propre = std::make_unique<OndeSolLiaison>(ondeSolDeLaLiaison(etat, bruit));
  return *propre;
}

}  // namespace kernel
