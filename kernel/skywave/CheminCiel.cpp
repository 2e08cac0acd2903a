/*
 * Prepares one sky-wave mode for the path study and runs its evaluation. The constructor takes the
 * ionosphere at the control points, turns each hour's medians into absorption and screening values
 * per probability, and fills a ModeEtudie whose functions answer by frequency. Those functions
 * hold plain pointers to the object's heap tables, the geometry and the antennas, so these must
 * outlive every call made through the mode.
 */
#include "kernel/skywave/CheminCiel.h"

#include "kernel/ionosphere/EcranCoucheE.h"
#include "kernel/run/KernelState.h"
#include "kernel/skywave/FrequencyGrid.h"
#include "kernel/skywave/GainAntenne.h"
#include "kernel/skywave/MemoFrequence.h"
#include "kernel/skywave/PerteMode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kernel {

namespace {

// The gain of an antenna at the mode's elevation by frequency: kept per frequency, but for a
// constant gain, which no frequency changes.
std::function<double(double)> gainParFrequence(const descriptionAntenne& antenne, int chemin, double elevation_deg) {
  // The returned function keeps this address and not a copy, so the antenna must stay in place as
  // long as the mode is used.
  const descriptionAntenne* a = &antenne;
  if (antenne.type == kAntenneGainConstant) {
    const double gain_db = gainAntenne(antenne, 0.0, chemin, elevation_deg);
    return [gain_db](double) { return gain_db; };
  }
  return MemoFrequence::partage(
      [a, chemin, elevation_deg](double f) { return gainAntenne(*a, f, chemin, elevation_deg); });
}

// The place of f among the grid frequencies every search starts from, or -1.
int pointDeGrille(double f_mhz) {
  // Exact equality is enough because a search passes the grid's own values unchanged; a halved
  // interval's midpoint normally matches none and gives -1.
  for (int i = 0; i < kFrequencyGridPoints; ++i) {
    if (f_mhz == kFrequencyGrid_mhz[i]) return i;
  }
  return -1;
}

}  // namespace

// The table sizes use heures_, so the class must declare it ahead of absorption_ and grille_. A
// last hour before the first gives size 0 instead of a negative one.
CheminCiel::CheminCiel(const KernelState& etat, const GeometrieMode& geometrie, int chemin, double longueur_km)
    : iono_(std::make_unique<IonoMode>()),
      premiereHeure_(etat.liaison.premiereHeure),
      heures_(std::max(0, etat.liaison.derniereHeure - etat.liaison.premiereHeure + 1)),
      absorption_(std::make_unique<AbsorptionMode[]>(heures_)),
      grille_(
          std::make_unique<double[]>(static_cast<std::size_t>(heures_) * kMaxProbabilities * kFrequencyGridPoints)) {
  // NaN marks a term not computed yet; zero could not, since it may be a real value.
  std::fill(grille_.get(), grille_.get() + static_cast<std::size_t>(heures_) * kMaxProbabilities * kFrequencyGridPoints,
            std::numeric_limits<double>::quiet_NaN());
  const parametresLiaison& liaison = etat.liaison;
  ionoPointControle(etat, geometrie, *iono_);

  for (int h = liaison.premiereHeure; h <= liaison.derniereHeure; ++h) {
    const MedianesChemin medianes = medianesChemin(etat, geometrie, chemin, longueur_km, h);
    // Stored from the link's first hour: with a first hour of 8, hour 10 goes to index 2.
    absorption_[h - premiereHeure_] =
        absorptionProbabilites(medianes.absorption, liaison.nombreProbabilites, liaison.probabilites);
    double ecran[kMaxProbabilities];
    ecranProbabilites(medianes.ecran_mhz, liaison.nombreProbabilites, liaison.probabilites, ecran);
    for (int k = 0; k < liaison.nombreProbabilites; ++k) mode_.ecran_mhz[k][h] = ecran[k];
  }

  mode_.chemin = chemin;
  mode_.mode = chemin;
  mode_.geometrie = &geometrie;
  mode_.longueur_km = longueur_km;
  // Copied as one flat run, which holds only while both tables keep the same dimensions.
  std::copy(&iono_->muf_mhz[0][0], &iono_->muf_mhz[0][0] + kMaxProbabilities * kHours, &mode_.muf_mhz[0][0]);
  std::copy(&iono_->mufDecile_mhz[0][0], &iono_->mufDecile_mhz[0][0] + kNombreDecilesMuf * kHours,
            &mode_.mufDecile_mhz[0][0]);
  // The elevation of F hops is read by the M(3000)F2 of the mode's first F point.
  for (int p = 0; p < iono_->nombrePoints; ++p) {
    // Without an F point m3000 stays at zero; hopElevations reads it only when the first hop's
    // layer is neither E nor S.
    if (iono_->point[p].couche == 'F') {
      std::copy(iono_->point[p].m3000, iono_->point[p].m3000 + kHours, mode_.m3000);
      break;
    }
  }

  const AbsorptionMode* absorption = absorption_.get();
  double* grille = grille_.get();
  const int premiere = premiereHeure_;
  const int heures = heures_;
  mode_.absorption = [absorption, grille, premiere, heures](int k, int h, double f) {
    // No hour outside the link's is asked for; one would find no absorbing point.
    const int i = h - premiere;
    if (i < 0 || i >= heures) return 0.0;
    const int point = pointDeGrille(f);
    // Off the grid, or for a slot outside the table, the term is computed directly and not kept.
    if (point < 0 || k < 0 || k >= kMaxProbabilities) return absorption[i].terme(k, f);
    // The grid point varies fastest, then the probability, then the hour, matching the size
    // allocated in the constructor.
    double& terme = grille[(i * kMaxProbabilities + k) * kFrequencyGridPoints + point];
    if (std::isnan(terme)) terme = absorption[i].terme(k, f);
    return terme;
  };
  valeursParFrequence(etat, geometrie, chemin, mode_);
  const IonoMode* iono = iono_.get();
  // Writes one entry per control point, so the caller's array needs room for nombrePoints of them.
  mode_.couchesSaut = [iono](int k, int h, CoucheSaut* couches) {
    for (int p = 0; p < iono->nombrePoints; ++p)
      couches[p] = {iono->point[p].couche, iono->point[p].fc_mhz[k][h], iono->point[p].hauteurF_km[h]};
  };
}

