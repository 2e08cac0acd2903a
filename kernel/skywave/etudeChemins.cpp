/*
 * Studies the propagation paths of one link and fills etat.horaires with the hourly results.
 * etudeChemins first bounds the link's counts and hours, then prepares what the paths share: the
 * mode geometries, the receiver noise and, if asked for, the ground wave. It then resets the
 * hourly tables and runs the paths in order of number, 0 for the ground wave and 1 upwards for the
 * sky modes, each working on the same EtatEtude and etat.horaires. Hours left without an open mode
 * are filled last from the fallback values held in EtatEtude.
 */
#include "kernel/skywave/etudeChemins.h"

#include "kernel/geometry/AngleWrap.h"
#include "kernel/geometry/ClasseSol.h"
#include "kernel/geometry/GeometrieMode.h"
#include "kernel/geometry/TableModes.h"
#include "kernel/groundwave/OndeSolLiaison.h"
#include "kernel/noise/BruitAtmospherique.h"
#include "kernel/noise/BruitLiaison.h"
#include "kernel/run/KernelState.h"
#include "kernel/run/TraceOutput.h"
#include "kernel/skywave/CheminCiel.h"
#include "kernel/skywave/EtatEtude.h"
#include "kernel/skywave/MemoChemins.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace kernel {

namespace {

constexpr double kLongPathFrom_km = 16000.0;  // beyond this the long path is studied too
constexpr double kLufInitiale_mhz = 1.0e20;
constexpr double kElevationAbsente_deg = -99.0;

void trace(KernelState& etat, const std::string& line) {
  if (etat.trace) etat.trace->Trace(line);
}

// Geometry of every candidate mode, short path and (long links) long path.
struct GeometrieLiaison {
  double courte_km = 0.0;
  double longue_km = 0.0;
  double azimutLong_rad = 0.0;
  bool cheminLong = false;
  std::array<const GeometrieMode*, kDernierModeEtudie + 1> mode{};  // in the link's memo; null: not built

