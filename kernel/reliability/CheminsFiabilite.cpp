#include "kernel/reliability/CheminsFiabilite.h"

#include "kernel/geometry/ClasseSol.h"
#include "kernel/ionosphere/Absorption.h"
#include "kernel/ionosphere/EcranCoucheE.h"
#include "kernel/ionosphere/IonoPointControle.h"
#include "kernel/run/KernelState.h"
#include "kernel/skywave/CHEMIN.h"
#include "kernel/skywave/CheminCiel.h"

namespace kernel {

namespace {

constexpr double kCirconference_km = 40031.434;  // the reliability study's Earth circumference
constexpr double kLongChemin_km = 16000.0;       // beyond, the long-path modes are studied

}  // namespace

// One path: its geometry, and what the hour held gives before any probability.
struct CheminsFiabilite::Chemin {
  bool utilise = false;
  double longueur_km = 0.0;
  const GeometrieMode* geometrie = nullptr;  // in the link's memo, which the path study filled
  ModeEtudie mode;                           // the mode as the LUF search reads it, slot 0
  int heure = -1;                            // the hour of the medians below
  IonoModeHeure iono;
  MedianesChemin medianes;
  AbsorptionMode absorptionProbabilite;  // at the probability being evaluated
};

CheminsFiabilite::CheminsFiabilite(KernelState& etat, const BruitLiaison& bruit)
    : etat_(etat),
      bruit_(bruit),
      memoPropre_(etat.chemins == nullptr ? std::make_unique<MemoChemins>(false) : nullptr),
      memo_(etat.chemins != nullptr ? *etat.chemins : *memoPropre_),
      chemins_(std::make_unique<std::unique_ptr<Chemin>[]>(kDernierModeEtudie + 1)) {}

// A path is built when the study first asks for it: of the 25 paths, a link uses a few.
CheminsFiabilite::Chemin& CheminsFiabilite::construit(int chemin) {
  std::unique_ptr<Chemin>& place = chemins_[chemin];
  if (place) return *place;
  place = std::make_unique<Chemin>();
  Chemin& c = *place;
  const KernelState& etat = etat_;
  const parametresLiaison& l = etat.liaison;
  const grilleTerre& terre = etat.terre;
  const ClasseSolFn classe = [&terre](double lon, double lat) { return classeSol(lon, lat, terre); };
  const bool long_ = chemin >= kPremierModeLong;
  if (long_ && !(l.distance_km > kLongChemin_km)) return c;
  const double longueur = long_ ? kCirconference_km - l.distance_km : l.distance_km;
  if (!modeCandidat(chemin, longueur)) return c;
  const double azimut = long_ ? l.azimutEmetteur_rad + kPi : l.azimutEmetteur_rad;
  // The short paths are those of the path study; the long ones, of another length here, are built again.
  c.geometrie = &memo_.geometrie(chemin, l.emetteur.longitude_rad, l.emetteur.latitude_rad, longueur, azimut, classe);
  c.longueur_km = longueur;
  c.utilise = c.geometrie->elevation_rad / kDegToRad >= l.elevationMinLiaison_deg;
  c.mode.chemin = chemin;
  c.mode.mode = chemin;
  c.mode.geometrie = c.geometrie;
  c.mode.longueur_km = longueur;
  const AbsorptionMode* absorption = &c.absorptionProbabilite;
  c.mode.absorption = [absorption](int k, int, double f) { return absorption->terme(k, f); };
  valeursParFrequence(etat, *c.geometrie, chemin, c.mode);
  return c;
}

CheminsFiabilite::~CheminsFiabilite() = default;

void CheminsFiabilite::prepareHeure(Chemin& c, int heure) {
  ionoMedianes(etat_, *c.geometrie, heure, c.iono);
  c.medianes = medianesChemin(etat_, *c.geometrie, c.mode.chemin, c.longueur_km, heure);
  c.heure = heure;
}

bool CheminsFiabilite::bande(int chemin, int heure, int probabilite, BandeLiaison& bande) {
  if (chemin < 1 || chemin > kDernierModeEtudie || heure < 0 || heure >= kHours) return false;
  Chemin& c = construit(chemin);
  if (!c.utilise) return false;
  if (c.heure != heure) prepareHeure(c, heure);
  bande.muf_mhz = mufProbabilite(etat_, *c.geometrie, c.iono, heure, probabilite);
  c.absorptionProbabilite = absorptionProbabilites(c.medianes.absorption, 1, &probabilite);
  double ecran[kMaxProbabilities];
  ecranProbabilites(c.medianes.ecran_mhz, 1, &probabilite, ecran);
  c.mode.ecran_mhz[0][heure] = ecran[0];
  bande.luf_mhz = lufModeSB(etat_.liaison, c.mode, 0, heure, probabilite, etat_.liaison.seuil, bruit_);
  return true;
}

}  // namespace kernel
