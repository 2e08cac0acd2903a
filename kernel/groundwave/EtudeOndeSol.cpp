/*
 * Tests the ground wave against the link's criterion at a list of frequencies and records what
 * passes. The caller's callback supplies the values at each frequency, which ondeSolSB can build
 * from loss, power, gains and noise. etudeOndeSol judges them with accepte, then writes a best
 * mode per frequency slot (type 0) or, once the loop has ended, offers the highest accepted
 * frequency as MUF and LUF (type 1). No state is kept here between calls.
 */
#include "kernel/groundwave/EtudeOndeSol.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kernel {

namespace {

constexpr double kGainMin_db = -30.0;
constexpr double kChampIsotrope_db = 104.8;      // dB(uV/m) at 1 km for 1 kW, isotropic
constexpr double kVitesseLumiere_km_ms = 300.0;  // km per millisecond
constexpr double kFrequenceMin_mhz = 2.0;        // lowest frequency of the study
constexpr double kToleranceSB_db = 0.48;         // margin on the required signal-to-noise ratio
constexpr const char* kNomOndeSol = "sol    ";

bool accepte(const EntreeOndeSol& e, const ValeursOndeSol& v) {
  if (e.type == 1) return true;
  if (e.methode == 'A') return v.perte_db <= e.seuil_db;
  return v.signalBruit_db >= e.seuil_db - kToleranceSB_db;
}

void ligneDebug(std::ostream& debug, const EntreeOndeSol& e, double f, const ValeursOndeSol& v) {
  char ligne[160];
  std::snprintf(ligne, sizeof ligne, "%2d %-7s %2d:00 %3d %6.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.3f\r\n", 0,
                kNomOndeSol, e.heure, e.probabilite, f, 0.0, v.signalBruit_db, v.perte_db, v.champ_db, v.bruit_db,
                v.tempsGroupe_ms);
  debug << ligne;
}

void meilleurMode(const EntreeOndeSol& e, int slot, const ValeursOndeSol& v, resultatsHoraires& r) {
  const int p = e.slotProbabilite;
  const int h = e.heure;
  r.mode[slot][p][h].set(kNomOndeSol);
  r.elevation_deg[slot][p][h] = 0.0;
  r.signalBruit_db[slot][p][h] = v.signalBruit_db;
  r.perte_db[slot][p][h] = v.perte_db;
  r.tempsGroupe_ms[slot][p][h] = v.tempsGroupe_ms;
}

void candidatMufLuf(const EntreeOndeSol& e, double plusHaute_mhz, resultatsHoraires& r, bool& ouvertureMode) {
  const int p = e.slotProbabilite;
  const int h = e.heure;
  // The comparison is strict, so an equal MUF already recorded keeps its mode and elevation. The
  // LUF below is set either way.
  if (r.muf_mhz[p][h] < plusHaute_mhz) {
    r.muf_mhz[p][h] = plusHaute_mhz;
    r.mufMode[p][h].set(kNomOndeSol);
    r.mufElevation_deg[p][h] = 0.0;
    ouvertureMode = true;
  }
  if (plusHaute_mhz >= kFrequenceMin_mhz) {
    r.luf_mhz[p][h] = kFrequenceMin_mhz;
    r.lufMode[p][h].set(kNomOndeSol);
    r.lufElevation_deg[p][h] = 0.0;
    ouvertureMode = true;
  }
}

}  // namespace

ValeursOndeSol ondeSolSB(double perte_db, double puissance_kw, double gainEmission_db, double gainReception_db,
                         double bruit_db, double distance_km) {
  ValeursOndeSol v;
  v.perte_db = perte_db;
  // With 1 kW, 0 dB gains and a loss of 100 dB, E is 0 + 104.8 - 100 = 4.8 dB. A gain of -45 dB
  // counts as -30 dB.
  v.champ_db = 10.0 * std::log10(puissance_kw) + kChampIsotrope_db + std::max(gainEmission_db, kGainMin_db) +
               std::max(gainReception_db, kGainMin_db) - perte_db;
  v.bruit_db = bruit_db;
  v.signalBruit_db = v.champ_db - bruit_db;
  v.tempsGroupe_ms = distance_km / kVitesseLumiere_km_ms;
  return v;
}

double etudeOndeSol(const EntreeOndeSol& entree, const ValeursOndeSolFrequence& valeurs, resultatsHoraires& resultats,
                    EtatEtude& etat, std::ostream* debug) {
  // The -1.0 of a search that found no limit also ends here, before the callback runs.
  if (entree.limite_mhz < kFrequenceMin_mhz) return 0.0;
  double plusHaute_mhz = 0.0;
  for (int i = 0; i < entree.nombreFrequences; ++i) {
    const double f = entree.frequences_mhz[i];
    if (f > entree.limite_mhz) continue;  // the appended limit may follow higher frequencies
    const ValeursOndeSol v = valeurs(i, f);
    if (!accepte(entree, v)) continue;
    // The maximum is needed because the frequencies may come in any order.
    plusHaute_mhz = std::max(plusHaute_mhz, f);
    if (entree.type != 0) continue;
    meilleurMode(entree, i, v, resultats);
    if (debug) ligneDebug(*debug, entree, f, v);
  }
  if (entree.type == 1 && plusHaute_mhz > 0.0) {
    candidatMufLuf(entree, plusHaute_mhz, resultats, etat.ouvertureMode[entree.slotProbabilite][entree.heure]);
  }
  return plusHaute_mhz;
}

}  // namespace kernel