  // The mode number alone tells which way round the Earth a mode goes, so the length used for a
  // mode follows from its number.
  bool estLong(int m) const { return m >= kPremierModeLong; }
  double longueur(int m) const { return estLong(m) ? longue_km : courte_km; }
};

void modeleGeometrique(const KernelState& etat, MemoChemins& memo, GeometrieLiaison& geo) {
  const parametresLiaison& l = etat.liaison;
  const ClasseSolFn classe = [&etat](double lon, double lat) { return classeSol(lon, lat, etat.terre); };
  geo.courte_km = l.distance_km;
  // A mode that is no candidate at this length keeps its null pointer, which cheminCiel tests
  // before use. Slot 0 stays null too, as path 0 is the ground wave.
  for (int m = 1; m < kPremierModeLong; ++m) {
    if (modeCandidat(m, geo.courte_km))
      geo.mode[m] = &memo.geometrie(m, l.emetteur.longitude_rad, l.emetteur.latitude_rad, geo.courte_km,
                                    l.azimutEmetteur_rad, classe);
  }
  // At exactly 16000 km there is still no long path; longue_km then stays 0 and the long modes
  // stay null.
  geo.cheminLong = geo.courte_km > kLongPathFrom_km;
  if (!geo.cheminLong) return;
  // The long path is the rest of the great circle: with about 40 000 km around the Earth, a 17 000
  // km link has a long path of about 23 000 km.
  geo.longue_km = kPi * 2.0 * kEarthRadius_km - geo.courte_km;
  // The long path leaves in the opposite direction.
  geo.azimutLong_rad = wrapTwoPi(l.azimutEmetteur_rad + kPi);
  for (int m = kPremierModeLong; m <= kDernierModeEtudie; ++m) {
    if (modeCandidat(m, geo.longue_km))
      geo.mode[m] = &memo.geometrie(m, l.emetteur.longitude_rad, l.emetteur.latitude_rad, geo.longue_km,
                                    geo.azimutLong_rad, classe);
  }
}

// Noise at every link frequency, probability and computed hour.
void bruitFrequences(const parametresLiaison& l, const BruitLiaison& bruit, EtatEtude& etude) {
  for (int i = 0; i < l.nombreFrequences; ++i)
    for (int k = 0; k < l.nombreProbabilites; ++k)
      for (int h = l.premiereHeure; h <= l.derniereHeure; ++h)
        etude.bruitHoraire_db[i][k][h] = bruit.bruit(l.probabilites[k], h, l.frequences_mhz[i]);
}

void initialiseHeures(const parametresLiaison& l, resultatsHoraires& r, EtatEtude& etude) {
  for (int k = 0; k < l.nombreProbabilites; ++k) {
    for (int h = l.premiereHeure; h <= l.derniereHeure; ++h) {
      r.muf_mhz[k][h] = 0.0;
      // The LUF starts far above any radio frequency and the MUF at 0, the ends from which a
      // lowest and a highest frequency can be narrowed.
      r.luf_mhz[k][h] = kLufInitiale_mhz;
      r.mufElevation_deg[k][h] = kElevationAbsente_deg;
      r.lufElevation_deg[k][h] = kElevationAbsente_deg;
      // The bound is inclusive: with 3 frequencies, slots 0 to 3 are reset, so the table needs one
      // entry more than the largest number of link frequencies.
      for (int i = 0; i <= l.nombreFrequences; ++i) r.signalBruit_db[i][k][h] = 0.0;
      etude.ouvertureMode[k][h] = false;
    }
  }
}

void cheminOndeSol(KernelState& etat, const OndeSolLiaison& onde, EtatEtude& etude) {
  const parametresLiaison& l = etat.liaison;
  trace(etat, "Etude du chemin 00 : Onde de sol");
  for (int k = 0; k < l.nombreProbabilites; ++k)
    for (int h = l.premiereHeure; h <= l.derniereHeure; ++h) onde.chemin(k, h, etat.horaires, etude, etat.debug);
}

std::string ligneChemin(int chemin, const char* nom) {
  char line[40];
  // The name is padded or cut to 7 characters, so a two-digit path gives 16 + 2 + 3 + 7 = 28
  // characters, within the 40 of the buffer.
  std::snprintf(line, sizeof line, "Etude du chemin %02d : %-7.7s", chemin, nom);
  return line;
}

void cheminCiel(KernelState& etat, const GeometrieLiaison& geo, int chemin, const BruitLiaison& bruit,
                EtatEtude& etude) {
  const parametresLiaison& l = etat.liaison;
  // Without a long path its length is 0, so the long modes are dropped before that length is used.
  if (geo.estLong(chemin) && !geo.cheminLong) return;
  const double longueur_km = geo.longueur(chemin);
  if (geo.mode[chemin] == nullptr || !modeCandidat(chemin, longueur_km)) return;
  const GeometrieMode& g = *geo.mode[chemin];
  // The mode's elevation is in radians and the link's limit in degrees. A mode exactly at the
  // limit is studied; one below it is skipped before its trace line.
  if (g.elevation_rad * kRadToDeg < l.elevationMinLiaison_deg) return;
  trace(etat, ligneChemin(chemin, tableModes(chemin).nom));
  CHEMIN(etat, bruit, g, chemin, longueur_km, etude);
}

// Hours at which no mode opened keep the best closed mode's MUF and LUF.
void repli(const parametresLiaison& l, const EtatEtude& etude, resultatsHoraires& r) {
  for (int k = 0; k < l.nombreProbabilites; ++k) {
    for (int h = l.premiereHeure; h <= l.derniereHeure; ++h) {
      if (etude.ouvertureMode[k][h]) continue;
      r.muf_mhz[k][h] = etude.mufRepli_mhz[k][h];
      r.mufMode[k][h] = etude.mufRepliMode[k][h];
      r.luf_mhz[k][h] = etude.lufRepli_mhz[k][h];
      r.lufMode[k][h] = etude.lufRepliMode[k][h];
      // The fallback has no elevation of its own, so 0 replaces the -99 set by initialiseHeures.
      r.mufElevation_deg[k][h] = 0.0;
      r.lufElevation_deg[k][h] = 0.0;
    }
  }
}

}  // namespace