MedianesChemin medianesChemin(const KernelState& etat, const GeometrieMode& geometrie, int chemin, double longueur_km,
                              int h) {
  // The medians do not depend on the link's probabilities, which the constructor applies
  // afterwards. The computation is passed as a function so that etat.chemins, when present, can
  // decide whether to run it.
  const auto calcule = [&] {
    const parametresLiaison& l = etat.liaison;
    MedianesChemin m;
    m.absorption = absorptionMedianes(geometrie, ContexteAbsorption{l.annee, l.mois, l.ir5, &etat.geomCor}, h);
    m.ecran_mhz = ecranMedian(geometrie, facteurEcranMode(geometrie, longueur_km), l.mois, l.ir5, h);
    return m;
  };
  return etat.chemins != nullptr ? etat.chemins->medianes(chemin, geometrie, h, calcule) : calcule();
}

void valeursParFrequence(const KernelState& etat, const GeometrieMode& geometrie, int chemin, ModeEtudie& mode) {
  const double elevation_deg = geometrie.elevation_rad / kDegToRad;
  // Fixed here for the whole mode, so a later change of the transmitter's power needs this call
  // again.
  mode.puissance_dbkw = puissanceEmise_db(etat.liaison.emetteur.puissance_kw);
  mode.gainEmission = gainParFrequence(etat.antenneEmission, chemin, elevation_deg);
  mode.gainReception = gainParFrequence(etat.antenneReception, chemin, elevation_deg);
  const GeometrieMode* g = &geometrie;
  mode.pertesSol = MemoFrequence::partage([g](double f) { return pertesReflexionSol(*g, f); });
}

void CHEMIN(KernelState& etat, const BruitLiaison& bruit, const GeometrieMode& geometrie, int chemin,
            double longueur_km, EtatEtude& etude) {
  // Lives until the evaluation returns, which keeps the tables behind the mode's functions valid;
  // the results are merged into etat.horaires and etude.
  const CheminCiel path(etat, geometrie, chemin, longueur_km);
  CHEMIN(etat.liaison, bruit, path.mode(), etude, etat.horaires, etat.debug);
}

}  // namespace kernel