void etudeChemins(KernelState& etat) {
  parametresLiaison& l = etat.liaison;
  // The bounds are written back to etat.liaison, so later readers of the link see them too. The
  // last hour is bounded by the first one already corrected: hours 10 to 5 become 10 to 10, and a
  // range never runs past midnight.
  l.nombreProbabilites = std::clamp(l.nombreProbabilites, 0, kMaxProbabilities);
  l.nombreFrequences = std::clamp(l.nombreFrequences, 0, kMaxLinkFrequencies);
  l.premiereHeure = std::clamp(l.premiereHeure, 0, kHours - 1);
  l.derniereHeure = std::clamp(l.derniereHeure, l.premiereHeure, kHours - 1);

  trace(etat, "Etude du mod\xE8le g\xE9om\xE9trique");
  // The link's memo keeps the geometries for the reliability study; a path study run alone
  // keeps its own.
  std::unique_ptr<MemoChemins> memoPropre;
  // geo keeps plain pointers into the memo, so the memo is declared first and is destroyed after
  // geo.
  if (etat.chemins == nullptr) memoPropre = std::make_unique<MemoChemins>(false);
  auto geo = std::make_unique<GeometrieLiaison>();
  modeleGeometrique(etat, etat.chemins != nullptr ? *etat.chemins : *memoPropre, *geo);

  // The month's atmospheric noise at the receiver, kept for the reliability study.
  etat.bruit = CALBR1(etat.repertoireDonnees, l.recepteur.longitude_rad, l.recepteur.latitude_rad, l.mois);
  std::unique_ptr<BruitLiaison> bruitPropre;
  const BruitLiaison& bruit = bruitDeLaLiaison(etat, bruitPropre);

  std::unique_ptr<OndeSolLiaison> ondePropre;
  OndeSolLiaison* onde = nullptr;
  // From here on a null onde means that the link has no ground wave.
  if (l.ondeSol) {
    onde = &ondeSolDeLaLiaison(etat, bruit, ondePropre);
    onde->rechercheLimites();
  }

  trace(etat, "Etude des diff\xE9rents chemins");
  // Default-initialised: the noise table is filled for the link's slots just below.
  std::unique_ptr<EtatEtude> etude(new EtatEtude);
  bruitFrequences(l, bruit, *etude);
  initialiseHeures(l, etat.horaires, *etude);
  // The candidates come after initialiseHeures, which would otherwise wipe what they put in the
  // hourly tables.
  if (onde) {
    for (int k = 0; k < l.nombreProbabilites; ++k)
      for (int h = l.premiereHeure; h <= l.derniereHeure; ++h) onde->candidat(k, h, etat.horaires, *etude);
  }

  const int premier = onde ? 0 : 1;
  // With drapeauSol a single path is studied: path 0 when there is a ground wave, otherwise path
  // 1. Path 0 is reached only when onde is set, so the loop can dereference it.
  const int dernier = l.drapeauSol ? premier : kDernierModeEtudie;
  for (int chemin = premier; chemin <= dernier; ++chemin) {
    if (chemin == 0)
      cheminOndeSol(etat, *onde, *etude);
    else
      cheminCiel(etat, *geo, chemin, bruit, *etude);
  }
  // With drapeauSol there is no fallback, and hours that no path has filled keep the values of
  // initialiseHeures.
  if (!l.drapeauSol) repli(l, *etude, etat.horaires);
}

}  // namespace kernel
